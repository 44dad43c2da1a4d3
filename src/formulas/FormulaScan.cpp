/*
 * Weighs a typed formula in one left-to-right pass. First comes an optional leading coefficient,
 * then parts split at top-level dots. Each part is scanned with a stack of Frame values: the
 * bottom frame is the part and each "(" pushes one more. Closing a group folds its sum, atoms and
 * one term into the frame below, scaled by the group's count. Every failure goes through fail,
 * which empties the weights, and message turns the fault into text from subject and inner. mask is
 * independent of weigh and works on any text.
 */
#include "FormulaScan.h"

namespace FormulaScan {

// A function-local static, built on first use.
const Num::Real& weightLimit() {
    static const Num::Real limit("1E+30");
    return limit;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

// Merges shares by symbol, keeping the order of first appearance.
struct Atoms {
    std::vector<ElementShare> list;

    // Linear search over the list. A later share of the same symbol adds its atoms, but its weight
    // is ignored in favour of the first one stored.
    void add(std::string_view symbol, const Num::Real& atoms, const Num::Real& weight) {
        for (ElementShare& e : list)
            if (e.symbol == symbol) {
                e.atoms += atoms;
                return;
            }
        list.push_back(ElementShare{std::string(symbol), atoms, weight});
    }
    void addScaled(const Atoms& other, const Num::Real& factor) {
        for (const ElementShare& e : other.list) add(e.symbol, e.atoms * factor, e.atomicWeight);
    }
};

// One open part or group while scanning.
struct Frame {
    // The bottom frame keeps npos. Each group frame holds the index of its "(" for fault
    // positions.
    std::size_t open = std::string_view::npos;  // position of "(", npos for a part
    Num::Real sum;
    Atoms atoms;
    std::vector<Num::Real> terms;
    // Set by any symbol or group, known or not. It tells an empty group or part apart from one
    // whose symbols are all unknown.
    bool any = false;
    // First symbol inside a group that is no element (looked at when the
    // group itself is not stored).
    std::string unknown;
};

struct Number {
    std::uint64_t value = 0;
    bool tooLarge = false;
    std::size_t begin = 0, end = 0;
};

// Once the value passes CountLimit, accumulation stops, so the uint64 cannot overflow, but the
// rest of the digit run is still consumed. "1000000001" ends with tooLarge set and end after its
// last digit.
Number readNumber(std::string_view t, std::size_t i) {
    Number n;
    n.begin = i;
    while (i < t.size() && isDigit(t[i])) {
        if (!n.tooLarge) {
            n.value = n.value * 10 + static_cast<std::uint64_t>(t[i] - '0');
            if (n.value > CountLimit) n.tooLarge = true;
        }
        ++i;
    }
    n.end = i;
    return n;
}

// Takes r by value and clears every weight, so a failed result always has weight 0, no terms and
// no elements. coefficient and coefficientText are kept.
Result fail(Result r, Fault f, std::size_t pos, std::size_t len, std::string subject = {}, std::string inner = {}) {
    r.fault = f;
    r.position = pos;
    r.length = len;
    r.subject = std::move(subject);
    r.inner = std::move(inner);
    r.weight = 0;
    r.terms.clear();
    r.elements.clear();
    r.hasHydrate = false;
    r.hydrateWeight = 0;
    return r;
}

// Water however it is bracketed: "H2O", "(H2O)", "(H2O)2", "((H2O)3)2"; a
// group holds the whole part and only its count may follow it.
bool isWater(std::string_view part) {
    // Each pass strips one bracket layer: trailing digits are its count, then a ")" must come
    // before them. "((H2O)3)2" becomes "(H2O)3", then "H2O".
    while (!part.empty() && part.front() == '(') {
        std::size_t end = part.size();
        while (end > 0 && isDigit(part[end - 1])) --end;
        // end < 2 leaves no room for "(" and ")".
        if (end < 2 || part[end - 1] != ')') return false;
        int depth = 0;
        // The last ")" is excluded, so depth reaching 0 earlier means the first "(" closes before
        // the end, as in "(H)(2O)".
        for (std::size_t k = 0; k + 1 < end; ++k) {
            if (part[k] == '(') ++depth;
            if (part[k] == ')' && --depth == 0) return false;  // the first group closes early
        }
        part = part.substr(1, end - 2);
    }
    return part == "H2O";
}

// Printable ASCII is quoted and any other byte is shown as its decimal code.
std::string characterName(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f) return std::string("\"") + c + "\"";
    return "with code " + std::to_string(u);
}

}  // namespace

