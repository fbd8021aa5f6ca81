#pragma once

#include <QRect>
#include <QSize>

namespace fh {

// The window geometry restored from the settings, with the correction that
// brings back a window saved on a monitor that is no longer there.
struct RestoredGeometry
{
    QRect rect;
    bool leftCorrected = false;
    bool topCorrected = false;
    int categoriesWidth = 0;
    int minimumWidth = 0;
};

struct SavedGeometry
{
    int left = 0;
    int top = 0;
    int zoomHorizontal = 0; // ten-thousandths of the primary screen
    int zoomVertical = 0;
    int categoriesWidth = 0;
};

// `nearestMonitor` is the monitor nearest to the saved rectangle.
RestoredGeometry restoreWindowGeometry(const SavedGeometry &saved, const QSize &primaryScreen,
                                       const QRect &desktop, const QRect &nearestMonitor);

// The inverse, taken at exit and on maximize/restore (integer division).
SavedGeometry storeWindowGeometry(const QRect &window, const QSize &primaryScreen);

} // namespace fh
