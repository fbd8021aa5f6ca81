#pragma once

#include <QIcon>
#include <QSize>

#include <functional>

class QPainter;

namespace fh {

// An icon of the given size in points, painted once for each common pixel
// ratio (1, 1.5, 2, 3) so that it stays sharp at every scale factor. paint
// draws into the size in points; the painter is scaled for the ratio.
QIcon iconAtEveryPixelRatio(const QSize &size, const std::function<void(QPainter &)> &paint);

} // namespace fh
