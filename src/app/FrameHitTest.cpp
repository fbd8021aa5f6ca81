/*
 * Sorts a point of a frameless window into the client area or the resize band along its edges and
 * corners, and picks the matching cursor. frameHitTest returns Qt::Edges flags, and cursorForEdges
 * turns them into a cursor shape.
 */
#include "app/FrameHitTest.h"

namespace fh {

namespace {
constexpr int kBand = 10;
}

Qt::Edges frameHitTest(int x, int y, int width, int height)
{
    // The bands include their limit. With width 400, x from 0 to 10 is left (11 columns) and x
    // from 390 to 399 is right (10 columns). In a window narrower than 21 pixels, a point can be
    // both left and right, and then the left tests win.
    const bool left = x <= kBand;
    const bool right = x >= width - kBand;
    const bool top = y <= kBand;
    const bool bottom = y >= height - kBand;
    // Corners win over edges, in the order bottom-left, bottom-right, top-left, top-right.
    if (left && bottom)
        return Qt::LeftEdge | Qt::BottomEdge;
    if (right && bottom)
        return Qt::RightEdge | Qt::BottomEdge;
    if (left && top)
        return Qt::LeftEdge | Qt::TopEdge;
    if (right && top)
        return Qt::RightEdge | Qt::TopEdge;
    if (left)
        return Qt::LeftEdge;
    if (right)
        return Qt::RightEdge;
    if (top)
        return Qt::TopEdge;
    if (bottom)
        return Qt::BottomEdge;
    return {};
}

// Compares whole flag sets. A set that frameHitTest never returns, such as LeftEdge|RightEdge, and
// the empty set both fall through to the arrow cursor.
Qt::CursorShape cursorForEdges(Qt::Edges edges)
{
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        return Qt::SizeFDiagCursor;
    if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        return Qt::SizeBDiagCursor;
    if (edges == Qt::LeftEdge || edges == Qt::RightEdge)
        return Qt::SizeHorCursor;
    if (edges == Qt::TopEdge || edges == Qt::BottomEdge)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

} // namespace fh
