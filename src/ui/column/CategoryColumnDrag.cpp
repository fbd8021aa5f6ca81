/*
 * The arithmetic of a category button drag, in client coordinates: midlines of buttons, the target
 * place of a drop, the test that tells a move from a click, and the clamping of a moved button
 * inside the column.
 */
#include "ui/column/CategoryColumnDrag.h"

#include "geometry/Rounding.h"

#include <algorithm>

namespace fh {

int categoryButtonMidline(const QRect &button)
{
    // For example, top 100 and height 25 give 100 + 12 = 112, since 12.5 rounds half to even.
    return button.top() + roundHalfEven(button.height() / 2.0);
}

int categoryDropTarget(const QList<int> &midlines, int mid, int dragged)
{
    const int k = static_cast<int>(
        std::count_if(midlines.begin(), midlines.end(), [mid](int line) { return line < mid; }));
    // The dragged button's own midline is counted when it lies above mid. For example, with
    // dragged 3: k = 5 gives target 5, and k = 1 gives target 2.
    return k < dragged ? k + 1 : k;
}

bool categoryDropIsMove(const QRect &button, int selectedButtonLeft, int startTop)
{
    return qAbs(button.left() - selectedButtonLeft) < button.width() &&
           qAbs(button.top() - startTop) > button.height();
}

QRect dragCategoryButton(const QRect &button, int dx, int dy, const QSize &client, int columnWidth)
{
    QRect moved = button;
    const int minLeft = client.width() - columnWidth - 30;
    const int maxRight = client.width() - 10;
    const int newLeft = button.left() + dx;
    // The horizontal step is taken only when it stays strictly inside the band. The two checks
    // after it pull the button back inside from either side.
    if (newLeft > minLeft && newLeft + button.width() < maxRight)
        moved.moveLeft(newLeft);
    if (moved.left() < minLeft)
        moved.moveLeft(minLeft);
    if (moved.left() + moved.width() > maxRight)
        moved.moveLeft(maxRight - moved.width());

    const int newTop = button.top() + dy;
    // The vertical step follows the same rule, with a 10 px margin at the top and the bottom of
    // the client area.
    if (newTop > 10 && newTop + button.height() < client.height() - 10)
        moved.moveTop(newTop);
    if (moved.top() < 10)
        moved.moveTop(10);
    if (moved.top() + moved.height() > client.height() - 10)
        moved.moveTop(client.height() - 10 - moved.height());
    return moved;
}

} // namespace fh
