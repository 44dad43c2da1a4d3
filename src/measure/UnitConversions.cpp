/*
 * Converts quantities between units as decimal Real values: temperature scales, time steps, mass
 * to weight, metric prefixes and English-to-metric pairs. Constants are parsed from decimal
 * strings, and most conversion results pass through Num::checked before they are returned.
 * MetricPrefix positions are counted from 1. An EnglishMetric pair is its index in Pairs, which is
 * also the case label in toMetric and toEnglish.
 */
#include "UnitConversions.h"

#include "platform/NumberText.h"

#include <cstdlib>

using Num::Real;

namespace Temperature {

namespace {
// A function-local static builds the constant once, on first call; absoluteZero and the four
// Kelvin branches of convert share it.
const Real& kelvinOffset() {
    static const Real k("273.15");
    return k;
}
}  // namespace

// Gives the lowest temperature on each scale, for example -273.15 for Celsius and -459.67 for
// Fahrenheit; the final return covers a value outside the three cases.
Real absoluteZero(Scale s) {
    switch (s) {
    case Scale::Celsius: return -kelvinOffset();
    case Scale::Fahrenheit: return -Real("459.67");
    case Scale::Kelvin: return 0;
    }
    return 0;
}

Real convert(Scale from, Scale to, const Real& t) {
    using S = Scale;
    // Divided last: only a division by 9 leaves a repeating decimal.
    Real u = t;
    // For example, 100 Celsius to Fahrenheit is 100*9=900, /5=180, +32=212. Fahrenheit to Kelvin
    // passes through Celsius: 212 gives 180*5=900, /9=100, +273.15=373.15. When from equals to, u
    // stays t.
    if (from == S::Celsius && to == S::Fahrenheit) u = t * 9 / 5 + 32;
    else if (from == S::Fahrenheit && to == S::Celsius) u = (t - 32) * 5 / 9;
    else if (from == S::Celsius && to == S::Kelvin) u = t + kelvinOffset();
    else if (from == S::Kelvin && to == S::Celsius) u = t - kelvinOffset();
    else if (from == S::Fahrenheit && to == S::Kelvin) u = (t - 32) * 5 / 9 + kelvinOffset();
    else if (from == S::Kelvin && to == S::Fahrenheit) u = (t - kelvinOffset()) * 9 / 5 + 32;
    return Num::checked(u);
}

}  // namespace Temperature

namespace TimeUnits {

// Years count as 365.25 days, so 2 years gives 730.5 days. Steps with the same factor share a
// case. An unknown step returns v unchanged and unchecked.
Real convert(Step step, const Real& v) {
    static const Real year("365.25");
    switch (step) {
    case YearsToDays: return Num::checked(v * year);
    case DaysToHours: return Num::checked(v * 24);
    case HoursToMinutes:
    case MinutesToSeconds: return Num::checked(v * 60);
    case SecondsToMinutes:
    case MinutesToHours: return Num::checked(v / 60);
    case HoursToDays: return Num::checked(v / 24);
    case DaysToYears: return Num::checked(v / year);
    }
    return v;
}

// Names the target unit of each step, so it matches the result of convert; an unknown step gives
// an empty string.
QString unit(Step step) {
    switch (step) {
    case YearsToDays:
    case HoursToDays: return QStringLiteral("days");
    case DaysToHours:
    case MinutesToHours: return QStringLiteral("hours");
    case HoursToMinutes:
    case SecondsToMinutes: return QStringLiteral("minutes");
    case MinutesToSeconds: return QStringLiteral("seconds");
    case DaysToYears: return QStringLiteral("years");
    }
    return QString();
}

}  // namespace TimeUnits

namespace MassWeight {
// With 9.81, 10 kg gives 98.1 N. newtonsToKilograms divides by the same value, so it undoes the
// product.
const Real& gravity() {
    static const Real g("9.81");
    return g;
}
Real kilogramsToNewtons(const Real& kg) { return Num::checked(kg * gravity()); }
Real newtonsToKilograms(const Real& n) { return Num::checked(n / gravity()); }
}  // namespace MassWeight

