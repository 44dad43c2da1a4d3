// Every figure an answer box shows is a true figure: random problems typed
// into every calculator and conversion window, each answer compared with the
// same formula worked exactly (rational arithmetic; a root, logarithm or
// fractional power in 100-digit binary) from the same decimal texts, and
// rounded once by the answer rule; and fixed draws from each formula that
// give a small, a huge and a cut answer, typed key by key.
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "TestSupport.h"
#include "gases/WaterVapourLookup.h"
#include "platform/CalculatorForm.h"
#include "platform/ConversionForm.h"

using namespace TestSupport;

namespace {

namespace bmp = boost::multiprecision;
using Rational = bmp::cpp_rational;
using Wide = bmp::cpp_bin_float_100;

// A value worked apart from the program: exact for + - * /; not-a-number
// stands for an empty box.
struct X {
    Rational q;
    bool nan = false;
    X() = default;
    X(int v) : q(v) {}
    // A decimal text, exactly ("0.0821", "6.02E23", "-1.5").
    explicit X(const char* text) : X(QString::fromLatin1(text)) {}
    explicit X(const QString& text) {
        QString t = text.trimmed().toUpper();
        if (t.isEmpty()) {
            nan = true;
            return;
        }
        int exp10 = 0;
        if (const qsizetype e = t.indexOf(u'E'); e >= 0) {
            exp10 = t.mid(e + 1).toInt();
            t.truncate(e);
        }
        const bool negative = t.startsWith(u'-');
        if (negative || t.startsWith(u'+')) t.remove(0, 1);
        if (const qsizetype point = t.indexOf(u'.'); point >= 0) {
            exp10 -= int(t.size() - point - 1);
            t.remove(point, 1);
        }
        while (t.startsWith(u'0')) t.remove(0, 1);  // a leading 0 would read as octal
        q = Rational(bmp::cpp_int(t.isEmpty() ? std::string("0") : t.toStdString()));
        const Rational scale = Rational(bmp::pow(bmp::cpp_int(10), std::abs(exp10)));
        q = exp10 >= 0 ? Rational(q * scale) : Rational(q / scale);
        if (negative) q = -q;
    }
    static X of(const Wide& w) {
        X x;
        x.q = w.convert_to<Rational>();
        return x;
    }
    Wide wide() const { return Wide(bmp::numerator(q)) / Wide(bmp::denominator(q)); }
    double toDouble() const { return q.convert_to<double>(); }
};
X made(const Rational& q, bool nan) {
    X x;
    x.q = q;
    x.nan = nan;
    return x;
}
X operator+(const X& a, const X& b) { return made(a.q + b.q, a.nan || b.nan); }
X operator-(const X& a, const X& b) { return made(a.q - b.q, a.nan || b.nan); }
X operator-(const X& a) { return made(-a.q, a.nan); }
X operator*(const X& a, const X& b) { return made(a.q * b.q, a.nan || b.nan); }
X operator/(const X& a, const X& b) {
    if (a.nan || b.nan || b.q == 0) return made(0, true);
    return made(a.q / b.q, false);
}
bool isnan(const X& x) { return x.nan; }
X sqrt(const X& x) { return X::of(bmp::sqrt(x.wide())); }
X log(const X& x) { return X::of(bmp::log(x.wide())); }
X log10(const X& x) { return X::of(bmp::log10(x.wide())); }
X round(const X& x) { return X::of(bmp::round(x.wide())); }
// A whole power exactly; any other in 100-digit binary.
X pow(const X& base, const X& e) {
    if (base.nan || e.nan) return made(0, true);
    if (bmp::denominator(e.q) == 1 && bmp::abs(e.q) < 1000) {
        const int n = bmp::numerator(e.q).convert_to<int>();
        Rational r = 1;
        for (int i = 0; i < std::abs(n); ++i) r *= base.q;
        return made(n < 0 ? Rational(1) / r : r, false);
    }
    // Far beyond the double range either way: no answer to compare (and slow to work).
    if (std::fabs(e.toDouble() * std::log10(std::fabs(base.toDouble()))) > 100000) return made(0, true);
    return X::of(bmp::pow(base.wide(), e.wide()));
}

using Values = QList<X>;
using Formula = std::function<X(const Values&)>;

// ---- The answer rule, worked apart from the program ----

// |v|'s first 60 significant digits (cut, not rounded) and the exponent of
// the first: enough to round once at any place an answer shows.
struct Digits {
    QString d;
    int e = 0;
};
// Keeps `keep` digits, half away from zero; a carry adds a digit in front.
bool roundTo(QString& d, int keep) {
    if (keep >= d.size()) return false;
    const bool up = d.at(keep) >= QLatin1Char('5');
    d.truncate(keep);
    if (!up) return false;
    int i = int(d.size()) - 1;
    while (i >= 0 && d.at(i) == QLatin1Char('9')) d[i--] = QLatin1Char('0');
    if (i >= 0) {
        d[i] = QChar(d.at(i).unicode() + 1);
        return false;
    }
    d.prepend(QLatin1Char('1'));
    d.chop(1);
    return true;
}

constexpr int ExactDigits = 60;

Digits exact(const X& x) {
    if (x.nan) return {QStringLiteral("<not a number>"), 0};
    const Rational v = bmp::abs(x.q);
    if (v == 0) return {QString(ExactDigits, u'0'), 0};
    const bmp::cpp_int num = bmp::numerator(v), den = bmp::denominator(v);
    int e = int(num.str().size()) - int(den.str().size());
    auto tenTo = [](int n) { return bmp::cpp_int(bmp::pow(bmp::cpp_int(10), unsigned(n))); };
    auto atLeast = [&](int k) {  // v >= 10^k
        return k >= 0 ? num >= den * tenTo(k) : num * tenTo(-k) >= den;
    };
    while (atLeast(e + 1)) ++e;
    while (!atLeast(e)) --e;
    const int shift = ExactDigits - 1 - e;
    const bmp::cpp_int scaled =
        shift >= 0 ? bmp::cpp_int(num * tenTo(shift) / den) : bmp::cpp_int(num / (den * tenTo(-shift)));
    return {QString::fromStdString(scaled.str()), e};
}

// The digits rounded once to `keep` significant digits.
Digits rounded(Digits x, int keep) {
    if (roundTo(x.d, keep)) ++x.e;
    return x;
}

QString scientific(const X& v) {
    Digits x = v.q == 0 ? Digits{QStringLiteral("000"), 0} : rounded(exact(v), 3);
    return (v.q < 0 ? QStringLiteral("-") : QString()) + x.d.left(1) + u'.' + x.d.mid(1, 2) + u'E' +
           (x.e < 0 ? u'-' : u'+') + QString::number(std::abs(x.e)).rightJustified(2, u'0');
}

// en_US grouping of the digits before the point.
QString grouped(const QString& units) {
    QString out;
    for (int i = 0; i < units.size(); ++i) {
        if (i > 0 && (units.size() - i) % 3 == 0) out += u',';
        out += units.at(i);
    }
    return out;
}

// `decimals` places, at least three significant digits, grouped; scientific
// below 0.001 and from 10^15 up (at 15 digits).
QString fixed(const X& v, int decimals) {
    if (v.q == 0) return decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0");
    const Digits x = exact(v);
    const int e15 = rounded(x, 15).e, e3 = rounded(x, 3).e;
    if (e15 >= 15 || e3 < -3) return scientific(v);
    int shown = std::max(decimals, 2 - e3);
    // Past the 15th figure the decimals give way: the places up to it, their
    // trailing zeros dropped down to three significant figures.
    const bool cut = shown > 14 - e15;
    if (cut) shown = std::max(0, 14 - e15);
    QString d = x.d;
    const int e = roundTo(d, x.e + 1 + shown) ? x.e + 1 : x.e;
    d = d.leftJustified(e + 1 + shown, u'0').left(e + 1 + shown);
    const QString units = e < 0 ? QStringLiteral("0") : d.left(e + 1);
    QString places = e < 0 ? (QString(-e - 1, u'0') + d).left(shown) : d.mid(e + 1);
    if (cut)
        while (places.size() > std::max(0, 2 - e3) && places.endsWith(u'0')) places.chop(1);
    const QString out = (v.q < 0 ? QStringLiteral("-") : QString()) + grouped(units);
    return places.isEmpty() ? out : out + u'.' + places;
}

// The default text form at `n` significant digits, trailing zeros dropped.
QString plain(const X& v, int n) {
    if (v.q == 0) return QStringLiteral("0");
    Digits x = rounded(exact(v), n);
    x.d.truncate(n);
    while (x.d.size() > 1 && x.d.endsWith(u'0')) x.d.chop(1);
    QString out;
    if (x.e >= n || x.e < -4) {
        out = x.d.left(1) + (x.d.size() > 1 ? u'.' + x.d.mid(1) : QString()) + u'E' + (x.e < 0 ? u'-' : u'+') +
              QString::number(std::abs(x.e)).rightJustified(2, u'0');
    } else if (x.e < 0) {
        out = QStringLiteral("0.") + QString(-x.e - 1, u'0') + x.d;
    } else {
        const QString d = x.d.leftJustified(x.e + 1, u'0');
        out = d.left(x.e + 1) + (d.size() > x.e + 1 ? u'.' + d.mid(x.e + 1) : QString());
    }
    return v.q < 0 ? u'-' + out : out;
}

enum class Shape { Window, Fixed, Scientific, Short, Double };

QString expectedText(const X& v, Shape s, int decimals) {
    if (v.nan) return QStringLiteral("<not a number>");
    switch (s) {
    case Shape::Fixed: return fixed(v, decimals);
    case Shape::Scientific: return scientific(v);
    case Shape::Short: return plain(v, 7);
    case Shape::Double: return plain(v, 15);
    case Shape::Window: break;
    }
    return QStringLiteral("<no shape>");
}

// True when the exact value lies on a tie where the shape rounds it: the
// digits past the last one shown are a 5 and zeros.
bool onTie(const X& v, Shape s, int decimals) {
    if (v.nan || v.q == 0) return false;
    const Digits x = exact(v);
    int keep = 0;
    switch (s) {
    case Shape::Fixed: {
        const int e15 = rounded(x, 15).e, e3 = rounded(x, 3).e;
        if (e15 >= 15 || e3 < -3) return false;
        keep = x.e + 1 + std::max(decimals, 2 - e3);
        break;
    }
    case Shape::Double: keep = 15; break;
    case Shape::Short: keep = 7; break;
    default: return false;
    }
    if (keep < 1 || keep >= x.d.size()) return false;
    const QString past = x.d.mid(keep);
    return past.at(0) == u'5' && past.mid(1).count(u'0') == past.size() - 1;
}

X read(const QString& text) { return X(text); }

// The stored vapour pressure of water at a whole degree, as the decimal it stands for.
X vapour(const X& celsius) {
    const std::optional<double> p = WaterVapourLookup::pressure(celsius.toDouble());
    return p ? X(QString::number(*p, 'g', 15)) : made(0, true);
}

// ---- Drawn inputs ----

// How a box's text is drawn: a decimal of 2 to 4 significant digits in
// [lo, hi], the same with a random sign, a whole number in [lo, hi], a
// kelvin temperature of a whole Celsius degree in [lo, hi] ("298.15"), an
// emptied box, or a box left as the window fills it.
enum class Kind { Decimal, Signed, Whole, WholeCelsiusKelvin, Empty, Untouched };
struct Box {
    const char* name;
    Kind kind;
    double lo = 0, hi = 0;
};
Box dec(const char* n, double lo, double hi) { return {n, Kind::Decimal, lo, hi}; }
Box sgn(const char* n, double lo, double hi) { return {n, Kind::Signed, lo, hi}; }
Box whole(const char* n, int lo, int hi) { return {n, Kind::Whole, double(lo), double(hi)}; }

QString decimalText(QRandomGenerator& g, double lo, double hi) {
    for (;;) {
        const int sig = g.bounded(2, 5);
        const int e = g.bounded(int(std::floor(std::log10(lo))), int(std::floor(std::log10(hi))) + 1);
        const QString m = QString::number(g.bounded(int(std::pow(10, sig - 1)), int(std::pow(10, sig))));
        const int point = e + 1;  // digits before the point
        QString t = point <= 0 ? QStringLiteral("0.") + QString(-point, u'0') + m
                    : point >= sig ? m + QString(point - sig, u'0')
                                   : m.left(point) + u'.' + m.mid(point);
        const double v = t.toDouble();
        if (v >= lo && v <= hi) return t;
    }
}

QString drawText(QRandomGenerator& g, const Box& b) {
    switch (b.kind) {
    case Kind::Decimal: return decimalText(g, b.lo, b.hi);
    case Kind::Signed: return (g.bounded(2) ? QStringLiteral("-") : QString()) + decimalText(g, b.lo, b.hi);
    case Kind::Whole: return QString::number(g.bounded(int(b.lo), int(b.hi) + 1));
    case Kind::WholeCelsiusKelvin: return QString::number(273 + g.bounded(int(b.lo), int(b.hi) + 1)) + QStringLiteral(".15");
    case Kind::Empty: return QStringLiteral("");
    case Kind::Untouched: break;
    }
    return QString();
}

// ---- The table: one case per window and option, conversion button or answer box ----

struct Case {
    QString window, tag;
    int option = -1;     // the calculator option selected first (-1: none, or the one the load selects)
    QString press;       // a conversion button; empty: Ok
    QList<Box> boxes;    // in the formula's order
    Formula formula;     // of the boxes' values, then the extras
    Shape shape = Shape::Window;
    int decimals = -1;   // -1: the window's
    QString answer;      // an answer box other than the window's own
    std::function<void(Form*)> prepare;                             // once, after the option
    std::function<void(QRandomGenerator&, QStringList&)> adjust;    // the drawn texts, before they are entered
    std::function<void(Form*, QRandomGenerator&, Values&)> choose;  // per draw, after the texts: controls, extras
};

void click(Form* f, const char* name) { child<QAbstractButton>(f, name)->click(); }

// The windows of the list that work no numeric formula, and why.
const QMap<QString, QString>& withoutFormula() {
    static const QMap<QString, QString> m{
        {QStringLiteral("frmSigfig"), QStringLiteral("counts the significant figures of the typed text")},
        {QStringLiteral("frmReactions"), QStringLiteral("counts the atoms on each side of a reaction")},
    };
    return m;
}

QList<Case> cases() {
    QList<Case> t;
    auto add = [&t](const char* window, const char* tag, int option, QList<Box> boxes, Formula f) -> Case& {
        t.append(Case{.window = QLatin1String(window), .tag = QLatin1String(tag), .option = option,
                      .boxes = std::move(boxes), .formula = std::move(f)});
        return t.last();
    };
    using V = const Values&;
    const X R("0.0821"), Stp("22.4"), F(96500), Pi("3.14159265");

    // Gases
    for (int o : {0, 1})
        add("frmBoyles", o ? "volume" : "pressure", o,
            {dec("txtInitialVolume", 0.1, 900), dec("txtInitialPressure", 0.1, 900), dec("txtFinalEntry", 0.1, 900)},
            [](V v) { return v[1] * v[0] / v[2]; });
    add("frmCharlesLaw", "temperature", 0,
        {dec("txtInitialTemperature", 50, 900), dec("txtInitialVolume", 0.1, 900), dec("txtFinalEntry", 0.1, 900)},
        [](V v) { return v[0] * v[2] / v[1]; });
    add("frmCharlesLaw", "volume", 1,
        {dec("txtInitialTemperature", 50, 900), dec("txtInitialVolume", 0.1, 900), dec("txtFinalEntry", 50, 900)},
        [](V v) { return v[1] * v[2] / v[0]; });
    const QList<Box> combined{dec("Text1", 0.1, 900), dec("Text2", 50, 900), dec("Text3", 50, 900),
                              dec("Text4", 50, 900), dec("Text5", 50, 900)};
    add("frmCombinedLaws", "dry", -1, combined, [](V v) { return v[0] * v[1] / v[3] * v[4] / v[2]; });
    add("frmCombinedLaws", "over water", -1,
        {dec("Text1", 0.1, 900), dec("Text2", 110, 900), {"Text3", Kind::WholeCelsiusKelvin, 0, 100},
         dec("Text4", 50, 900), dec("Text5", 50, 900)},
        [](V v) { return v[0] * (v[1] - vapour(round(v[2] - X("273.15")))) / v[3] * v[4] / v[2]; })
        .prepare = [](Form* f) { child<QCheckBox>(f, "chk1")->setChecked(true); };
    add("frmDalton", "volume", 0,
        {whole("Text1", 0, 100), dec("Text2", 0.1, 900), dec("Text3", 110, 900), dec("Text5", 50, 900)},
        [](V v) { return v[1] * ((v[2] - vapour(v[0])) / v[3]); });
    add("frmDalton", "pressure", 1, {whole("Text1", 0, 100), dec("Text2", 110, 900)},
        [](V v) { return v[1] - vapour(v[0]); });
    add("frmGasDensity", "", -1, {dec("Text1", 2, 400), dec("Text2", 0.1, 50), dec("Text4", 50, 900)},
        [=](V v) { return v[0] * v[1] / (v[2] * R); });
    for (int o : {0, 1})
        add("frmGayLussac", o ? "temperature" : "pressure", o,
            {dec("Text1", 50, 900), dec("Text2", 50, 900), dec("Text3", 50, 900)},
            [](V v) { return v[0] * v[2] / v[1]; });
    add("frmGrahams", "", -1, {dec("Text1", 2, 400), dec("Text2", 2, 400)}, [](V v) { return sqrt(v[1] / v[0]); });
    const QList<Box> ideal{dec("Text2", 0.1, 900), dec("Text3", 0.1, 900), dec("Text4", 50, 900)};
    add("frmIdeal", "pressure", 0, ideal, [=](V v) { return R * (v[1] * v[2]) / v[0]; });
    add("frmIdeal", "volume", 1, ideal, [=](V v) { return R * (v[1] * v[2]) / v[0]; });
    add("frmIdeal", "moles", 2, ideal, [=](V v) { return v[1] * v[0] / (R * v[2]); });
    add("frmIdeal", "temperature", 3, ideal, [=](V v) { return v[2] * v[0] / (v[1] * R); });
    add("frmMassVolume", "volume", 0,
        {dec("Text1", 0.1, 900), dec("Text2", 2, 400), whole("Text3", 1, 6), whole("Text5", 1, 6)},
        [=](V v) { return v[0] / v[1] * v[2] / v[3] * Stp; });
    add("frmMassVolume", "mass", 1,
        {dec("Text1", 0.1, 900), dec("Text2", 50, 900), whole("Text3", 1, 6), whole("Text5", 1, 6),
         dec("Text6", 2, 400), dec("Text7", 50, 900)},
        [](V v) { return v[5] * v[0] / (X("8.314") * v[1]) * v[3] / v[2] * v[4]; });
    add("frmMolarVolume", "mass", 0, {dec("Text1", 2, 400), dec("Text2", 0.1, 900)},
        [=](V v) { return v[1] * v[0] / Stp; });
    add("frmMolarVolume", "moles", 1, {dec("Text1", 2, 400), dec("Text2", 0.1, 900)}, [](V v) { return v[1] / v[0]; });
    add("frmMolarVolume", "volume", 2, {dec("Text1", 2, 400), dec("Text2", 0.1, 900)},
        [=](V v) { return v[1] / v[0] * Stp; });
    add("frmMolecularWeight", "", -1,
        {dec("Text6", 0.1, 50), dec("Text3", 0.1, 900), dec("Text2", 0.1, 900), dec("Text4", 50, 900)},
        [=](V v) { return v[1] / (v[2] * v[0] / (v[3] * R)); });
    add("frmRaoults", "", -1,
        {whole("Text1", 0, 100), dec("Text2", 0.1, 900), dec("Text3", 2, 400), dec("Text4", 0.1, 900),
         dec("Text5", 2, 400)},
        [](V v) {
            const X ns = v[1] / v[2], nv = v[3] / v[4];
            return vapour(v[0]) * (nv / (nv + ns));
        });
    add("frmVolumeVolume", "", -1, {dec("Text1", 0.1, 900), whole("Text2", 1, 9), whole("Text3", 1, 9)},
        [](V v) { return v[2] / v[1] * v[0]; });

    // Formulas and moles
    // Weight times occurrence summed; occurrences summing to more than 1.5 are percentages.
    auto average = [](V v) {
        X sum, occurrences;
        for (qsizetype i = 0; i + 1 < v.size(); i += 2) {
            sum = sum + v[i] * v[i + 1];
            occurrences = occurrences + v[i + 1];
        }
        return occurrences.q > Rational(3, 2) ? sum / 100 : sum;
    };
    add("frmAverageMass", "percentages", -1,
        {dec("Text1", 1, 250), dec("Text2", 1, 99), dec("Text3", 1, 250), dec("Text4", 1, 99), dec("Text5", 1, 250),
         dec("Text6", 1, 99)},
        average);
    add("frmAverageMass", "fractions", -1,
        {dec("Text1", 1, 250), dec("Text2", 0.01, 0.75), dec("Text3", 1, 250), dec("Text4", 0.01, 0.75)}, average);
    add("frmMass", "from the reactant", -1,
        {whole("Text14", 1, 6), dec("Text1", 0.1, 900), dec("Text6", 2, 400), whole("Text17", 1, 6),
         {"Text4", Kind::Empty}, dec("Text9", 2, 400)},
        [](V v) { return v[1] / v[2] * (v[3] / v[0]) * v[5]; });
    add("frmMass", "from the product", -1,
        {whole("Text14", 1, 6), {"Text1", Kind::Empty}, dec("Text6", 2, 400), whole("Text17", 1, 6),
         dec("Text4", 0.1, 900), dec("Text9", 2, 400)},
        [](V v) { return v[4] / v[5] * (v[0] / v[3]) * v[2]; });
    add("frmMassEnergy", "", -1,
        {whole("Text1", 1, 6), dec("Text2", 0.1, 900), dec("Text3", 2, 400), sgn("Text4", 1, 3000)},
        [](V v) { return v[1] / v[2] * v[3] / v[0]; });
    // From and To units of the mole calculator, and of the weight calculations.
    struct Units {
        const char *tag, *from, *to;
        int fromUnit, toUnit;  // 0 moles, 1 grams, 2 atoms (molecules)
    };
    const Units moles[] = {{"moles to grams", "optMoles1", "optMoles5", 0, 1},
                           {"moles to atoms", "optMoles1", "optMoles6", 0, 2},
                           {"grams to moles", "optMoles2", "optMoles4", 1, 0},
                           {"grams to atoms", "optMoles2", "optMoles6", 1, 2},
                           {"atoms to moles", "optMoles3", "optMoles4", 2, 0},
                           {"atoms to grams", "optMoles3", "optMoles5", 2, 1}};
    // The amount in each unit as moles, and moles as each unit, with N atoms a mole.
    auto convert = [](int from, int to, X n, X a, X w) {
        const X mol = from == 0 ? a : from == 1 ? a / w : a / n;
        return to == 0 ? mol : to == 1 ? (from == 2 ? a / n * w : mol * w) : (from == 1 ? a / w * n : mol * n);
    };
    for (const Units& u : moles) {
        Case& c = add("fmrMoles", u.tag, -1,
                      {u.fromUnit == 2 ? dec("txtMoles1", 1e18, 9e25) : dec("txtMoles1", 0.01, 900),
                       {"txtMoles2", Kind::Untouched}},
                      [=](V v) { return convert(u.fromUnit, u.toUnit, X("6.023E23"), v[0], v[1]); });
        c.shape = u.toUnit == 0 ? Shape::Fixed : u.toUnit == 1 ? Shape::Double : Shape::Scientific;
        c.decimals = 3;
        // The units, then an element from the window's own list, whose weight fills the weight box.
        c.choose = [u](Form* f, QRandomGenerator& g, Values&) {
            click(f, u.from);
            click(f, u.to);
            auto* list = child<QListWidget>(f, "lstList1");
            list->setCurrentRow(g.bounded(list->count()));
        };
    }
    // A weight typed over the chosen element's (gold): any weight of up to 16 figures.
    Case& typed = add("fmrMoles", "moles to grams, weight typed", -1,
                      {dec("txtMoles1", 0.01, 900), dec("txtMoles2", 2, 400)}, [](V v) { return v[0] * v[1]; });
    typed.shape = Shape::Double;
    typed.prepare = [](Form* f) {
        child<QLineEdit>(f, "txtMoles1")->setText(QStringLiteral("1"));  // the units answer to an amount
        click(f, "optMoles1");
        click(f, "optMoles5");
        child<QListWidget>(f, "lstList1")->setCurrentRow(78);
    };
    const Units weights[] = {{"molecules to grams", "Option1", "Option5", 2, 1},
                             {"molecules to moles", "Option1", "Option6", 2, 0},
                             {"grams to molecules", "Option2", "Option4", 1, 2},
                             {"grams to moles", "Option2", "Option6", 1, 0},
                             {"moles to molecules", "Option3", "Option4", 0, 2},
                             {"moles to grams", "Option3", "Option5", 0, 1}};
    for (const Units& u : weights)
        add("frmWeightCalculations", u.tag, u.from[6] - '1',
            {dec("Text1", 2, 400), u.fromUnit == 2 ? dec("Text2", 1e18, 9e25) : dec("Text2", 0.01, 900)},
            [=](V v) { return convert(u.fromUnit, u.toUnit, X("6.02E23"), v[1], v[0]); })
            .prepare = [u](Form* f) { click(f, u.to); };

    // Measurements
    const QList<Box> density{dec("Text1", 0.1, 900), dec("txtDensity1", 0.1, 900)};
    add("frmDensity", "density", 0, density, [](V v) { return v[0] / v[1]; });
    add("frmDensity", "mass", 1, density, [](V v) { return v[0] * v[1]; });
    add("frmDensity", "volume", 2, density, [](V v) { return v[1] / v[0]; });
    struct Pair {
        const char* button;
        X (*toMetric)(const X&);
        X (*toEnglish)(const X&);
        int decimals;
    };
    const Pair pairs[] = {
        {"cmdPToK", [](const X& x) { return x * X("0.454"); }, [](const X& x) { return x / 454 * 1000; }, 3},
        {"cmdPToG", [](const X& x) { return x * 454; }, [](const X& x) { return x / 454; }, 6},
        {"cmdOToK", [](const X& x) { return x * X("28.3") / 1000; }, [](const X& x) { return x / X("0.02837"); }, 3},
        {"cmdOToG", [](const X& x) { return x * X("28.3"); }, [](const X& x) { return x / X("28.3"); }, 3},
        {"cmdFToM", [](const X& x) { return x / X("3.281"); }, [](const X& x) { return x * X("3.281"); }, 3},
        {"cmdFToC", [](const X& x) { return x * X("30.5"); }, [](const X& x) { return x / X("30.5"); }, 3},
        {"cmdIToM", [](const X& x) { return x / X("39.37"); }, [](const X& x) { return x * X("39.37"); }, 3},
        {"cmdIToC", [](const X& x) { return x * X("2.54"); }, [](const X& x) { return x / X("2.54"); }, 3},
        {"cmdLToG", [](const X& x) { return x / X("0.264"); }, [](const X& x) { return x * X("0.264"); }, 3},
        {"cmdLToOunces", [](const X& x) { return x / X("33.81"); }, [](const X& x) { return x / X("0.02958"); }, 3},
        {"cmdMToG", [](const X& x) { return x / X("0.000264"); }, [](const X& x) { return x / X("3785.41"); }, 6},
        {"cmdMToO", [](const X& x) { return x / X("0.0338"); }, [](const X& x) { return x * X("0.0338"); }, 3},
    };
    for (const Pair& p : pairs)
        for (bool metric : {true, false}) {
            Case& c = add("frmEnglish", "", -1, {dec("Text1", 0.01, 9000)},
                          [p, metric](V v) { return metric ? p.toMetric(v[0]) : p.toEnglish(v[0]); });
            c.tag = QLatin1String(p.button) + (metric ? QStringLiteral(" to metric") : QStringLiteral(" to English"));
            c.press = QLatin1String(p.button);
            c.decimals = p.decimals;
            c.prepare = [metric](Form* f) { click(f, metric ? "Option1" : "Option2"); };
        }
    add("frmMassToWeight", "newtons", -1, {dec("Text1", 0.01, 9000)}, [](V v) { return v[0] * X("9.81"); }).press =
        QStringLiteral("cmdKToN");
    add("frmMassToWeight", "kilograms", -1, {dec("Text1", 0.01, 9000)}, [](V v) { return v[0] / X("9.81"); }).press =
        QStringLiteral("cmdNToK");
    for (int category = 0; category < 3; ++category) {
        Case& c = add("frmMetrics", "", category, {dec("txtMetric1", 0.01, 9000)},
                      [](V v) { return v[0] * pow(X(10), v[1] - v[2]); });
        c.tag = QStringList{QStringLiteral("mass"), QStringLiteral("distance"), QStringLiteral("volume")}[category];
        // Units 1 to 6: kilo, deka, the unit, deci, centi, milli.
        c.choose = [](Form* f, QRandomGenerator& g, Values& extra) {
            static const int power[] = {3, 1, 0, -1, -2, -3};
            const int from = g.bounded(6);
            int to = g.bounded(5);
            to += to >= from;
            click(f, qPrintable(QStringLiteral("optDistance%1").arg(from + 1)));
            click(f, qPrintable(QStringLiteral("optDistance%1").arg(to + 7)));
            extra << power[from] << power[to];
        };
    }
    const struct {
        const char* button;
        X (*f)(const X&);
        double lo, hi;
    } temperatures[] = {
        {"cmdFToC", [](const X& t) { return (t - 32) * 5 / 9; }, -400, 3000},
        {"cmdFToK", [](const X& t) { return (t - 32) * 5 / 9 + X("273.15"); }, -400, 3000},
        {"cmdCToF", [](const X& t) { return t * 9 / 5 + 32; }, -250, 3000},
        {"cmdCToK", [](const X& t) { return t + X("273.15"); }, -250, 3000},
        {"cmdKToF", [](const X& t) { return (t - X("273.15")) * 9 / 5 + 32; }, 0.01, 3000},
        {"cmdKToC", [](const X& t) { return t - X("273.15"); }, 0.01, 3000},
    };
    for (const auto& tc : temperatures) {
        auto f = tc.f;
        add("frmTemperatures", tc.button, -1, {tc.lo < 0 ? sgn("Text1", 0.01, -tc.lo) : dec("Text1", tc.lo, tc.hi)},
            [f](V v) { return f(v[0]); })
            .press = QLatin1String(tc.button);
    }
    const struct {
        const char* button;
        X factor;  // multiplies; below 1: divides by its inverse
        bool divide;
    } times[] = {{"cmdYToD", X("365.25"), false}, {"cmdDToH", 24, false},   {"cmdHToM", 60, false},
                 {"cmdMToS", 60, false},      {"cmdSToM", 60, true},    {"cmdMToH", 60, true},
                 {"cmdHToD", 24, true},       {"cmdDToY", X("365.25"), true}};
    for (const auto& tc : times) {
        const X k = tc.factor;
        const bool divide = tc.divide;
        add("frmTime", tc.button, -1, {dec("Text1", 0.01, 9000)},
            [k, divide](V v) { return divide ? v[0] / k : v[0] * k; })
            .press = QLatin1String(tc.button);
    }
    add("frmVolume", "sphere", 0, {dec("Text1", 0.1, 900)}, [=](V v) { return v[0] * v[0] * v[0] * (4 * Pi / 3); });
    add("frmVolume", "block", 1, {dec("Text1", 0.1, 900)}, [](V v) { return v[0] * v[0] * v[0]; });
    add("frmVolume", "cylinder", 2, {dec("Text1", 0.1, 900), dec("Text2", 0.1, 900)},
        [=](V v) { return v[0] * Pi * v[1] * v[1]; });

    // Solutions and energy
    for (int o : {0, 1})
        add("frmAcids", o ? "pOH" : "pH", o, {dec("Text1", 1e-13, 14)}, [](V v) { return -log10(v[0]); });
    for (int o : {2, 3})
        add("frmAcids", o == 3 ? "OH- concentration" : "H3O+ concentration", o, {dec("Text1", 0.01, 14)},
            [](V v) { return pow(X(10), -v[0]); });
    for (int o : {0, 1})
        add("frmChangeOfState", o ? "boiling" : "melting", o,
            {dec("Text1", 0.1, 900), dec("Text2", 0.1, 900), dec("Text3", 2, 400)},
            [](V v) { return v[0] / v[2] * v[1]; });
    add("frmEnergyChange", "", -1, {dec("Text1", 0.1, 900), sgn("Text2", 0.1, 900), dec("Text3", 0.1, 5)},
        [](V v) { return v[0] * v[1] * v[2]; });
    add("frmEquilibriumConstant", "", -1,
        {whole("Text2", 1, 3), dec("Text5", 0.001, 9), whole("Text3", 1, 3), dec("Text4", 0.001, 9),
         whole("Text8", 1, 3), dec("Text11", 0.001, 9), whole("Text9", 1, 3), dec("Text12", 0.001, 9)},
        [](V v) {
            // A second pair left empty is no factor.
            auto term = [](X c, X a) { return isnan(c) ? X(1) : pow(c, a); };
            return term(v[7], v[6]) * term(v[5], v[4]) / (term(v[3], v[2]) * term(v[1], v[0]));
        });
    add("frmFaradays", "grams", 0, {dec("Text1", 1, 90000), dec("Text2", 2, 400), whole("Text3", 1, 4)},
        [=](V v) { return v[0] / F / v[2] * v[1]; });
    add("frmFaradays", "moles", 1, {dec("Text1", 0.1, 900), dec("Text2", 0.1, 900), whole("Text3", 1, 4)},
        [=](V v) { return v[0] * v[1] * 60 / F / v[2]; });
    add("frmFaradays", "liters", 2, {dec("Text1", 0.1, 900), dec("Text2", 0.1, 900), whole("Text3", 1, 4)},
        [=](V v) { return v[0] * v[1] * 60 / F / v[2] * Stp; });
    for (int o : {0, 1})
        add("frmFreezing", o ? "boiling" : "freezing", o,
            {dec("Text1", 0.1, 40), sgn("Text2", 0.1, 400), dec("Text3", 0.01, 9)},
            [o](V v) { return o ? v[1] + v[0] * v[2] : v[1] - v[0] * v[2]; });
    add("frmHalfLife", "time", 0, {dec("Text1", 0.01, 9000), dec("Text2", 1, 9000), dec("Text4", 0.1, 9000)},
        [](V v) { return v[0] * (log(v[1] / v[2]) / log(X(2))); })
        .adjust = [](QRandomGenerator& g, QStringList& s) {
            while (!(s[2].toDouble() < s[1].toDouble())) s[2] = decimalText(g, 0.1, 9000);
        };
    add("frmHalfLife", "quantity", 1, {dec("Text1", 1, 9000), dec("Text2", 1, 9000), dec("Text4", 0.1, 900)},
        [](V v) { return v[1] * pow(X("0.5"), v[2] / v[0]); });
    add("frmHenrys", "", -1, {dec("Text1", 0.0001, 9), dec("Text2", 0.1, 90)}, [](V v) { return v[0] * v[1]; });
    for (int o : {0, 1})
        add("frmMolarity", o ? "molality" : "molarity", o, {dec("Text1", 0.001, 900), dec("Text2", 0.01, 900)},
            [](V v) { return v[0] / v[1]; });
    const QList<Box> fraction{dec("Text1", 0.1, 900), dec("Text2", 2, 400), dec("Text3", 0.1, 900),
                              dec("Text4", 2, 400)};
    auto moleFraction = [](V v) { return v[0] / v[1] / (v[2] / v[3] + v[0] / v[1]); };
    add("frmMoleFraction", "fraction", -1, fraction, moleFraction);
    add("frmMoleFraction", "percent", -1, fraction, [=](V v) { return moleFraction(v) * 100; }).answer =
        QStringLiteral("Text7");
    add("frmSolubilityConstants", "", -1,
        {dec("Text1", 1e-6, 0.9), whole("Text5", 1, 3), dec("Text2", 1e-6, 0.9), whole("Text6", 1, 3)},
        [](V v) { return pow(v[2], v[3]) * pow(v[0], v[1]); });
    add("frmThermoData", "enthalpy", 0,
        {sgn("Text1", 0.1, 3000), sgn("Text2", 0.1, 3000), whole("Text3", 1, 6), whole("Text5", 1, 6)},
        [](V v) { return v[1] * v[3] - v[2] * v[0]; });
    add("frmThermoData", "entropy", 1, {sgn("Text1", 0.1, 3000), sgn("Text2", 0.1, 3000)},
        [](V v) { return v[0] - v[1]; });
    add("frmThermoData", "free energy", 2, {sgn("Text1", 0.1, 3000), dec("Text2", 50, 900), sgn("Text3", 0.1, 900)},
        [](V v) { return v[0] - v[1] * v[2] / 1000; });
    for (int o : {0, 1}) {
        // Ma Va = Mb Vb / r: one of the four left empty.
        add("frmTitration", o ? "molality" : "molarity", o,
            {dec("Text1", 0.01, 9), dec("Text2", 1, 900), dec("Text3", 0.01, 9), dec("Text4", 1, 900),
             whole("Text6", 1, 3)},
            [](V v) {
                if (isnan(v[0])) return v[2] * v[3] / (v[4] * v[1]);
                if (isnan(v[1])) return v[2] * v[3] / (v[4] * v[0]);
                if (isnan(v[2])) return v[4] * v[0] * v[1] / v[3];
                return v[4] * v[0] * v[1] / v[2];
            })
            .adjust = [](QRandomGenerator& g, QStringList& s) { s[g.bounded(4)] = QString(""); };
    }
    add("frmionizationConstant", "", -1,
        {dec("Text1", 0.01, 9), whole("Text6", 1, 2), dec("Text2", 1e-5, 0.9), whole("Text7", 1, 2),
         dec("Text3", 1e-5, 0.9), whole("Text8", 1, 2)},
        [](V v) {
            return pow(v[4], v[5]) * pow(v[2], v[3]) / pow(v[0] - v[1] / v[3] * v[2], v[1]);
        })
        .adjust = [](QRandomGenerator& g, QStringList& s) {
            // Product 1 leaves some of the reactant.
            while (!(s[0].toDouble() - s[1].toDouble() / s[3].toDouble() * s[2].toDouble() > 0))
                s[2] = decimalText(g, 1e-5, 0.9);
        };
    return t;
}

// A stable seed from the row's name.
quint32 seedOf(const QString& name) {
    quint32 h = 2166136261u;
    for (QChar c : name) h = (h ^ c.unicode()) * 16777619u;
    return h;
}

// ---- Edge draws: a small, a huge and a cut answer from each formula ----

// Below 0.001, from 10^15 up, and one showing more figures than a
// single-precision number holds (every typed digit reaches the answer).
enum class Edge { Small, Huge, Cut };
const char* edgeName(Edge e) { return e == Edge::Small ? "small" : e == Edge::Huge ? "huge" : "cut"; }

bool isEdge(const X& v, Edge e, Shape s, int decimals) {
    if (v.nan || v.q == 0) return false;
    const Rational a = bmp::abs(v.q), least(1, 1000), most(bmp::cpp_int(bmp::pow(bmp::cpp_int(10), 15)));
    if (e == Edge::Small) return a < least;
    if (e == Edge::Huge) return a >= most;
    if (s == Shape::Scientific || a < least || a >= most) return false;
    QString d = expectedText(v, s, decimals);
    d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    while (d.startsWith(u'0')) d.remove(0, 1);
    while (d.endsWith(u'0')) d.chop(1);
    return d.size() >= (s == Shape::Short ? 7 : 8);
}

// A decimal without an exponent, as a student types it.
QString typedText(double v) {
    QString t = QString::number(v, 'g', 15);
    const qsizetype e = t.indexOf(u'e');
    if (e < 0) return t;
    const int exp10 = t.mid(e + 1).toInt();
    QString m = t.left(e);
    const qsizetype point = m.indexOf(u'.');
    const int before = int(point < 0 ? m.size() : point) + exp10;  // digits before the point
    m.remove(u'.');
    if (before <= 0) return QStringLiteral("0.") + QString(-before, u'0') + m;
    if (before >= m.size()) return m + QString(before - m.size(), u'0');
    return m.left(before) + u'.' + m.mid(before);
}

// The text a box starts from (null: left as the window fills it).
QString baseText(const Box& b) {
    switch (b.kind) {
    case Kind::Decimal:
    case Kind::Signed: return b.lo <= 1 && 1 <= b.hi ? QStringLiteral("1") : typedText(b.lo);
    case Kind::Whole: return QString::number(int(b.lo));
    case Kind::WholeCelsiusKelvin: return QString::number(273 + int(b.lo)) + QStringLiteral(".15");
    case Kind::Empty: return QStringLiteral("");
    case Kind::Untouched: break;
    }
    return QString();
}

// Boxes whose window refuses a value outside the range they are drawn from.
const QSet<QString>& bounded() {
    static const QSet<QString> s{QStringLiteral("frmAcids Text1")};  // a pH or concentration from -1.146 to 15.146
    return s;
}

// The texts tried in a box: tiny, long-figured and huge quantities, in a
// bounded box only those in its range, and in one a case adjusts only
// those above its least.
QStringList edgeTexts(const QString& window, const Box& b, bool adjusted) {
    if (b.kind == Kind::Whole) return {QString::number(int(b.lo)), QString::number(int(b.hi))};
    if (b.kind == Kind::WholeCelsiusKelvin)
        return {QString::number(273 + int(b.lo)) + QStringLiteral(".15"),
                QString::number(273 + int(b.hi)) + QStringLiteral(".15")};
    if (b.kind != Kind::Decimal && b.kind != Kind::Signed) return {};
    const bool inRange = bounded().contains(window + u' ' + QLatin1String(b.name));
    QStringList out;
    const QStringList texts{QStringLiteral("0.0000001"),
                            QStringLiteral("0.") + QString(29, u'0') + u'1',
                            QStringLiteral("0.000000000123456789"),
                            QStringLiteral("0.9999"),
                            QStringLiteral("3"),
                            QStringLiteral("123.4567"),
                            QStringLiteral("123456.78"),
                            QStringLiteral("12345678.9"),
                            QStringLiteral("1") + QString(20, u'0'),
                            QStringLiteral("1") + QString(40, u'0'),
                            QStringLiteral("123456789012345678901234567890"),
                            typedText(b.lo),
                            typedText(b.hi)};
    for (const QString& t : texts) {
        const double v = t.toDouble();
        if (v <= b.hi ? v >= b.lo || !(inRange || adjusted) : !inRange) out << t;
    }
    return out;
}

// Edges a formula cannot reach from its boxes, with the reason: keyed by
// "window kind" for all of a window's cases, or "window tag kind" for one.
const QMap<QString, QString>& unreached() {
    static const QMap<QString, QString> m = {
        {"frmAcids huge", "the box takes -1.146 to 15.146: at most pH 15.146 or 14 M"},
        {"frmAcids cut", "the box takes -1.146 to 15.146: at most five figures"},
        {"frmDalton pressure small",
         "the total pressure less water's vapour pressure: no box text lands within 0.001 kPa of it"},
        {"frmMoleFraction huge", "a mole fraction is at most 1"},
        {"frmMoleFraction cut", "a mole fraction is at most 1"},
        {"frmRaoults huge", "at most the vapour pressure of water"},
        {"frmRaoults cut", "at most the vapour pressure of water"},
        {"frmTemperatures small", "only a temperature within 0.001 degrees of the other scale's zero"},
    };
    return m;
}

}  // namespace

