#pragma once

#include <QRect>

namespace fh {

// Relative coordinates are ten-thousandths of the notebook's width (left,
// width) or height (top, height), so a freeform page scales with the window.
inline constexpr int kRelativeUnits = 10000;

int toRelative(int x, int reference, bool clamp);
int toPixels(int value, int reference, bool clamp);

// Width and height are raised to at least a twentieth of the notebook; with
// clamp the rectangle is cut at the notebook's right and bottom edges.
QRect toRelativeRect(const QRect &pixels, int notebookWidth, int notebookHeight, bool clamp);
QRect toPixelRect(const QRect &relative, int notebookWidth, int notebookHeight, bool clamp);

} // namespace fh
