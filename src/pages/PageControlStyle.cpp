#include "pages/PageControlStyle.h"

#include <QFrame>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <QVarLengthArray>

#include <cmath>

namespace fh {

namespace {

// Larger looks are drawn directly: copying them gains little and crowds the cache.
constexpr qint64 kMaxCachedPixels = 640 * 480;

class KeyWriter
{
public:
    void add(quint32 value)
    {
        m_units.append(char16_t(value & 0xFFFFu));
        m_units.append(char16_t(value >> 16));
    }
    QString text() const
    {
        return QString(reinterpret_cast<const QChar *>(m_units.constData()), m_units.size());
    }

private:
    QVarLengthArray<char16_t, 200> m_units;
};

// Only a painter that copies a picture pixel for pixel may take it from the cache.
bool copiesPixelForPixel(const QPainter *painter, qreal &pixelRatio)
{
    if (painter->worldTransform().type() > QTransform::TxTranslate || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    pixelRatio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // At a fractional ratio the picture would not meet the pixel grid.
    return pixelRatio >= 1.0 && std::abs(pixelRatio - std::round(pixelRatio)) < 1e-6;
}

// The raster engine hands a copy or fill of more rows than this to its thread
// pool and waits for it, which costs more than the copy of a small picture.
constexpr int kRowsCopiedAtOnce = 64;

// Copies the part of the picture that lies in the area, a band of rows at a
// time, each under a rectangular clip: under a clip that is no rectangle the
// copy would take the slow path.
void copyInBands(QPainter *painter, const QPoint &topLeft, const QPixmap &picture,
                 const QRect &area, qreal pixelRatio)
{
    const int band = qMax(1, int(kRowsCopiedAtOnce / pixelRatio));
    for (int top = area.top(); top <= area.bottom(); top += band) {
        painter->save();
        painter->setClipRect(
            QRect(area.left(), top, area.width(), qMin(band, area.bottom() - top + 1)),
            Qt::IntersectClip);
        painter->drawPixmap(topLeft, picture);
        painter->restore();
    }
}

// Draws the look of the option through the picture cache. A border of a
// width other than zero copies only the four edges: the inside belongs to
// other widgets.
template <typename Option, typename Draw>
void drawCached(QPainter *painter, const char *element, const Option &option, Draw draw,
                int detail = 0, int border = 0)
{
    const QSize size = option.rect.size();
    qreal ratio = 1.0;
    const bool cacheable = size.isValid() && !size.isEmpty() &&
                           qint64(size.width()) * size.height() <= kMaxCachedPixels &&
                           copiesPixelForPixel(painter, ratio);
    const QString key = cacheable ? controlPictureKey(element, option, ratio, detail) : QString();
    if (key.isEmpty()) {
        draw(painter, &option);
        return;
    }
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(size * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        Option atOrigin(option);
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QPainter onPicture(&picture);
        draw(&onPicture, &atOrigin);
        onPicture.end();
        QPixmapCache::insert(key, picture);
    }
    const QRect r = option.rect;
    if (border <= 0 || 2 * border >= qMin(r.width(), r.height())) {
        copyInBands(painter, r.topLeft(), picture, r, ratio);
        return;
    }
    const QRect edges[] = {
        QRect(r.left(), r.top(), r.width(), border),
        QRect(r.left(), r.bottom() - border + 1, r.width(), border),
        QRect(r.left(), r.top() + border, border, r.height() - 2 * border),
        QRect(r.right() - border + 1, r.top() + border, border, r.height() - 2 * border)};
    for (const QRect &edge : edges)
        copyInBands(painter, r.topLeft(), picture, edge, ratio);
}

} // namespace

PageControlStyle::PageControlStyle() = default;

QString controlPictureKey(const char *element, const QStyleOption &option, qreal pixelRatio,
                          int detail)
{
    KeyWriter key;
    for (const char *c = element; *c; ++c)
        key.add(quint32(uchar(*c)));
    key.add(0);
    key.add(quint32(detail));
    key.add(quint32(option.rect.width()));
    key.add(quint32(option.rect.height()));
    key.add(quint32(std::lround(pixelRatio * 100)));
    key.add(quint32(option.state));
    key.add(quint32(option.direction));
    key.add(quint32(option.type));
    key.add(quint32(option.version));
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush &brush = option.palette.brush(group, QPalette::ColorRole(role));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                return {};
            key.add(brush.color().rgba());
        }
    }
    if (const auto *complex = qstyleoption_cast<const QStyleOptionComplex *>(&option)) {
        key.add(quint32(complex->subControls));
        key.add(quint32(complex->activeSubControls));
    }
    if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(&option)) {
        for (const int value :
             {slider->minimum, slider->maximum, slider->sliderPosition, slider->sliderValue,
              slider->singleStep, slider->pageStep, int(slider->orientation),
              int(slider->upsideDown), int(slider->tickPosition), slider->tickInterval,
              int(slider->notchTarget), int(slider->dialWrapping)})
            key.add(quint32(value));
    }
    if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(&option)) {
        key.add(quint32(frame->lineWidth));
        key.add(quint32(frame->midLineWidth));
        key.add(quint32(frame->features));
        key.add(quint32(frame->frameShape));
    }
    return key.text();
}

void PageControlStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                     QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element != PE_PanelLineEdit || !frame) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    drawCached(painter, "line edit panel", *frame, [&](QPainter *p, const QStyleOption *o) {
        QProxyStyle::drawPrimitive(element, o, p, widget);
    });
}

void PageControlStyle::drawControl(ControlElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    const auto *frameWidget = qobject_cast<const QFrame *>(widget);
    if (element != CE_ShapedFrame || !frame || !frameWidget) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // A plain box takes the colour of the widget's foreground role.
    drawCached(
        painter, "shaped frame", *frame,
        [&](QPainter *p, const QStyleOption *o) {
            QProxyStyle::drawControl(element, o, p, widget);
        },
        int(widget->foregroundRole()), frameWidget->frameWidth());
}

void PageControlStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                          QPainter *painter, const QWidget *widget) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !slider) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    drawCached(painter, "scroll bar", *slider, [&](QPainter *p, const QStyleOption *o) {
        QProxyStyle::drawComplexControl(control, qstyleoption_cast<const QStyleOptionComplex *>(o),
                                        p, widget);
    });
}

} // namespace fh