bool isFormulaCharacter(char c) { return isDigit(c) || isUpper(c) || isLower(c) || c == '.' || c == '(' || c == ')'; }

Result weigh(std::string_view t, const ElementLookup& element, const GroupLookup& group) {
    Result r;
    const std::size_t n = t.size();
    if (n == 0) return fail(r, Fault::Empty, 0, 0);
    if (n < 2) return fail(r, Fault::TooShort, 0, n);

    std::size_t i = 0;
    // Only leading digits form the coefficient. A value of 0 counts as 1, so "0H2O" weighs like
    // "H2O", and digits alone fail as NoElement.
    if (isDigit(t[0])) {
        const Number c = readNumber(t, 0);
        r.coefficientText = std::string(t.substr(0, c.end));
        if (c.tooLarge) return fail(r, Fault::NumberTooLarge, 0, c.end, r.coefficientText);
        r.coefficient = c.value == 0 ? 1 : c.value;
        i = c.end;
        if (i == n) return fail(r, Fault::NoElement, 0, n);
    }

    // A count after a symbol or group: 1 when none is written.
    auto count = [&](std::size_t& at, const std::string& after, std::uint64_t* out, Result* bad) {
        *out = 1;
        // With no digit next, at is left unchanged and the count is 1.
        if (at >= n || !isDigit(t[at])) return true;
        const Number c = readNumber(t, at);
        const std::string digits(t.substr(c.begin, c.end - c.begin));
        if (c.tooLarge) {
            *bad = fail(r, Fault::NumberTooLarge, c.begin, c.end - c.begin, digits);
            return false;
        }
        // A zero count fails with the symbol or group text in inner.
        if (c.value == 0) {
            *bad = fail(r, Fault::ZeroCount, c.begin, c.end - c.begin, digits, after);
            return false;
        }
        *out = c.value;
        at = c.end;
        return true;
    };

    // all gathers atoms across every part. dot remembers the last dot for EmptyPart positions.
    Atoms all;
    bool hydrate = false;
    std::size_t dot = 0;
    for (;;) {
        const std::size_t partStart = i;
        std::uint64_t partCount = 1;
        bool counted = false;
        // Only a hydrate part may open with a count; the main part's leading digits were already
        // taken as the coefficient.
        if (hydrate && i < n && isDigit(t[i])) {
            const Number c = readNumber(t, i);
            const std::string digits(t.substr(c.begin, c.end - c.begin));
            if (c.tooLarge) return fail(r, Fault::NumberTooLarge, c.begin, c.end - c.begin, digits);
            if (c.value == 0) return fail(r, Fault::ZeroCount, c.begin, c.end - c.begin, digits, ".");
            partCount = c.value;
            counted = true;
            i = c.end;
        }

        const std::size_t partText = i;  // the part after its count
        std::vector<Frame> frames(1);
        while (i < n) {
            const char c = t[i];
            if (c == '.') {
                // A top-level dot ends the part. Inside a group it is reported as an unclosed
                // group, from the innermost "(" up to the dot.
                if (frames.size() == 1) break;
                const Frame& f = frames.back();
                return fail(r, Fault::UnclosedGroup, f.open, i - f.open, std::string(t.substr(f.open, i - f.open)));
            }
            if (isUpper(c) || isLower(c)) {
                const std::size_t at = i;
                // A symbol is one letter plus an optional small letter: "Cl" is one symbol, "CL"
                // two. A symbol starting with a small letter is never looked up.
                std::size_t len = (i + 1 < n && isLower(t[i + 1])) ? 2 : 1;
                const std::string_view symbol = t.substr(at, len);
                i += len;
                std::uint64_t k = 1;
                Result bad;
                // The count is read before the lookup, so "Xx0" reports a zero count rather than
                // an unknown symbol.
                if (!count(i, std::string(symbol), &k, &bad)) return bad;
                std::optional<Num::Real> w;
                if (isUpper(c)) w = element(symbol);
                Frame& f = frames.back();
                f.any = true;
                // At top level an unknown symbol fails at once. Inside a group it only records the
                // first unknown symbol, since the group's whole text may still be stored.
                if (!w) {
                    if (frames.size() == 1)
                        return fail(r, isUpper(c) ? Fault::UnknownSymbol : Fault::LowerCaseSymbol, at, len,
                                    std::string(symbol));
                    if (f.unknown.empty()) f.unknown = std::string(symbol);
                    continue;
                }
                // Each known symbol adds weight × count to the frame's sum and one term.
                const Num::Real term = *w * k;
                f.sum += term;
                f.atoms.add(symbol, k, *w);
                f.terms.push_back(term);
                continue;
            }
            if (c == '(') {
                Frame f;
                f.open = i;
                frames.push_back(std::move(f));
                ++i;
                continue;
            }
            if (c == ')') {
                if (frames.size() == 1) return fail(r, Fault::UnopenedGroup, i, 1, ")");
                Frame f = std::move(frames.back());
                frames.pop_back();
                // "(())" fails on the inner "()" before the outer group closes.
                if (!f.any) return fail(r, Fault::EmptyGroup, f.open, i + 1 - f.open, "()");
                const std::string_view text = t.substr(f.open + 1, i - f.open - 1);
                ++i;
                std::uint64_t k = 1;
                Result bad;
                if (!count(i, "(" + std::string(text) + ")", &k, &bad)) return bad;
                Num::Real w;
                // A stored group weight wins over the sum of its atoms. The atoms still come from
                // the frame, so unknown symbols inside a stored group add weight but no atoms.
                if (const std::optional<Num::Real> stored = group(text))
                    w = *stored;
                else if (f.unknown.empty())
                    w = f.sum;
                else
                    return fail(r, Fault::UnknownGroup, f.open, text.size() + 2, std::string(text), f.unknown);
                // The parent gets one term for the whole group, not one per element inside it.
                Frame& parent = frames.back();
                const Num::Real term = w * k;
                parent.sum += term;
                parent.atoms.addScaled(f.atoms, k);
                parent.terms.push_back(term);
                parent.any = true;
                continue;
            }
            // Counts after symbols and groups are consumed by count, so a digit reached here
            // follows nothing it could count, as in "H(3O)".
            if (isDigit(c)) {
                const Number num = readNumber(t, i);
                return fail(r, Fault::StrayNumber, i, num.end - i, std::string(t.substr(i, num.end - i)));
            }
            // Any other byte, including spaces and "+", is refused.
            return fail(r, Fault::BadCharacter, i, 1, characterName(c));
        }
        // Reached at a top-level dot or at the end of the text while a group is still open.
        if (frames.size() > 1) {
            const Frame& f = frames.back();
            return fail(r, Fault::UnclosedGroup, f.open, i - f.open, std::string(t.substr(f.open, i - f.open)));
        }

        Frame& top = frames.front();
        // An empty part is accepted only as a hydrate part made of a count alone: "CuSO4.5" means
        // five waters, weighed from the H and O lookups. "2.H2O" fails here at the start of its
        // empty main part.
        if (!top.any) {
            if (!(hydrate && counted))
                return fail(r, Fault::EmptyPart, hydrate ? dot : partStart, 1, ".");
            // A count alone after the dot: that many waters.
            const std::optional<Num::Real> h = element("H");
            if (!h) return fail(r, Fault::UnknownSymbol, partStart, i - partStart, "H");
            const std::optional<Num::Real> o = element("O");
            if (!o) return fail(r, Fault::UnknownSymbol, partStart, i - partStart, "O");
            top.sum = 2 * *h + *o;
            top.atoms.add("H", 2, *h);
            top.atoms.add("O", 1, *o);
        }
        // The main part passes on its own terms, one per element or group. Each hydrate part adds
        // a single term of sum × count, so "CuSO4.5H2O" gives terms for Cu, S and O4, then one for
        // 5 × H2O.
        if (!hydrate) {
            r.terms = top.terms;
            r.weight += top.sum;
            all.addScaled(top.atoms, 1);
        } else {
            const Num::Real term = top.sum * partCount;
            r.terms.push_back(term);
            r.weight += term;
            all.addScaled(top.atoms, partCount);
            // Water of hydration: water after the dot, however bracketed, or a count alone.
            const std::string_view written = t.substr(partText, i - partText);
            // An empty written text means a count alone after the dot.
            if (written.empty() || isWater(written)) {
                r.hasHydrate = true;
                r.hydrateWeight += term;
            }
        }
        if (i >= n) break;
        dot = i;  // t[i] is "."
        ++i;
        hydrate = true;
        // A dot that ends the text leaves an empty hydrate part.
        if (i >= n) return fail(r, Fault::EmptyPart, dot, 1, ".");
    }

    // Limits are checked once, after the whole formula, on the weight without the coefficient, and
    // then on each element's atom count and mass.
    if (!(r.weight <= weightLimit())) return fail(r, Fault::TooLarge, 0, n);
    for (const ElementShare& e : all.list)
        if (!(e.atoms <= weightLimit()) || !(e.mass() <= weightLimit())) return fail(r, Fault::TooLarge, 0, n);
    r.elements = std::move(all.list);
    return r;
}