class tst_TrueDigits : public QObject {
    Q_OBJECT

    // Draws a window gets, shared over its rows (at least this many a row).
    static constexpr int DrawsPerWindow = 320;
    static constexpr int DrawsPerRow = 40;

    // Enters the texts (key by key when `byKeys`) and what the case chooses,
    // and gives the value they stand for, or why they could not be entered.
    static QString enter(Form* f, const Case& c, const QStringList& texts, QRandomGenerator& g, X* expected,
                         QString* typed, bool byKeys = false) {
        QList<QLineEdit*> boxes;
        for (int i = 0; i < c.boxes.size(); ++i) {
            auto* box = child<QLineEdit>(f, c.boxes.at(i).name);
            if (!box) return QStringLiteral("<no box %1>").arg(QLatin1String(c.boxes.at(i).name));
            if (!texts.at(i).isNull() && byKeys) {
                box->clear();
                type(box, texts.at(i));
                if (box->text() != texts.at(i))
                    return QStringLiteral("<%1 refused %2>").arg(box->objectName(), texts.at(i));
            } else if (!texts.at(i).isNull()) {
                box->setText(texts.at(i));
            }
            boxes << box;
        }
        Values extra;
        if (c.choose) c.choose(f, g, extra);
        Values v;
        QStringList seen;
        for (QLineEdit* b : boxes) {
            v << read(b->text());
            seen << b->objectName() + u'=' + b->text();
        }
        *typed = seen.join(QStringLiteral(" "));
        *expected = c.formula(v + extra);
        return QString();
    }

