#pragma once
// Formulas of the energy calculators, apart from their windows. Faults
// (division by zero, overflow, no logarithm) are thrown as RuntimeFault.
#include "platform/Real.h"

namespace Energy {

using Num::Real;

// Faraday constant used by the electrolysis window, coulombs per mole of electrons.
inline constexpr int Faraday = 96500;

// Enthalpy change of a reaction, kJ: product enthalpy times its coefficient
// less reactant coefficient times reactant enthalpy.
Real enthalpyChange(const Real& productH, const Real& productCoefficient, const Real& reactantCoefficient,
                    const Real& reactantH);
// Entropy change: sum for the products less sum for the reactants, J/K.
Real entropyChange(const Real& products, const Real& reactants);
// Gibbs free energy, kJ: dH (kJ) - T (K) * dS (J/K) / 1000.
Real gibbsFreeEnergy(const Real& dH, const Real& kelvin, const Real& dS);

// Grams deposited by a charge: C / 96500 / z * M.
Real faradayGrams(const Real& coulombs, const Real& electrons, const Real& molecularWeight);
// Moles released by a current over a time: A * min * 60 / 96500 / z.
Real faradayMoles(const Real& amps, const Real& minutes, const Real& electrons);

// Energy to melt or boil a mass, kJ: mass / MW * heat of change (kJ/mol).
Real changeOfStateEnergy(const Real& grams, const Real& molecularWeight, const Real& kJPerMole);

// Time for a quantity to decay from initial to final: halfLife * log2(initial / final).
Real halfLifeTime(const Real& halfLife, const Real& initial, const Real& final);
// Quantity left after a time: initial * (1/2) ^ (time / halfLife).
Real halfLifeQuantity(const Real& halfLife, const Real& initial, const Real& time);

}  // namespace Energy
