/*
 * Converts between the 0x00BBGGRR integers of the tables and QColor, holds the font and background
 * colour tables of the text menu in menu order, and reads and writes element colours in the widget
 * palette.
 */
#include "ui/text/TextFieldColors.h"

#include <QWidget>

namespace fh {

QColor colorFromTColor(quint32 tcolor)
{
    // Red is the low byte: 0x0000FF gives red 255, green 0, blue 0, and 0x800000 gives blue 128;
    // the high byte is ignored.
    return QColor(int(tcolor & 0xFF), int((tcolor >> 8) & 0xFF), int((tcolor >> 16) & 0xFF));
}

quint32 tcolorFromColor(const QColor &color)
{
    // The inverse: red 255 with green and blue 0 gives 0x0000FF; alpha is dropped and the high
    // byte stays 0.
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

const QList<MenuColor> &fontColorTable()
{
    // Built once on the first call; the order here is the submenu order, since buildColorMenus
    // adds items in table order.
    static const QList<MenuColor> table = {
        {"mnuColorRed", 0x0000FF},    {"mnuColorBlue", 0xFF0000},   {"mnuColorLime", 0x00FF00},
        {"mnuColorYellow", 0x00FFFF}, {"mnuColorPink", 0xFF00FF},   {"mnuColorSilver", 0xC0C0C0},
        {"mnuColorBlack", 0x000000},  {"mnuColorMaroon", 0x000080}, {"mnuColorNavy", 0x800000},
        {"mnuColorGreen", 0x008000},  {"mnuColorAqua", 0xFFFF00},   {"mnuColorPurple", 0x800080},
        {"mnuColorGray", 0x808080},   {"mnuColorWhite", 0xFFFFFF},
    };
    return table;
}

const QList<MenuColor> &backgroundColorTable()
{
    static const QList<MenuColor> table = {
        {"mnuNormalBackgroundColor", 0xFFFFFF},      {"mnuLightRedBackgroundColor", 0xE0E0FF},
        {"mnuLightGreenBackgroundColor", 0xDFFFDF},  {"mnuLightBlueBackgroundColor", 0xFDE3C9},
        {"mnuLightYellowBackgroundColor", 0xD3FFFF}, {"mnuLightOrangeBackgroundColor", 0xBCE3FF},
        {"mnuLightPurpleBackgroundColor", 0xFDCCE5}, {"mnuLightAquaBackgroundColor", 0xF9FFC8},
        {"mnuSilverBackgroundColor", 0xE8E8E8},      {"mnuRedBackgroundColor", 0x7070FE},
        {"mnuGreenBackgroundColor", 0x70FE70},       {"mnuBlueBackgroundColor", 0xFFCC99},
        {"mnuYellowBackgroundColor", 0x66FFFF},      {"mnuOrangeBackgroundColor", 0x24A4FD},
        {"mnuPurpleBackgroundColor", 0xFCA0CE},      {"mnuAquaBackgroundColor", 0xE7F478},
    };
    return table;
}

QColor elementBackground(const QWidget *element)
{
    // Reads the Base role, where setElementBackground stores the colour.
    return element->palette().color(QPalette::Base);
}

void setElementBackground(QWidget *element, const QColor &color)
{
    // The palette is copied, changed and set back, so the element's other roles keep their
    // colours.
    QPalette palette = element->palette();
    palette.setColor(QPalette::Base, color);
    element->setPalette(palette);
}

void setLineFontColor(QWidget *line, const QColor &color)
{
    QPalette palette = line->palette();
    // The Text role colours the whole line; a line has no per-character colour.
    palette.setColor(QPalette::Text, color);
    line->setPalette(palette);
}

} // namespace fh
