#include "app/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace fh::artwork {

namespace {

const QColor kHarbour(0x1d, 0x3f, 0x5e);
const QColor kSea(0x2e, 0x8b, 0x8a);
const QColor kFoam(0xe8, 0xf3, 0xf1);
const QColor kPaper(0xfb, 0xf7, 0xee);
const QColor kSun(0xf2, 0xb1, 0x34);

QPixmap transparentPixmap(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Gentle waves along the bottom of a picture.
void paintWaves(QPainter &painter, const QRectF &area, int count, qreal opacity)
{
    for (int i = 0; i < count; ++i) {
        const qreal baseline = area.bottom() - area.height() * (0.08 + 0.07 * i);
        const qreal amplitude = area.height() * 0.025;
        QPainterPath wave;
        wave.moveTo(area.left(), area.bottom());
        wave.lineTo(area.left(), baseline);
        const int crests = 4;
        const qreal step = area.width() / crests;
        for (int c = 0; c < crests; ++c) {
            const qreal x = area.left() + c * step;
            const qreal sign = ((c + i) % 2 == 0) ? -1 : 1;
            wave.quadTo(x + step / 2, baseline + sign * amplitude, x + step, baseline);
        }
        wave.lineTo(area.right(), area.bottom());
        wave.closeSubpath();
        QColor color = i % 2 == 0 ? kSea : kHarbour;
        color.setAlphaF(opacity / (i + 1));
        painter.fillPath(wave, color);
    }
}

} // namespace

QPixmap logo(int size)
{
    QPixmap pixmap = transparentPixmap(QSize(size, size));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(size * 0.04, size * 0.04, size * 0.92, size * 0.92);

    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0, kSea.lighter(125));
    sky.setColorAt(1, kHarbour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawRoundedRect(box, size * 0.22, size * 0.22);

    // An open folio: two pages meeting at a spine.
    const qreal top = box.top() + box.height() * 0.22;
    const qreal bottom = box.top() + box.height() * 0.70;
    const qreal mid = box.center().x();
    const qreal half = box.width() * 0.34;
    QPainterPath left;
    left.moveTo(mid, top + size * 0.05);
    left.quadTo(mid - half * 0.5, top - size * 0.02, mid - half, top + size * 0.03);
    left.lineTo(mid - half, bottom);
    left.quadTo(mid - half * 0.5, bottom - size * 0.05, mid, bottom + size * 0.02);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(mid, top + size * 0.05);
    right.quadTo(mid + half * 0.5, top - size * 0.02, mid + half, top + size * 0.03);
    right.lineTo(mid + half, bottom);
    right.quadTo(mid + half * 0.5, bottom - size * 0.05, mid, bottom + size * 0.02);
    right.closeSubpath();
    painter.setBrush(kPaper);
    painter.drawPath(left);
    painter.setBrush(kPaper.darker(108));
    painter.drawPath(right);

    // A single wave beneath: the harbour.
    QPen wavePen(kFoam, qMax(1.0, size * 0.05), Qt::SolidLine, Qt::RoundCap);
    painter.setPen(wavePen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath wave;
    const qreal waveY = box.top() + box.height() * 0.83;
    wave.moveTo(box.left() + box.width() * 0.2, waveY);
    wave.quadTo(box.left() + box.width() * 0.35, waveY - size * 0.06, box.center().x(), waveY);
    wave.quadTo(box.left() + box.width() * 0.65, waveY + size * 0.06,
                box.right() - box.width() * 0.2, waveY);
    painter.drawPath(wave);
    return pixmap;
}

QPixmap welcomeBackground(const QSize &size, bool secondPage)
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, secondPage ? kFoam : kPaper);
    gradient.setColorAt(1, secondPage ? kPaper : kFoam);
    painter.fillRect(pixmap.rect(), gradient);
    if (!secondPage) {
        QRadialGradient sun(QPointF(size.width() * 0.82, size.height() * 0.22),
                            size.height() * 0.16);
        sun.setColorAt(0, kSun);
        sun.setColorAt(1, QColor(kSun.red(), kSun.green(), kSun.blue(), 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(sun);
        painter.drawEllipse(sun.center(), sun.radius(), sun.radius());
    }
    paintWaves(painter, QRectF(pixmap.rect()), secondPage ? 2 : 3, secondPage ? 0.35 : 0.7);
    const int logoSize = qMax(24, size.height() / 8);
    painter.drawPixmap(24, 20, logo(logoSize));
    return pixmap;
}

QPixmap aboutBackground(const QSize &size)
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, kPaper);
    gradient.setColorAt(1, kFoam);
    painter.fillRect(pixmap.rect(), gradient);
    paintWaves(painter, QRectF(pixmap.rect()), 2, 0.5);
    const int logoSize = size.width() / 3;
    painter.drawPixmap((size.width() - logoSize) / 2, 24, logo(logoSize));
    return pixmap;
}

QPixmap startButton(int diameter, ButtonLook look)
{
    QPixmap pixmap = transparentPixmap(QSize(diameter, diameter));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(1.5, 1.5, diameter - 3.0, diameter - 3.0);
    QColor base = look == ButtonLook::Hover ? kSea.lighter(115) : kSea;
    if (look == ButtonLook::Pressed)
        base = kHarbour;
    QRadialGradient shade(circle.center() - QPointF(diameter * 0.15, diameter * 0.15),
                          diameter * 0.7);
    shade.setColorAt(0, base.lighter(130));
    shade.setColorAt(1, base);
    painter.setBrush(shade);
    painter.setPen(QPen(kHarbour, 1.5));
    painter.drawEllipse(circle);
    // A forward arrow.
    const qreal s = diameter;
    QPainterPath arrow;
    arrow.moveTo(s * 0.40, s * 0.30);
    arrow.lineTo(s * 0.70, s * 0.50);
    arrow.lineTo(s * 0.40, s * 0.70);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPaper);
    painter.drawPath(arrow);
    return pixmap;
}

} // namespace fh::artwork
