#pragma once

namespace fh {

// The 200 x 200 grid over the page area and the placement values derived from
// it. Pure numbers: the page designs and the freeform editor work in this grid.
struct PageGrid
{
    int pageAreaWidth = 0;
    int pageAreaHeight = 0;
    double gridStepX = 0.0;
    double gridStepY = 0.0;
    int fieldAreaLeft = 0;
    int titleTop = 0;
    int titleHeight = 0;
    int descriptionHeight = 0;
    // Top of a text field minus top of its description line.
    int descriptionOffset = 0;
    int fieldAreaWidth = 0;
    int fieldAreaTop = 0;
    int fieldAreaHeight = 0;

    // A snapped length is never below one grid step; a horizontal one never
    // exceeds the page width. Both give 0 on a grid of no extent.
    int snapX(double x) const;
    int snapY(double y) const;
};

PageGrid computePageGrid(int pageAreaWidth, int pageAreaHeight);

} // namespace fh
