/*
 * Lays a 200 x 200 grid over the page area and derives the title and field area from it, snapping
 * lengths to whole grid steps. snapX and snapY share snapToGrid; snapX also caps the result at 200
 * steps.
 */
#include "geometry/PageGrid.h"

#include "geometry/Rounding.h"

#include <algorithm>

namespace fh {

namespace {

int snapToGrid(double x, double step)
{
    if (step <= 0.0)
        return 0;
    // With step 4, x 9 gives n = 2 and a result of 8, while x 1 gives n = 0 and is raised to one
    // step, 4.
    const int n = x == 0.0 ? 0 : roundHalfEven(x / step);
    int r = roundHalfEven(n * step);
    if (r <= 0)
        r = roundHalfEven(step);
    return r;
}

} // namespace

int PageGrid::snapX(double x) const
{
    if (gridStepX <= 0.0)
        return 0;
    // 200 steps is the page width, e.g. 1000 for step 5.
    return std::min(snapToGrid(x, gridStepX), roundHalfEven(200.0 * gridStepX));
}

int PageGrid::snapY(double y) const
{
    return snapToGrid(y, gridStepY);
}

PageGrid computePageGrid(int pageAreaWidth, int pageAreaHeight)
{
    PageGrid g;
    g.pageAreaWidth = pageAreaWidth;
    g.pageAreaHeight = pageAreaHeight;
    g.gridStepX = pageAreaWidth > 0 ? pageAreaWidth / 200.0 : 0.0;
    g.gridStepY = pageAreaHeight > 0 ? pageAreaHeight / 200.0 : 0.0;
    // The field area starts one step in from the left edge.
    g.fieldAreaLeft = roundHalfEven(g.gridStepX);
    g.titleTop = roundHalfEven(g.gridStepY);
    g.titleHeight = roundHalfEven(10.0 * g.gridStepY);
    g.descriptionHeight = roundHalfEven(9.0 * g.gridStepY);
    g.descriptionOffset = roundHalfEven(11.0 * g.gridStepY);
    g.fieldAreaWidth = g.snapX(pageAreaWidth - 2.0 * g.gridStepX);
    // The field area starts below the title plus four steps.
    g.fieldAreaTop = g.snapY(g.titleTop + g.titleHeight + 4.0 * g.gridStepY);
    // The bottom margin mirrors titleTop before the top is subtracted.
    g.fieldAreaHeight = g.snapY(g.snapY(pageAreaHeight - g.titleTop) - g.fieldAreaTop);
    return g;
}

} // namespace fh
