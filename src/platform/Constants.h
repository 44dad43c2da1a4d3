#pragma once
// Constants more than one subject's formulas compute with.

namespace Constants {

// Litres per mole of a gas at STP.
constexpr double MolarVolume = 22.4;

}  // namespace Constants
