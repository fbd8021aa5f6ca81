/*
 * Paints all of the application's pictures in code from one small palette: the logo and a
 * stay-on-top variant with a pin, icons built from them at several sizes, the welcome and about
 * backgrounds, and a round start button in three looks. The pixmap logo and its SVG text both come
 * from one set of shapes computed for a given size, so the two forms show the same picture. Every
 * shape scales with the size it is given, and the fixed fractions place each part.
 */
#include "app/Artwork.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

namespace fh::artwork {

namespace {

// The five palette colours used by every picture in this file.
const QColor kHarbour(0x1d, 0x3f, 0x5e);
const QColor kSea(0x2e, 0x8b, 0x8a);
const QColor kFoam(0xe8, 0xf3, 0xf1);
const QColor kPaper(0xfb, 0xf7, 0xee);
const QColor kSun(0xf2, 0xb1, 0x34);

// A new QPixmap holds undefined pixels, so pictures that do not cover their whole area start from
// a transparent fill.
QPixmap transparentPixmap(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Gentle waves along the bottom of a picture.
void paintWaves(QPainter &painter, const QRectF &area, int count, qreal opacity)
{
    // Wave i sits 8% + 7% x i of the height above the bottom; for a 396 px picture that is 364.3
    // for the first wave and 336.6 for the second. Each wave is filled down to the bottom edge, so
    // higher waves overlay lower ones. Colours alternate between sea and harbour, and the alpha is
    // divided by i + 1.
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
            // Crest directions alternate along a wave, and the parity of i shifts the pattern, so
            // neighbouring waves run out of phase.
            const qreal sign = ((c + i) % 2 == 0) ? -1 : 1;
            // The control point lies one amplitude off the baseline, and a quadratic curve reaches
            // only half that, so the visible crest is 1.25% of the height.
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

namespace {

// The logo's shapes at a given size, shared by the painted and the SVG form so
// both show the same picture.
struct LogoShapes
{
    QRectF box;
    qreal cornerRadius = 0;
    QLinearGradient sky;
    QPainterPath leftPage;
    QPainterPath rightPage;
    QPainterPath wave;
    qreal waveWidth = 0;
};

const QColor kRightPage = kPaper.darker(108);

// At size 256 the box spans 10.24 to 245.76 (width 235.52) with a corner radius of 56.32; the
// pages run from y 62.05 to 175.10 and reach 80.08 to each side of the spine.
LogoShapes logoShapes(qreal size)
{
    LogoShapes shapes;
    const QRectF box(size * 0.04, size * 0.04, size * 0.92, size * 0.92);
    shapes.box = box;
    shapes.cornerRadius = size * 0.22;
    shapes.sky = QLinearGradient(box.topLeft(), box.bottomLeft());
    shapes.sky.setColorAt(0, kSea.lighter(125));
    shapes.sky.setColorAt(1, kHarbour);

    // An open folio: two pages meeting at a spine.
    const qreal top = box.top() + box.height() * 0.22;
    const qreal bottom = box.top() + box.height() * 0.70;
    const qreal mid = box.center().x();
    const qreal half = box.width() * 0.34;
    // side is -1 for the left page and +1 for the right. Each page starts just below the top at
    // the spine, bows upward to its outer edge, drops straight down, and curves back to the spine
    // just below the bottom.
    const auto page = [&](qreal side) {
        QPainterPath path;
        path.moveTo(mid, top + size * 0.05);
        path.quadTo(mid + side * half * 0.5, top - size * 0.02, mid + side * half,
                    top + size * 0.03);
        path.lineTo(mid + side * half, bottom);
        path.quadTo(mid + side * half * 0.5, bottom - size * 0.05, mid, bottom + size * 0.02);
        path.closeSubpath();
        return path;
    };
    shapes.leftPage = page(-1);
    shapes.rightPage = page(1);

    // A single wave beneath: the harbour.
    shapes.waveWidth = qMax(1.0, size * 0.05);
    // An S-shaped stroke from 20% to 80% of the box width, rising in its first half and dipping in
    // its second.
    const qreal waveY = box.top() + box.height() * 0.83;
    shapes.wave.moveTo(box.left() + box.width() * 0.2, waveY);
    shapes.wave.quadTo(box.left() + box.width() * 0.35, waveY - size * 0.06, box.center().x(),
                       waveY);
    shapes.wave.quadTo(box.left() + box.width() * 0.65, waveY + size * 0.06,
                       box.right() - box.width() * 0.2, waveY);
    return shapes;
}

// QString::number ignores the locale, so the SVG always gets a dot as decimal separator, with
// three decimals.
QString svgNumber(qreal value)
{
    return QString::number(value, 'f', 3);
}

// QPainterPath keeps a quadTo as a cubic: a CurveTo element followed by two CurveToData elements,
// so "C" plus the next two bare points forms a complete cubic segment. closeSubpath shows up as an
// ordinary line back to the start, and an SVG fill closes the shape by itself.
QString svgPathData(const QPainterPath &path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QString point = svgNumber(element.x) + QLatin1Char(' ') + svgNumber(element.y);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            parts << QStringLiteral("M ") + point;
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L ") + point;
            break;
        case QPainterPath::CurveToElement:
            parts << QStringLiteral("C ") + point;
            break;
        case QPainterPath::CurveToDataElement:
            parts << point;
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

// The filled shapes are drawn with no pen; the wave is then stroked with no brush, because a brush
// would fill the open wave curve as a shape.
QPixmap logo(int size)
{
    QPixmap pixmap = transparentPixmap(QSize(size, size));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const LogoShapes shapes = logoShapes(size);

    painter.setPen(Qt::NoPen);
    painter.setBrush(shapes.sky);
    painter.drawRoundedRect(shapes.box, shapes.cornerRadius, shapes.cornerRadius);
    painter.setBrush(kPaper);
    painter.drawPath(shapes.leftPage);
    painter.setBrush(kRightPage);
    painter.drawPath(shapes.rightPage);

    painter.setPen(QPen(kFoam, shapes.waveWidth, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shapes.wave);
    return pixmap;
}

QByteArray logoSvg()
{
    // Built at 256 px with userSpaceOnUse, so the gradient's absolute start and end points from
    // QLinearGradient carry over unchanged; colours are written as #rrggbb by QColor::name.
    constexpr int kSize = 256;
    const LogoShapes shapes = logoShapes(kSize);
    const QGradientStops stops = shapes.sky.stops();
    QString svg;
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n")
               .arg(kSize);
    svg += QStringLiteral("<defs><linearGradient id=\"sky\" gradientUnits=\"userSpaceOnUse\" "
                          "x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\">")
               .arg(svgNumber(shapes.sky.start().x()), svgNumber(shapes.sky.start().y()),
                    svgNumber(shapes.sky.finalStop().x()), svgNumber(shapes.sky.finalStop().y()));
    for (const QGradientStop &stop : stops)
        svg += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\"/>")
                   .arg(svgNumber(stop.first), stop.second.name());
    svg += QStringLiteral("</linearGradient></defs>\n");
    svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                          "fill=\"url(#sky)\"/>\n")
               .arg(svgNumber(shapes.box.x()), svgNumber(shapes.box.y()),
                    svgNumber(shapes.box.width()), svgNumber(shapes.box.height()),
                    svgNumber(shapes.cornerRadius));
    svg += QStringLiteral("<path d=\"%1\" fill=\"%2\"/>\n")
               .arg(svgPathData(shapes.leftPage), kPaper.name());
    svg += QStringLiteral("<path d=\"%1\" fill=\"%2\"/>\n")
               .arg(svgPathData(shapes.rightPage), kRightPage.name());
    svg += QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" "
                          "stroke-linecap=\"round\"/>\n")
               .arg(svgPathData(shapes.wave), kFoam.name(), svgNumber(shapes.waveWidth));
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

// At size 32 the pin has radius 6.4 and centre (24.32, 7.68), leaving a 4% margin from the
// top-right corner. Both pen widths have a 1 px minimum.
QPixmap stayOnTopLogo(int size)
{
    QPixmap pixmap = logo(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A sun-coloured pin in the top-right corner: the window stays on top.
    const qreal r = size * 0.2;
    const QPointF centre(size - r - size * 0.04, r + size * 0.04);
    painter.setPen(QPen(kHarbour, qMax(1.0, size / 32.0)));
    painter.setBrush(kSun);
    painter.drawEllipse(centre, r, r);
    painter.setPen(QPen(kHarbour, qMax(1.0, size / 20.0), Qt::SolidLine, Qt::RoundCap));
    // A shaft and two strokes meeting at its top end draw an upward arrow inside the sun-coloured
    // circle.
    painter.drawLine(centre + QPointF(0, -r * 0.5), centre + QPointF(0, r * 0.5));
    painter.drawLine(centre + QPointF(-r * 0.4, -r * 0.1), centre + QPointF(0, -r * 0.5));
    painter.drawLine(centre + QPointF(r * 0.4, -r * 0.1), centre + QPointF(0, -r * 0.5));
    return pixmap;
}

namespace {

// Supplies seven fixed sizes, from which QIcon picks the nearest one when it is drawn.
QIcon iconOf(QPixmap (*picture)(int))
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(picture(size));
    return icon;
}

} // namespace

QIcon windowIcon()
{
    return iconOf(logo);
}

QIcon stayOnTopWindowIcon()
{
    return iconOf(stayOnTopLogo);
}

// The gradient covers the whole pixmap, so no transparent fill is needed. The two pages swap the
// gradient's end colours; only the first page gets the glow, which fades to full transparency at
// its rim, and it also has three stronger waves against the second page's two fainter ones. The
// logo is 1/8 of the height, at least 24 px, and sits at (24, 20).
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
    // A third of the width, centred: for the 360 px about box that is 120 px at x = 120.
    const int logoSize = size.width() / 3;
    painter.drawPixmap((size.width() - logoSize) / 2, 24, logo(logoSize));
    return pixmap;
}

QPixmap startButton(int diameter, ButtonLook look)
{
    QPixmap pixmap = transparentPixmap(QSize(diameter, diameter));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The circle is inset by 1.5 px so that the 1.5 px outline stays inside the pixmap.
    const QRectF circle(1.5, 1.5, diameter - 3.0, diameter - 3.0);
    // Hover lightens the sea colour and Pressed switches to the darker harbour colour; any other
    // look keeps plain sea. The radial highlight is shifted up and to the left by 15% of the
    // diameter.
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
    // A triangle pointing right, from 30% to 70% of the height, in paper colour with no outline.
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
