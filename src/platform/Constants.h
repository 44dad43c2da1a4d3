#pragma once
// Constants more than one subject's formulas compute with.
#include "platform/Real.h"

namespace Constants {

// Litres per mole of a gas at STP.
inline const Num::Real& molarVolume() {
    static const Num::Real v("22.4");
    return v;
}

}  // namespace Constants
