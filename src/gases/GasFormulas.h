#pragma once
// The gas-law formulas the gas calculators evaluate, in decimal arithmetic
// (Num::Real). Each step is checked: a zero divisor is a DivisionByZero fault,
// a value beyond the double range an Overflow (RuntimeFault, for the window's
// error trap).
#include "platform/Constants.h"
#include "platform/Real.h"

namespace GasFormulas {

using Num::Real;

// Litres per mole of a gas at STP (platform/Constants.h: Faraday's window reads it too).
using Constants::molarVolume;
// Gas constant in L·kPa/(mol·K).
const Real& rKilopascal();
// Gas constant in L·atm/(mol·K), as the ideal gas, molecular mass and gas
// density windows show it (".0821") and compute with it.
const Real& rAtmosphere();
inline constexpr const char* RAtmosphereText = ".0821";

// The two-state laws (Boyle, Charles, Gay-Lussac): a × (b ÷ c), b divided by c first.
Real scaled(const Real& a, const Real& b, const Real& c);

// PV = nRT solved for one quantity; R in L·atm/(mol·K).
// R × (n × T) ÷ d: the pressure (d the volume) or the volume (d the pressure).
Real nrtOver(const Real& r, const Real& n, const Real& t, const Real& d);
// (P × V) ÷ (R × T): the moles.
Real moles(const Real& r, const Real& p, const Real& v, const Real& t);
// (P × V) ÷ (n × R): the kelvin temperature.
Real temperature(const Real& r, const Real& p, const Real& v, const Real& n);

// Molar mass m ÷ ((V × P) ÷ (T × R)), in g/mol.
Real molarMass(const Real& m, const Real& p, const Real& v, const Real& t, const Real& r);
// Density (MW × P) ÷ (T × R), in g/L.
Real density(const Real& mw, const Real& p, const Real& t, const Real& r);

// Molar volume at STP: grams from litres, moles and litres from grams.
Real massOfVolume(const Real& mw, const Real& litres);
Real molesOfMass(const Real& mw, const Real& grams);
Real volumeOfMass(const Real& mw, const Real& grams);

// Litres of gas at STP from grams of reactant: m ÷ MW × product ÷ reactant × 22.4.
Real gasVolume(const Real& grams, const Real& mw, const Real& product, const Real& reactant);
// Grams of reactant from a gas volume at P (kPa) and T (K):
// P × V ÷ (8.314 × T) × reactant ÷ product × MW.
Real reactantMass(const Real& kpa, const Real& litres, const Real& kelvin, const Real& product,
                  const Real& reactant, const Real& mw);

// Volume of the needed gas: (needed ÷ given) × V.
Real volumeRatio(const Real& litres, const Real& given, const Real& needed);

}  // namespace GasFormulas