std::string Result::message() const {
    switch (fault) {
    case Fault::None: return {};
    case Fault::Empty: return "You must enter data into the Enter Formula box.";
    case Fault::TooShort: return "Formula must be larger than 1 character.";
    case Fault::NoElement: return "The formula holds no element symbol.";
    case Fault::UnknownSymbol:
        return "The element symbol " + subject + " was not found. Check the capital and small letters.";
    case Fault::LowerCaseSymbol:
        return "The element symbol " + subject + " was not found. An element symbol begins with a capital letter.";
    case Fault::UnknownGroup:
        return "The group (" + subject + ") was not found, and the element symbol " + inner +
               " in it was not found either.";
    case Fault::UnclosedGroup: return "The group " + subject + " has no closing \")\".";
    case Fault::UnopenedGroup: return "The formula has a \")\" without its opening \"(\".";
    case Fault::EmptyGroup: return "The formula has an empty group \"()\".";
    case Fault::StrayNumber: return "The number " + subject + " does not follow an element symbol or a group.";
    case Fault::ZeroCount:
        // The inner "." is set only by the count after a hydrate dot.
        if (inner == ".") return "The count 0 after the hydrate dot must be 1 or more.";
        return "The count " + subject + " after " + inner + " must be 1 or more.";
    case Fault::NumberTooLarge: return "The number " + subject + " is too large.";
    case Fault::EmptyPart: return "The hydrate dot must stand between two parts of the formula.";
    case Fault::BadCharacter: return "The character " + subject + " cannot be part of a formula.";
    case Fault::TooLarge: return "The formula is too large to be weighed.";
    }
    // Reached only by a value outside the listed faults.
    return {};
}

// Letters, parentheses and other characters stay on the baseline. In "CuSO4.5H2O" the "4" and "2"
// are lowered, the "." is raised and the "5" stays on the line.
std::vector<Offset> mask(std::string_view t) {
    std::vector<Offset> out(t.size(), Offset::Baseline);
    std::size_t i = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '.') {
            out[i++] = Offset::Raised;
            continue;
        }
        if (!isDigit(c)) {
            ++i;
            continue;
        }
        // Checked once at the first digit of a run, so the whole run shares one offset.
        const bool onLine = i == 0 || t[i - 1] == '.';
        while (i < t.size() && isDigit(t[i])) out[i++] = onLine ? Offset::Baseline : Offset::Lowered;
    }
    return out;
}

}  // namespace FormulaScan
