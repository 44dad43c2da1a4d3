// Feeds arbitrary bytes to the formula scan and the formatting mask, and
// checks what a successful scan promises.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>

#include "formulas/FormulaScan.h"
#include "fuzz_symbols.h"

namespace {

// Built once on first call. The weight is raised by 2.25 before each emplace, so H gets 3.258, He
// 5.508 and so on, and no two symbols share a weight. Xe is then overwritten with 0.
const std::unordered_map<std::string, Num::Real>& elements() {
    static const auto m = [] {
        std::unordered_map<std::string, Num::Real> e;
        Num::Real w("1.008");
        for (const char* s : Symbols) e.emplace(s, w += Num::Real("2.25"));
        e["Xe"] = 0;  // a stored weight of 0 must not upset anything
        return e;
    }();
    return m;
}

// Keys are the text between a group's parentheses, so "Fe(CN)6" is matched only when typed as
// "(Fe(CN)6)". Its inner "(CN)" is weighed from its atoms.
const std::unordered_map<std::string, Num::Real>& groups() {
    static const std::unordered_map<std::string, Num::Real> g = {
        {"OH", Num::Real("17.007")}, {"NO3", Num::Real("62.004")},  {"SO4", Num::Real("96.056")},
        {"NH3", Num::Real("17.031")}, {"NH4", Num::Real("18.039")}, {"Fe(CN)6", Num::Real("211.95")}};
    return g;
}

void check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto element = [](std::string_view s) -> std::optional<Num::Real> {
        // The maps are keyed by std::string, so each lookup copies the view.
        auto it = elements().find(std::string(s));
        if (it == elements().end()) return std::nullopt;
        return it->second;
    };
    const auto group = [](std::string_view s) -> std::optional<Num::Real> {
        auto it = groups().find(std::string(s));
        if (it == groups().end()) return std::nullopt;
        return it->second;
    };

    const FormulaScan::Result r = FormulaScan::weigh(text, element, group);
    const std::string message = r.message();
    // A result without a fault must have an empty message, and every fault must have a non-empty
    // one.
    check(r.ok() == message.empty());
    if (r.ok()) {
        check(r.weight.isFinite() && r.weight >= 0 && r.weight <= FormulaScan::weightLimit());
        check(r.coefficient >= 1 && r.coefficient <= FormulaScan::CountLimit);
        Num::Real sum;
        for (const Num::Real& t : r.terms) sum += t;
        // The terms must add up to the weight exactly.
        check(sum == r.weight);  // decimal sums of decimals are exact
        check(!r.elements.empty());
        for (const auto& e : r.elements) check(e.atoms >= 1 && e.mass().isFinite());
        if (r.hasHydrate) check(r.hydrateWeight <= r.weight);
    } else {
        // Checking position first keeps size - position from wrapping around below zero.
        check(r.position <= size && r.length <= size - r.position);
        // A failed scan must carry no partial weight or terms.
        check(r.weight == 0 && r.terms.empty());
    }

    // The mask is built for every input, scannable or not, and must give one offset per byte.
    const auto mask = FormulaScan::mask(text);
    check(mask.size() == size);
    return 0;
}
