/*
 * Defines the energy formulas. Results are wrapped in Num::checked, and the half-life formulas
 * guard their division and logarithm by throwing RuntimeFault.
 */
#include "EnergyFormulas.h"

#include "platform/NumberText.h"

namespace Energy {

Real enthalpyChange(const Real& productH, const Real& productCoefficient, const Real& reactantCoefficient,
                    const Real& reactantH) {
    return Num::checked(productH * productCoefficient - reactantCoefficient * reactantH);
}

Real entropyChange(const Real& products, const Real& reactants) { return Num::checked(products - reactants); }

Real gibbsFreeEnergy(const Real& dH, const Real& kelvin, const Real& dS) {
    // Dividing by 1000 turns dS from J/K into kJ/K: dH -100, T 298 and dS 50 give -100 - 14.9 =
    // -114.9.
    return Num::checked(dH - kelvin * dS / 1000);
}

Real faradayGrams(const Real& coulombs, const Real& electrons, const Real& molecularWeight) {
    return Num::checked(Num::div(coulombs / Faraday, electrons) * molecularWeight);
}

Real faradayMoles(const Real& amps, const Real& minutes, const Real& electrons) {
    return Num::div(Num::checked(amps * minutes * 60 / Faraday), electrons);
}

Real changeOfStateEnergy(const Real& grams, const Real& molecularWeight, const Real& kJPerMole) {
    return Num::checked(Num::div(grams, molecularWeight) * kJPerMole);
}

Real halfLifeTime(const Real& halfLife, const Real& initial, const Real& final) {
    // A zero final is rejected before dividing, and a ratio that is not positive has no logarithm.
    // With halfLife 5, initial 80 and final 10, the ratio is 8 and log 8 / log 2 = 3, so the time
    // is 15.
    if (final.isZero()) throw RuntimeFault(RuntimeFault::DivisionByZero);
    const Real ratio = initial / final;
    if (!(ratio > 0)) throw RuntimeFault(RuntimeFault::InvalidCall);
    return Num::checked(halfLife * (Num::log(ratio) / Num::log(Real(2))));
}

Real halfLifeQuantity(const Real& halfLife, const Real& initial, const Real& time) {
    if (halfLife.isZero()) throw RuntimeFault(RuntimeFault::DivisionByZero);
    // halfLife 10, initial 100 and time 20 give 0.5 ^ 2 = 0.25, so 25 remains.
    return Num::zeroBelowRange(Num::checked(initial * Num::pow(Real("0.5"), time / halfLife)));
}

}  // namespace Energy
