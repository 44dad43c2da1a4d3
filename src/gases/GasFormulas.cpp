/*
 * Evaluates each gas-law formula as a chain of decimal steps, with every product going through
 * Num::checked and every quotient through Num::div, so the first step that fails raises the fault.
 * The gas constants are function-local statics, built from their text once, on the first call.
 */
#include "GasFormulas.h"

#include "platform/NumberText.h"

namespace GasFormulas {

const Real& rKilopascal() {
    static const Real r("8.314");
    return r;
}
const Real& rAtmosphere() {
    static const Real r(RAtmosphereText);
    return r;
}

namespace {
// Every product in this file goes through here, so a product out of range faults at the step where
// it happens.
Real mul(const Real& a, const Real& b) { return Num::checked(a * b); }
}  // namespace

// With a = 760, b = 2 and c = 4: 2 ÷ 4 = 0.5, then × 760 gives 380.
Real scaled(const Real& a, const Real& b, const Real& c) { return mul(Num::div(b, c), a); }

Real nrtOver(const Real& r, const Real& n, const Real& t, const Real& d) { return Num::div(mul(r, mul(n, t)), d); }

Real moles(const Real& r, const Real& p, const Real& v, const Real& t) { return Num::div(mul(p, v), mul(r, t)); }

Real temperature(const Real& r, const Real& p, const Real& v, const Real& n) {
    return Num::div(mul(p, v), mul(n, r));
}

Real molarMass(const Real& m, const Real& p, const Real& v, const Real& t, const Real& r) {
    return Num::div(m, Num::div(mul(v, p), mul(t, r)));
}

Real density(const Real& mw, const Real& p, const Real& t, const Real& r) { return Num::div(mul(mw, p), mul(t, r)); }

Real massOfVolume(const Real& mw, const Real& litres) { return Num::div(mul(litres, mw), molarVolume()); }

Real molesOfMass(const Real& mw, const Real& grams) { return Num::div(grams, mw); }

Real volumeOfMass(const Real& mw, const Real& grams) { return mul(Num::div(grams, mw), molarVolume()); }

Real gasVolume(const Real& grams, const Real& mw, const Real& product, const Real& reactant) {
    return mul(Num::div(mul(Num::div(grams, mw), product), reactant), molarVolume());
}

Real reactantMass(const Real& kpa, const Real& litres, const Real& kelvin, const Real& product,
                  const Real& reactant, const Real& mw) {
    // The gas moles use the kPa constant, then the reaction's mole ratio turns them into reactant
    // moles before MW turns those into grams.
    const Real gasMoles = Num::div(mul(kpa, litres), mul(rKilopascal(), kelvin));
    return mul(Num::div(mul(gasMoles, reactant), product), mw);
}

Real volumeRatio(const Real& litres, const Real& given, const Real& needed) {
    return mul(Num::div(needed, given), litres);
}

}  // namespace GasFormulas
