#pragma once

#include <cmath>

namespace fh {

// Nearest integer, halves to the even neighbour (the default rounding mode).
inline int roundHalfEven(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

} // namespace fh
