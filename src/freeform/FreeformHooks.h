#pragma once

#include <QRect>
#include <QString>

#include <functional>

namespace fh {

// What the freeform editor needs from the window above it. Unset hooks take
// the default noted beside each.
struct FreeformHooks
{
    // The rectangle the window layout gives a control by name: pnlFreeform in
    // the panel's parent, its controls in the panel. Default: (100, 100, 100, 100).
    std::function<QRect(const QString &name)> controlRectangle;
    // freezeWindowSize / unfreezeWindowSize. Default: nothing.
    std::function<void()> freezeWindowSize;
    std::function<void()> unfreezeWindowSize;
    // Ends a running search. Default: the search state becomes idle.
    std::function<void()> stopSearch;
    // Enables or disables the splitter ImageSlider. Default: nothing.
    std::function<void(bool enabled)> setSplitterEnabled;
};

} // namespace fh
