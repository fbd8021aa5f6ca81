#pragma once

namespace fh {

// What the layout reactions lay out: the window's controls from the
// settings, the pages, and the window's smallest width. The main window
// implements it.
class LayoutTarget
{
public:
    virtual ~LayoutTarget() = default;

    // Accepts a running rename of a page or category before the sizes change.
    virtual void finishRenames() = 0;
    // Settings into the metrics, the controls placed, the fonts.
    virtual void relayoutWindow() = 0;
    virtual void relayAllPages() = 0;
    // Only the shown page again, with its stored design.
    virtual void relayCurrentPage() = 0;
    virtual void setMinimumWindowWidth(int width) = 0;
};

} // namespace fh
