/*
 * Draws the sixteen tool-button pictures of the freeform panel once and hands them out by tool and
 * state. lookOf picks the colours and the glyph offset for a state, and drawPicture paints the
 * rounded gradient background, shifts the painter by that offset and calls the one glyph routine
 * for the tool. The glyph routines share drawField for their framed text boxes.
 * ImageListFreeformIcons fills a function-local static array on its first call, indexed tool times
 * four plus state, and freeformToolPicture only reads from that array, so no picture is repainted
 * later.
 */
#include "freeform/FreeformPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace fh {

namespace {

// The colours of one button state; shift moves only the glyphs, diagonally, by that many pixels.
struct Look
{
    QColor top, bottom, border, glyph, accent;
    int shift;
};

// Hot and Pressed take the tool's accent made 15 percent lighter or darker, Disabled drops the
// accent for a grey so every tool looks alike, and Normal falls out of the switch to the plain
// colours below.
Look lookOf(ToolPicture state, const QColor &accent)
{
    switch (state) {
    case ToolPicture::Hot:
        return {QColor(0xFF, 0xFF, 0xFF), QColor(0xDC, 0xEB, 0xFA), QColor(0x3C, 0x7F, 0xC4),
                QColor(0x24, 0x3A, 0x52), accent.lighter(115),      0};
    case ToolPicture::Pressed:
        return {QColor(0xB9, 0xD1, 0xEA), QColor(0xD6, 0xE4, 0xF2), QColor(0x2A, 0x5E, 0x96),
                QColor(0x1A, 0x2B, 0x3D), accent.darker(115),       1};
    case ToolPicture::Disabled:
        return {QColor(0xF2, 0xF2, 0xF0), QColor(0xE6, 0xE6, 0xE3), QColor(0xB8, 0xB8, 0xB4),
                QColor(0xB0, 0xB0, 0xAC), QColor(0xC4, 0xC4, 0xC0), 0};
    case ToolPicture::Normal:
        break;
    }
    return {QColor(0xFB, 0xFB, 0xF9),
            QColor(0xE4, 0xE9, 0xEE),
            QColor(0x8A, 0x99, 0xA8),
            QColor(0x33, 0x44, 0x55),
            accent,
            0};
}

// A text field as the glyphs show it: a framed box with a few text lines.
void drawField(QPainter &p, const QRectF &r, const Look &look, bool lines = true)
{
    p.setPen(QPen(look.glyph, 1.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 2, 2);
    if (!lines)
        return;
    p.setPen(QPen(look.glyph.lighter(160), 1.2));
    // Text lines start seven pixels below the top, every five pixels, and stop four above the
    // bottom: for the 28-high box at top 11 the bottom is 39, so lines fall at 18, 23, 28 and 33.
    for (qreal y = r.top() + 7; y < r.bottom() - 4; y += 5)
        p.drawLine(QPointF(r.left() + 5, y), QPointF(r.right() - 5, y));
}

void drawInsert(QPainter &p, const Look &look)
{
    drawField(p, QRectF(30, 11, 36, 28), look);
    p.setPen(QPen(look.accent, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(77, 25), QPointF(93, 25));
    p.drawLine(QPointF(85, 17), QPointF(85, 33));
}

void drawDelete(QPainter &p, const Look &look)
{
    drawField(p, QRectF(30, 11, 36, 28), look);
    p.setPen(QPen(look.accent, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(78, 18), QPointF(92, 32));
    p.drawLine(QPointF(92, 18), QPointF(78, 32));
}

void drawSplit(QPainter &p, const Look &look)
{
    drawField(p, QRectF(24, 11, 26, 28), look);
    drawField(p, QRectF(60, 11, 26, 28), look);
    p.setPen(QPen(look.accent, 2.5, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(55, 7), QPointF(55, 43));
}

void drawDescription(QPainter &p, const Look &look)
{
    p.setPen(QPen(look.accent, 1.6));
    p.setBrush(look.accent.lighter(170));
    p.drawRoundedRect(QRectF(32, 8, 46, 8), 2, 2);
    drawField(p, QRectF(32, 20, 46, 22), look);
    p.setPen(QPen(look.accent, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(86, 12), QPointF(94, 12));
    p.drawLine(QPointF(90, 8), QPointF(90, 16));
}

QPixmap drawPicture(FreeformTool tool, ToolPicture state)
{
    // Indexed by int(tool), so the order must follow the FreeformTool values Insert, Delete,
    // Split, Description.
    static const QColor accents[] = {QColor(0x2E, 0x9E, 0x44), QColor(0xC8, 0x32, 0x32),
                                     QColor(0x2F, 0x6F, 0xB8), QColor(0xC7, 0x8A, 0x1A)};
    const Look look = lookOf(state, accents[int(tool)]);
    QPixmap pixmap(kToolPictureWidth, kToolPictureHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, kToolPictureHeight);
    fill.setColorAt(0, look.top);
    fill.setColorAt(1, look.bottom);
    p.setPen(QPen(look.border, 1));
    p.setBrush(fill);
    // The half-pixel inset puts the one-pixel antialiased border on whole pixels inside the
    // picture.
    p.drawRoundedRect(QRectF(0.5, 0.5, kToolPictureWidth - 1, kToolPictureHeight - 1), 6, 6);
    // Translated after the background is drawn, so a pressed button moves its glyph but not its
    // frame.
    p.translate(look.shift, look.shift);
    switch (tool) {
    case FreeformTool::Insert:
        drawInsert(p, look);
        break;
    case FreeformTool::Delete:
        drawDelete(p, look);
        break;
    case FreeformTool::Split:
        drawSplit(p, look);
        break;
    case FreeformTool::Description:
        drawDescription(p, look);
        break;
    }
    return pixmap;
}

} // namespace

const std::array<QPixmap, 16> &ImageListFreeformIcons()
{
    static const std::array<QPixmap, 16> pictures = [] {
        std::array<QPixmap, 16> list;
        for (int tool = 0; tool < 4; ++tool) {
            for (int state = 0; state < 4; ++state)
                list[std::size_t(tool * 4 + state)] =
                    drawPicture(FreeformTool(tool), ToolPicture(state));
        }
        return list;
    }();
    return pictures;
}

const QPixmap &freeformToolPicture(FreeformTool tool, ToolPicture state)
{
    // Same index as the list above: Split pressed is 2 * 4 + 2 = 10.
    return ImageListFreeformIcons()[std::size_t(int(tool) * 4 + int(state))];
}

} // namespace fh
