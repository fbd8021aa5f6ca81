/*
 * Converts between the window rectangle and its saved form, in which the size is stored as
 * ten-thousandths of the primary screen. On restore it pulls back a window lying off the desktop
 * and caps the category column at a quarter of the width.
 */
#include "app/WindowGeometry.h"

#include "geometry/Rounding.h"

namespace fh {

RestoredGeometry restoreWindowGeometry(const SavedGeometry &saved, const QSize &primaryScreen,
                                       const QRect &desktop, const QRect &nearestMonitor)
{
    RestoredGeometry result;
    int left = saved.left;
    int top = saved.top;
    // For example, a 1920-wide primary screen and zoomHorizontal 5000 give a width of 960.
    const int width = roundHalfEven(double(primaryScreen.width()) * saved.zoomHorizontal / 10000.0);
    const int height = roundHalfEven(double(primaryScreen.height()) * saved.zoomVertical / 10000.0);

    // QRect::right() is one less than left + width; the desktop edges are exclusive here.
    const int desktopRight = desktop.x() + desktop.width();
    const int desktopBottom = desktop.y() + desktop.height();
    // The window counts as lost when fewer than 40 pixels remain left of the desktop's right end,
    // or fewer than 10 reach past its left end. A window saved at full width goes to the monitor's
    // edge, any other 20 pixels in.
    if (left > desktopRight - 40 || left + width < desktop.x() + 10) {
        left = nearestMonitor.x() + (saved.zoomHorizontal == 10000 ? 0 : 20);
        result.leftCorrected = true;
    }
    if (top > desktopBottom - 40 || top + height < desktop.y() + 10) {
        top = nearestMonitor.y() + (saved.zoomVertical == 10000 ? 0 : 20);
        result.topCorrected = true;
    }
    result.rect = QRect(left, top, width, height);
    // With width 960 the column is capped at 240, so a saved 300 becomes 240 and the minimum width
    // becomes 540.
    result.categoriesWidth = qMin(saved.categoriesWidth, width / 4);
    result.minimumWidth = result.categoriesWidth + 300;
    return result;
}

SavedGeometry storeWindowGeometry(const QRect &window, const QSize &primaryScreen)
{
    SavedGeometry saved;
    saved.left = window.x();
    saved.top = window.y();
    if (primaryScreen.width() > 0)
        saved.zoomHorizontal = window.width() * 10000 / primaryScreen.width();
    if (primaryScreen.height() > 0)
        saved.zoomVertical = window.height() * 10000 / primaryScreen.height();
    return saved;
}

} // namespace fh
