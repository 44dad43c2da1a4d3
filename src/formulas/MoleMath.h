#pragma once
// The arithmetic of the mole windows: converting an amount of an element
// between moles, grams and atoms, averaging isotope masses, and the heat that
// goes with a mass of a substance. Faults (text that is no number, overflow,
// division by zero) are thrown as RuntimeFault.
#include <QList>
#include <QString>

#include "platform/Real.h"

namespace MoleMath {

// Particles in a mole, as the windows write it (6.023E+23).
const Num::Real& avogadro();

enum class Unit { Moles, Grams, Atoms };
QString unitName(Unit u);  // "Moles", "Grams", "Atoms"

struct Conversion {
    QString answer;  // moles with three decimals, grams in the general form, atoms in scientific form
    QString work;
    QString unit;
};
// The amount and the atomic weight as typed.
Conversion convert(Unit from, Unit to, const QString& amount, const QString& weight);

struct Isotope {
    Num::Real weight;
    Num::Real occurrence;
};
struct Average {
    Num::Real mass;
    QString work;
    bool percentages = false;  // the occurrences were read as percentages
};
// Occurrences summing to more than 1.5 are percentages and count a hundredth.
Average averageMass(const QList<Isotope>& isotopes);

struct Heat {
    Num::Real energy;
    QString work;
};
// grams / molecular weight * kJ / coefficient, left to right.
Heat heatEnergy(const Num::Real& coefficient, const Num::Real& grams, const Num::Real& molecularWeight,
                const Num::Real& kilojoules);

}  // namespace MoleMath
