#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace fh {

// The arithmetic of dragging a category button, in the window's client
// coordinates. Pure numbers.

// Middle of a button: its top plus half its height, halves to even.
int categoryButtonMidline(const QRect &button);

// The place a dragged category goes to: k is the number of midlines (taken
// when the drag started) above mid; the target is k + 1 above the dragged
// category b and k from it downwards.
int categoryDropTarget(const QList<int> &midlines, int mid, int dragged);

// A drop counts as a move when the button stays less than its width from
// the current category's column position and left its start by more than
// its height.
bool categoryDropIsMove(const QRect &button, int selectedButtonLeft, int startTop);

// The button moved by (dx, dy) within the column: its left between the
// column's left edge (client width - column width - 30) and its right edge
// at the client width - 10; its top and bottom 10 px inside the client area.
QRect dragCategoryButton(const QRect &button, int dx, int dy, const QSize &client, int columnWidth);

} // namespace fh