    // The first draw, from the boxes' starting texts with one box changed,
    // then every box that takes a text, then two boxes, whose exact answer
    // is of the edge; empty when none is.
    static QStringList edgeDraw(Form* f, const Case& c, Edge e, Shape shape, int decimals, quint32 seed) {
        QStringList base;
        QList<QStringList> tries;
        for (const Box& b : c.boxes) {
            base << baseText(b);
            tries << edgeTexts(c.window, b, bool(c.adjust));
        }
        QStringList found;
        auto reaches = [&](QStringList texts) {
            if (c.adjust) {
                QRandomGenerator a(seed);
                c.adjust(a, texts);
            }
            QRandomGenerator g(seed);
            X v;
            QString typed;
            if (!enter(f, c, texts, g, &v, &typed).isEmpty() || !isEdge(v, e, shape, decimals)) return false;
            found = texts;
            return true;
        };
        if (reaches(base)) return found;
        const int n = int(c.boxes.size());
        for (int i = 0; i < n; ++i)
            for (const QString& t : tries[i]) {
                QStringList d = base;
                d[i] = t;
                if (reaches(d)) return found;
            }
        // Every box that takes it at once.
        for (const QStringList& each : tries)
            for (const QString& t : each) {
                QStringList d = base;
                for (int i = 0; i < n; ++i)
                    if (tries[i].contains(t)) d[i] = t;
                if (reaches(d)) return found;
            }
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                for (const QString& ti : tries[i])
                    for (const QString& tj : tries[j]) {
                        QStringList d = base;
                        d[i] = ti;
                        d[j] = tj;
                        if (reaches(d)) return found;
                    }
        return {};
    }

