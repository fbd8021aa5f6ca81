#pragma once

#include <Qt>

namespace fh {

// Where a point of the window lies for the frame: inside, or on the 10-pixel
// resize band along an edge or in a corner. Edges are Qt::Edges flags; none
// means the client area.
Qt::Edges frameHitTest(int x, int y, int width, int height);

// The cursor that matches a resize band.
Qt::CursorShape cursorForEdges(Qt::Edges edges);

} // namespace fh
