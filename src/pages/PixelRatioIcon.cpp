/*
 * Builds one icon from four pixmaps, each painted by the same callback at device pixel ratios 1,
 * 1.5, 2 and 3.
 */
#include "pages/PixelRatioIcon.h"

#include <QPainter>
#include <QPixmap>

namespace fh {

QIcon iconAtEveryPixelRatio(const QSize &size, const std::function<void(QPainter &)> &paint)
{
    QIcon icon;
    for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        QPixmap pixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        // Cleared first, so areas the callback leaves unpainted stay see-through.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace fh