    // Enters the texts and what the case chooses, presses, and gives the
    // answer shown (or why there is none) and the value the texts stand for.
    static QString runOnce(Form* f, const Case& c, const QStringList& texts, QRandomGenerator& g, X* expected,
                           QString* typed, bool byKeys = false) {
        messages().clear();
        if (const QString fault = enter(f, c, texts, g, expected, typed, byKeys); !fault.isEmpty()) return fault;

        auto* calc = qobject_cast<CalculatorForm*>(f);
        auto* conv = qobject_cast<ConversionForm*>(f);
        QLineEdit* answer = !c.answer.isEmpty() ? child<QLineEdit>(f, qPrintable(c.answer))
                            : calc              ? calc->answerBox
                                                : conv->answerBox;
        answer->clear();
        QPushButton* button = c.press.isEmpty() ? calc->cmdOk : child<QPushButton>(f, qPrintable(c.press));
        if (!button->isEnabled()) return QStringLiteral("<%1 disabled>").arg(button->objectName());
        button->click();
        settle();
        if (!messages().shown.isEmpty()) return QStringLiteral("<message: ") + messages().lastText() + u'>';
        return answer->text();
    }

    // The shape and places of the case's answer.
    static QPair<Shape, int> shapeOf(Form* f, const Case& c) {
        if (c.shape != Shape::Window) return {c.shape, c.decimals};
        if (auto* conv = qobject_cast<ConversionForm*>(f))
            return {Shape::Fixed, c.decimals >= 0 ? c.decimals : conv->design().answer.decimals};
        auto* calc = qobject_cast<CalculatorForm*>(f);
        const auto& d = calc->design();
        CalculatorForm::Format format = d.answer.format;
        if (calc->option() >= 0 && d.options.at(calc->option()).format) format = *d.options.at(calc->option()).format;
        switch (format) {
        case CalculatorForm::Format::Fixed: return {Shape::Fixed, d.answer.decimals};
        case CalculatorForm::Format::Scientific: return {Shape::Scientific, 0};
        case CalculatorForm::Format::Short: return {Shape::Short, 0};
        case CalculatorForm::Format::DefaultDouble: return {Shape::Double, 0};
        case CalculatorForm::Format::Integer: break;
        }
        return {Shape::Window, 0};
    }

