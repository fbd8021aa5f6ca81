/*
 * Converts pixel values and rectangles to and from shares of a reference length in kRelativeUnits:
 * the notebook width for x and width, its height for y and height. The clamp flag keeps results
 * within the reference and rectangles within its right and bottom edges.
 */
#include "pages/CoordinatesLibrary.h"

#include "pages/Rounding.h"

#include <algorithm>

namespace fh {

int toRelative(int x, int reference, bool clamp)
{
    // Zero maps to zero even when reference is 0.
    if (x == 0)
        return 0;
    if (clamp && x < 1)
        return 0;
    if (clamp && x > reference)
        return kRelativeUnits;
    if (reference == 0)
        return 0;
    // An x that is a quarter of reference gives a quarter of kRelativeUnits.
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
    // A value that is a quarter of kRelativeUnits gives a quarter of reference, rounded.
    return roundHalfEven(reference / (static_cast<double>(kRelativeUnits) / value));
}

QRect toRelativeRect(const QRect &p, int nw, int nh, bool clamp)
{
    int left = toRelative(p.left(), nw, clamp);
    int top = toRelative(p.top(), nh, clamp);
    // The size floor is roundHalfEven(nw / 20.0) and roundHalfEven(nh / 20.0), applied before
    // clamping.
    int width = std::max(toRelative(p.width(), nw, clamp), roundHalfEven(nw / 20.0));
    int height = std::max(toRelative(p.height(), nh, clamp), roundHalfEven(nh / 20.0));
    if (clamp) {
        // Clamping cuts the size so left + width stays within kRelativeUnits.
        width = std::min(width, kRelativeUnits - left);
        height = std::min(height, kRelativeUnits - top);
    }
    return QRect(left, top, width, height);
}

QRect toPixelRect(const QRect &r, int nw, int nh, bool clamp)
{
    int left = toPixels(r.left(), nw, clamp);
    int top = toPixels(r.top(), nh, clamp);
    int width = std::max(toPixels(r.width(), nw, clamp), roundHalfEven(nw / 20.0));
    int height = std::max(toPixels(r.height(), nh, clamp), roundHalfEven(nh / 20.0));
    if (clamp) {
        // Clamping keeps the rectangle inside the notebook.
        width = std::min(width, nw - left);
        height = std::min(height, nh - top);
    }
    return QRect(left, top, width, height);
}

} // namespace fh