namespace MetricPrefix {

// Position runs from 1 to Positions. Position 3 is the bare unit, with exponent 0.
int exponent(int position) {
    static constexpr int exponents[Positions] = {3, 1, 0, -1, -2, -3};
    return exponents[position - 1];
}

QString unitName(Category c, int position) {
    static const char* const prefixes[Positions] = {"Kilo", "Deka", "", "Deci", "Centi", "Milli"};
    static const char* const units[] = {"gram", "meter", "liter"};
    // Position 1 with gram gives "Kilogram". Position 3 adds no prefix, so the upper-casing turns
    // "meter" into "Meter". c indexes the unit table directly, in the order gram, meter, liter.
    QString name = QLatin1String(prefixes[position - 1]) + QLatin1String(units[c]);
    name[0] = name.at(0).toUpper();
    return name;
}

QString categoryName(Category c) {
    static const char* const names[] = {"Mass", "Distance", "Volume"};
    return QLatin1String(names[c]);
}

namespace {
// Any n of zero or less gives 1. Exponents span 3 to -3, so the largest use is 10^6.
qint64 powerOfTen(int n) {
    qint64 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}
}  // namespace

Real convert(const Real& x, int from, int to) {
    const int d = exponent(from) - exponent(to);
    // Kilo (1) to Milli (6) gives d=3-(-3)=6, so x is multiplied by 1000000. Going back divides by
    // the same integer power.
    return Num::checked(d > 0 ? x * powerOfTen(d) : d < 0 ? x / powerOfTen(-d) : x);
}

// From 1 to 3 gives " * 1000", and equal exponents give an empty suffix. Volume from Deci (4) to
// Centi or Milli gives " *10" or " *100".
QString workSuffix(Category c, int from, int to) {
    const int d = exponent(from) - exponent(to);
    if (d == 0) return QString();
    const QString power = QString::number(powerOfTen(std::abs(d)));
    // Two of the volume steps are written without the blank.
    if (c == Volume && from == 4 && (to == 5 || to == 6)) return QStringLiteral(" *") + power;
    return (d > 0 ? QStringLiteral(" * ") : QStringLiteral(" / ")) + power;
}

}  // namespace MetricPrefix

namespace EnglishMetric {

const std::array<Pair, Count> Pairs = {{
    {"cmdPToK", "Pound - Kilograms", "kilograms", "pounds", 3},
    {"cmdPToG", "Pounds - Grams", "gram(s)", "pound(s)", 6},
    {"cmdOToK", "Ounces - Kilograms", "kilograms", "ounces", 3},
    {"cmdOToG", "Ounces - Grams", "grams", "ounces", 3},
    {"cmdFToM", "Feet - Meters", "meters", "feet", 3},
    {"cmdFToC", "Feet - Centimeters", "centimeters", "feet", 3},
    {"cmdIToM", "Inches - Meters", "meter(s)", "inch(es)", 3},
    {"cmdIToC", "Inches - Centimeters", "centimeter(s)", "inch(es)", 3},
    {"cmdLToG", "Gallons - Liters", "liters", "gallons", 3},
    {"cmdLToOunces", "Ounces - Liters", "liters", "ounces", 3},
    {"cmdMToG", "Gallons - Milliliters", "milliliters", "gallons", 6},
    {"cmdMToO", "Ounces - Milliliters", "milliliters", "ounces", 3},
}};

// Each direction carries its own rounded factor.
Real toMetric(int pair, const Real& v) {
    // Two pounds gives 2*0.454=0.908 kilograms. A pair outside 0 to 11 returns v unchanged and
    // unchecked.
    switch (pair) {
    case 0: return Num::checked(v * Real("0.454"));
    case 1: return Num::checked(v * 454);
    case 2: return Num::checked(v * Real("28.3") / 1000);
    case 3: return Num::checked(v * Real("28.3"));
    case 4: return Num::checked(v / Real("3.281"));
    case 5: return Num::checked(v * Real("30.5"));
    case 6: return Num::checked(v / Real("39.37"));
    case 7: return Num::checked(v * Real("2.54"));
    case 8: return Num::checked(v / Real("0.264"));
    case 9: return Num::checked(v / Real("33.81"));
    case 10: return Num::checked(v / Real("0.000264"));
    case 11: return Num::checked(v / Real("0.0338"));
    }
    return v;
}

// Not every factor is the inverse of its counterpart in toMetric. Ounces to kilograms multiplies
// by 0.0283, but the way back divides by 0.02837, so a round trip need not return its input.
Real toEnglish(int pair, const Real& v) {
    switch (pair) {
    case 0: return Num::checked(v / 454 * 1000);
    case 1: return Num::checked(v / 454);
    case 2: return Num::checked(v / Real("0.02837"));
    case 3: return Num::checked(v / Real("28.3"));
    case 4: return Num::checked(v * Real("3.281"));
    case 5: return Num::checked(v / Real("30.5"));
    case 6: return Num::checked(v * Real("39.37"));
    case 7: return Num::checked(v / Real("2.54"));
    case 8: return Num::checked(v * Real("0.264"));
    case 9: return Num::checked(v / Real("0.02958"));
    case 10: return Num::checked(v / Real("3785.41"));
    case 11: return Num::checked(v * Real("0.0338"));  // the inverse of the other direction's factor
    }
    return v;
}

}  // namespace EnglishMetric
