/*
 * Paints the colour faces of the category buttons and caches them as pixmaps per face and look. A
 * face is a vertical gradient built around the face's centre colour inside a border-coloured
 * frame. Hover lightens the centre, pressed darkens it and turns the gradient over, and current
 * thickens and darkens the frame. The cache holds faces for one button size and pixel ratio, and
 * is emptied whenever either changes.
 */
#include "ui/column/CategoryPictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>

namespace fh {

namespace {

struct FaceColors
{
    QRgb border;
    QRgb centre;
};

constexpr std::array<FaceColors, kCategoryFaceCount> kFaces = {{
    {qRgb(166, 206, 255), qRgb(218, 235, 255)},
    {qRgb(195, 103, 0), qRgb(254, 199, 124)},
    {qRgb(195, 2, 0), qRgb(254, 131, 124)},
    {qRgb(15, 175, 43), qRgb(132, 239, 156)},
    {qRgb(8, 73, 186), qRgb(128, 173, 250)},
    {qRgb(195, 171, 0), qRgb(254, 244, 124)},
    {qRgb(195, 103, 0), qRgb(254, 199, 124)},
    {qRgb(97, 97, 97), qRgb(189, 189, 189)},
    {qRgb(133, 27, 195), qRgb(213, 138, 250)},
    {qRgb(1, 196, 178), qRgb(124, 236, 235)},
}};

const FaceColors &colorsOf(int face)
{
    // An index outside the table is clamped to its first or last entry.
    return kFaces[static_cast<size_t>(std::clamp(face, 0, kCategoryFaceCount - 1))];
}

// a moved towards b by t (0..1).
QColor blend(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

} // namespace

QColor categoryFaceBorder(int face)
{
    return QColor(colorsOf(face).border);
}

QColor categoryFaceCentre(int face)
{
    return QColor(colorsOf(face).centre);
}

int categoryFaceIndex(CategoryColor color)
{
    const int code = static_cast<int>(color);
    // Code 0 gives face 0 and every code c from 1 up gives face c + 1, so code 2 gives face 3.
    // Codes out of range give face 0.
    return code >= 1 && code < kCategoryColorCount ? code + 1 : 0;
}

QImage paintCategoryFace(int face, const QSize &size, CategoryFaceLook look, qreal devicePixelRatio)
{
    // The image is sized in device pixels. A 100x25 button at ratio 1.5 gives 150x38, and the
    // image is never smaller than 1x1.
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    // A button narrower or lower than 2 px stays transparent.
    if (size.width() < 2 || size.height() < 2)
        return image;

    const QColor white(Qt::white);
    QColor border = categoryFaceBorder(face);
    QColor centre = categoryFaceCentre(face);
    // Hover moves the centre a quarter of the way to white; pressed moves it a quarter of the way
    // to the border colour.
    if (look == CategoryFaceLook::Hover)
        centre = blend(centre, white, 0.25);
    else if (look == CategoryFaceLook::Pressed)
        centre = blend(centre, border, 0.25);
    const QColor edge = blend(centre, white, 0.6);
    const QColor shade = blend(centre, border, 0.3);

    QPainter painter(&image);
    const QRectF inner(1, 1, size.width() - 2, size.height() - 2);
    QLinearGradient gradient(inner.topLeft(), inner.bottomLeft());
    const bool sunken = look == CategoryFaceLook::Pressed;
    // The pressed look swaps the light and dark ends of the gradient, so the face looks sunken.
    gradient.setColorAt(0.0, sunken ? shade : edge);
    gradient.setColorAt(0.5, centre);
    gradient.setColorAt(1.0, sunken ? edge : shade);
    painter.fillRect(inner, gradient);

    painter.setRenderHint(QPainter::Antialiasing, false);
    // Only the current look gets a thick frame, at least 2 px thick: 25 px high gives max(2, 1) =
    // 2, and 42 px high gives 3.
    const int frame = look == CategoryFaceLook::Current ? std::max(2, size.height() / 14) : 1;
    if (look == CategoryFaceLook::Current)
        border = border.darker(120);
    // Each pass draws one rectangle 1 px further in. The loop stops before the rectangles would
    // cross the middle of a very low button.
    for (int i = 0; i < frame && 2 * i < size.height() - 1; ++i) {
        painter.setPen(QPen(border, 0));
        painter.drawRect(QRect(i, i, size.width() - 1 - 2 * i, size.height() - 1 - 2 * i));
    }
    return image;
}

void CategoryPictures::setButtonSize(const QSize &size, qreal devicePixelRatio)
{
    // The same size and ratio keep the cache as it is.
    if (size == m_size && devicePixelRatio == m_ratio)
        return;
    m_size = size;
    m_ratio = devicePixelRatio;
    m_cache.clear();
}

QPixmap CategoryPictures::face(int face, CategoryFaceLook look)
{
    // The key is face times 8 plus the look, so face 3 with look 2 gives 26. Keys stay distinct
    // while every look value is below 8.
    const int key = face * 8 + static_cast<int>(look);
    auto it = m_cache.constFind(key);
    if (it != m_cache.constEnd())
        return *it;
    const QPixmap pixmap = QPixmap::fromImage(paintCategoryFace(face, m_size, look, m_ratio));
    m_cache.insert(key, pixmap);
    return pixmap;
}

} // namespace fh