    static Form* openFor(const Case& c) {
        Form* f = open(c.window);
        if (!f) return nullptr;
        if (auto* calc = qobject_cast<CalculatorForm*>(f); calc && c.option >= 0) calc->selectOption(c.option);
        if (c.prepare) c.prepare(f);
        settle();
        return f;
    }

private slots:
    void initTestCase() { initWindows(); }
    void cleanup() { reset(); }

    // Random problems: the window's answer is the exact answer rounded
    // once by the rule. Problems worked by hand are rows with their figures.
    void answersHoldTrueDigits_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("texts");  // empty: random draws
        QTest::addColumn<QString>("shown");
        const QList<Case> all = cases();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable((all[i].window + u' ' + all[i].tag).trimmed())) << i << QStringList() << QString();
        auto figure = [&all](const char* name, const char* window, const char* tag, const QStringList& texts,
                             const char* shown) {
            int i = 0;
            while (i < all.size() && !(all[i].window == QLatin1String(window) && all[i].tag == QLatin1String(tag))) ++i;
            QTest::newRow(name) << i << texts << QString::fromLatin1(shown);
        };
        // Coefficient, grams, weight of the reactant; of the product.
        figure("lime from 10 kg of limestone", "frmMass", "from the reactant",
               {"1", "10000", "100.086", "1", "", "56.077"}, "5,602.882");
        figure("oxygen to burn 1000 g of methane", "frmMass", "from the reactant",
               {"1", "1000", "16.043", "2", "", "31.998"}, "3,989.029");
        figure("iron from 1.0E+12 g of iron(III) oxide", "frmMass", "from the reactant",
               {"1", "1.0E+12", "159.69", "2", "", "55.845"}, "699,417,621,641.931");
        // 2,098,292,284,281.12495...: a double carried the sixteenth figure over the half.
        figure("iron from 3.0E+12 g of iron(III) oxide", "frmMass", "from the reactant",
               {"1", "3.0E+12", "159.687", "2", "", "55.845"}, "2,098,292,284,281.12");
        // Exact ties of moles times the standard weights of gold and manganese
        // (10300.27809089895, 1404.218987879025, 163.9030809183515), which long double missed.
        figure("52.29455 mol of gold", "fmrMoles", "moles to grams, weight typed", {"52.29455", "196.966569"},
               "10300.278090899");
        figure("7.129225 mol of gold", "fmrMoles", "moles to grams, weight typed", {"7.129225", "196.966569"},
               "1404.21898787903");
        figure("2.9834167 mol of manganese", "fmrMoles", "moles to grams, weight typed", {"2.9834167", "54.938045"},
               "163.903080918352");
        // One half-life halves 23456.7890123457 to the tie 11728.39450617285.
        figure("a half-life's tie", "frmHalfLife", "quantity", {"10", "23456.7890123457", "10"}, "11728.3945061729");
        figure("50.0 g of methane burnt", "frmMassEnergy", "", {"1", "50.0", "16.043", "-890.3"}, "-2,774.730");
        figure("1000 g of nitrogen to ammonia", "frmMassEnergy", "", {"1", "1000", "28.014", "-92.2"}, "-3,291.212");
        figure("Ksp of 3.5E-5 squared", "frmSolubilityConstants", "", {"3.5E-5", "1", "3.5E-5", "1"}, "1.23E-09");
        figure("Ksp of 4.5E-3 squared", "frmSolubilityConstants", "", {"4.5E-3", "2", "1", "1"}, "2.03E-05");
        figure("Ksp of 6.5E-5 squared", "frmSolubilityConstants", "", {"6.5E-5", "1", "6.5E-5", "1"}, "4.23E-09");
        figure("Kc of 0.450 squared over 0.100", "frmEquilibriumConstant", "",
               {"1", "0.100", "", "", "2", "0.450", "", ""}, "2.03E+00");
        figure("0.00049 mol in 4.0 L", "frmMolarity", "molarity", {"0.00049", "4.0"}, "1.23E-04");
        figure("0.0049 mol in 4.0 L", "frmMolarity", "molarity", {"0.0049", "4.0"}, "0.00123");
        figure("a sixteen-digit volume's tie", "frmVolumeVolume", "", {"123456789012346.5", "1", "1"},
               "123456789012347");
    }
    void answersHoldTrueDigits() {
        QFETCH(int, index);
        QFETCH(QStringList, texts);
        QFETCH(QString, shown);
        const QList<Case> all = cases();
        QVERIFY2(index < all.size(), "no such case");
        const Case& c = all.at(index);
        Form* f = openFor(c);
        QVERIFY2(f, qPrintable(c.window));
        const auto [shape, decimals] = shapeOf(f, c);
        QVERIFY2(shape != Shape::Window, "an answer shape the rule does not cover");
        QRandomGenerator g(seedOf(c.window + u' ' + c.tag));

        if (!texts.isEmpty()) {
            X v;
            QString typed;
            const QString answer = runOnce(f, c, texts, g, &v, &typed);
            QCOMPARE(expectedText(v, shape, decimals), shown);  // the rule gives the worked figure
            QCOMPARE(answer, shown);
            return;
        }
        int rows = 0;
        for (const Case& other : all) rows += other.window == c.window;
        const int draws = std::max(DrawsPerRow, DrawsPerWindow / rows);
        QStringList wrong;
        for (int n = 0; n < draws; ++n) {
            QStringList drawn;
            for (const Box& b : c.boxes) drawn << drawText(g, b);
            if (c.adjust) c.adjust(g, drawn);
            X v;
            QString typed;
            const QString answer = runOnce(f, c, drawn, g, &v, &typed);
            const QString expected = expectedText(v, shape, decimals);
            if (answer != expected) wrong << QStringLiteral("%1: shown \"%2\", true \"%3\"").arg(typed, answer, expected);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 draws:\n").arg(wrong.size()).arg(draws) +
                                             wrong.mid(0, 8).join(u'\n')));
    }

    // Fixed draws from each case's formula: the starting texts of its boxes,
    // then one box and then two changed to a tiny, a huge or a long-figured
    // text, until the exact answer is small, huge or cut. The window, typed
    // key by key, shows that answer rounded once by the rule.
    void edgeAnswers_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("edge");
        const QList<Case> all = cases();
        for (int i = 0; i < all.size(); ++i)
            for (Edge e : {Edge::Small, Edge::Huge, Edge::Cut})
                QTest::addRow("%s %s", qPrintable((all[i].window + u' ' + all[i].tag).trimmed()), edgeName(e))
                    << i << int(e);
    }
    void edgeAnswers() {
        QFETCH(int, index);
        QFETCH(int, edge);
        const Case c = cases().at(index);
        const Edge e = Edge(edge);
        const QString name = (c.window + u' ' + c.tag).trimmed() + u' ' + QLatin1String(edgeName(e));
        const QString reason = unreached().value(c.window + u' ' + QLatin1String(edgeName(e)), unreached().value(name));
        Form* f = openFor(c);
        QVERIFY2(f, qPrintable(c.window));
        const auto [shape, decimals] = shapeOf(f, c);
        QVERIFY2(shape != Shape::Window, "an answer shape the rule does not cover");
        if (e == Edge::Cut && shape == Shape::Scientific) QSKIP("always the scientific form");
        const quint32 seed = seedOf(name);
        const QStringList texts = edgeDraw(f, c, e, shape, decimals, seed);
        if (texts.isEmpty() && !reason.isEmpty()) QSKIP(qPrintable(reason));
        QVERIFY2(!texts.isEmpty(),
                 qPrintable(QStringLiteral("%1: no draw from its boxes gives a %2 answer: widen a box's range in "
                                           "cases(), or add {\"%1\", \"<why>\"} to unreached(), in "
                                           "tests/platform/tst_truedigits.cpp")
                                .arg(name, QLatin1String(edgeName(e)))));
        QVERIFY2(reason.isEmpty(), qPrintable(QStringLiteral("%1 is reached by %2: remove its reason from unreached() "
                                                             "in tests/platform/tst_truedigits.cpp")
                                                  .arg(name, texts.join(u' '))));
        reset();
        f = openFor(c);
        QRandomGenerator g(seed);
        X v;
        QString typed;
        const QString answer = runOnce(f, c, texts, g, &v, &typed, true);
        const QString expected = expectedText(v, shape, decimals);
        QVERIFY2(answer == expected,
                 qPrintable(QStringLiteral("%1: shown \"%2\", true \"%3\"").arg(typed, answer, expected)));
    }

    // A draw over every formula of the windows that compute in decimals:
    // typed texts of up to nine figures whose exact answer lies on a tie
    // where the answer rule rounds it (the 15th figure of 10300.27809089895),
    // where binary arithmetic may fall on either side (Volume - Volume's long
    // double did). A formula no draw brings to a tie (a quotient) is skipped.
    void exactTies_data() {
        QTest::addColumn<int>("index");
        const QList<Case> all = cases();
        for (int i = 0; i < all.size(); ++i) {
            const Case& c = all.at(i);
            if (c.choose || c.adjust) continue;
            QTest::newRow(qPrintable((c.window + u' ' + c.tag).trimmed())) << i;
        }
    }
    void exactTies() {
        QFETCH(int, index);
        const Case c = cases().at(index);
        Form* f = openFor(c);
        QVERIFY2(f, qPrintable(c.window));
        const auto [shape, decimals] = shapeOf(f, c);
        QRandomGenerator g(seedOf(c.window + u' ' + c.tag + QStringLiteral(" ties")));
        // Figures of a drawn text, at up to `Spread` powers of ten above the box's range.
        constexpr int Spread = 6, Attempts = 4000, TiesPerRow = 12;
        auto tieText = [&g](const Box& b) {
            if (b.kind != Kind::Decimal && b.kind != Kind::Signed) return drawText(g, b);
            // A negative value keeps to the box's range (a temperature above absolute zero).
            const bool negative = b.kind == Kind::Signed && g.bounded(2);
            const int sig = g.bounded(2) ? g.bounded(1, 10) : g.bounded(1, 17);
            const int lo = int(std::floor(std::log10(b.lo)));
            const int hi = int(std::floor(std::log10(b.hi))) + (negative ? -1 : Spread);
            const int e = g.bounded(lo, hi + 1);
            QString m = QString::number(g.bounded(1, 10));
            for (int k = 1; k < sig; ++k) m += QString::number(g.bounded(10));
            const int point = e + 1;
            const QString t = point <= 0 ? QStringLiteral("0.") + QString(-point, u'0') + m
                              : point >= sig ? m + QString(point - sig, u'0')
                                             : m.left(point) + u'.' + m.mid(point);
            return (negative ? QStringLiteral("-") : QString()) + t;
        };
        QList<QStringList> ties;
        for (int n = 0; n < Attempts && ties.size() < TiesPerRow; ++n) {
            QStringList drawn;
            Values v;
            for (const Box& b : c.boxes) {
                drawn << tieText(b);
                v << read(drawn.last());
            }
            if (onTie(c.formula(v), shape, decimals)) ties << drawn;
        }
        if (ties.isEmpty()) QSKIP("no draw of this formula lands on a tie");
        QStringList wrong;
        for (const QStringList& texts : std::as_const(ties)) {
            X v;
            QString typed;
            const QString answer = runOnce(f, c, texts, g, &v, &typed);
            const QString expected = expectedText(v, shape, decimals);
            if (answer != expected) wrong << QStringLiteral("%1: shown \"%2\", true \"%3\"").arg(typed, answer, expected);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 ties:\n").arg(wrong.size()).arg(ties.size()) +
                                             wrong.mid(0, 8).join(u'\n')));
    }

    // Every calculator and conversion window of the program's list has rows
    // in the table above, or a stated reason it has none.
    void everyWindowHasRows() {
        const QStringList windows = shapedWindows();
        settle();
        QSet<QString> covered;
        for (const Case& c : cases()) covered.insert(c.window);
        QStringList missing;
        for (const QString& w : windows)
            if (!covered.contains(w) && !withoutFormula().contains(w)) missing << w;
        QVERIFY2(missing.isEmpty(),
                 qPrintable(missing.join(QStringLiteral(", ")) +
                            QStringLiteral(" has no formula in tst_truedigits: add its cases (boxes, their ranges and "
                                           "the formula) to cases() in tests/platform/tst_truedigits.cpp, or the "
                                           "reason it has none to withoutFormula() there")));
        for (const QString& w : covered + QSet<QString>(withoutFormula().keyBegin(), withoutFormula().keyEnd()))
            QVERIFY2(windows.contains(w), qPrintable(w + QStringLiteral(" is not in the program's list")));
        for (const QString& w : withoutFormula().keys()) QVERIFY2(!covered.contains(w), qPrintable(w));
    }
};

QTEST_MAIN(tst_TrueDigits)
#include "tst_truedigits.moc"
