/*
 * Converts pixel values and rectangles to and from ten-thousandths of a reference length: the
 * notebook width for x and width, its height for y and height. The rectangle versions share one
 * template that gets the scalar conversion as a callable.
 */
#include "geometry/CoordinatesLibrary.h"

#include "geometry/Rounding.h"

#include <algorithm>

namespace fh {

int toRelative(int x, int reference, bool clamp)
{
    // Zero maps to zero before any other check, even when reference is 0.
    if (x == 0)
        return 0;
    if (clamp && x < 1)
        return 0;
    if (clamp && x > reference)
        return kRelativeUnits;
    if (reference == 0)
        return 0;
    // For example, x 200 with reference 800 gives 0.25 * 10000 = 2500.
    return roundHalfEven(static_cast<double>(x) / reference * kRelativeUnits);
}

int toPixels(int value, int reference, bool clamp)
{
    if (value == 0)
        return 0;
    if (clamp && value < 1)
        return 0;
    if (clamp && value > kRelativeUnits)
        return reference;
    // For example, value 2500 with reference 800 gives 10000 / 2500 = 4 and 800 / 4 = 200.
    return roundHalfEven(reference / (static_cast<double>(kRelativeUnits) / value));
}

namespace {

// Both directions: convert each value, raise the size to a twentieth of the
// notebook, and with clamp cut the rectangle at the limits.
template <typename Convert>
QRect convertRect(const QRect &r, int nw, int nh, bool clamp, int limitX, int limitY,
                  Convert convert)
{
    const int left = convert(r.left(), nw);
    const int top = convert(r.top(), nh);
    // The floor is roundHalfEven(nw / 20.0) in the units of the result, e.g. 40 for nw 800.
    int width = std::max(convert(r.width(), nw), roundHalfEven(nw / 20.0));
    int height = std::max(convert(r.height(), nh), roundHalfEven(nh / 20.0));
    if (clamp) {
        // Cut from the converted left, so left + width stays at or below limitX.
        width = std::min(width, limitX - left);
        height = std::min(height, limitY - top);
    }
    return QRect(left, top, width, height);
}

} // namespace

QRect toRelativeRect(const QRect &p, int nw, int nh, bool clamp)
{
    return convertRect(p, nw, nh, clamp, kRelativeUnits, kRelativeUnits,
                       [clamp](int x, int ref) { return toRelative(x, ref, clamp); });
}

QRect toPixelRect(const QRect &r, int nw, int nh, bool clamp)
{
    return convertRect(r, nw, nh, clamp, nw, nh,
                       [clamp](int v, int ref) { return toPixels(v, ref, clamp); });
}

} // namespace fh
