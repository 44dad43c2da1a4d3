#pragma once
// Constants more than one subject's formulas compute with.
#include "platform/Real.h"

namespace Constants {

// Litres per mole of a gas at STP.
inline const Num::Real& molarVolume() {
    static const Num::Real v("22.4");
    return v;
}
// The same as a double, for a window that does not compute in Real yet.
constexpr double MolarVolume = 22.4;

}  // namespace Constants
