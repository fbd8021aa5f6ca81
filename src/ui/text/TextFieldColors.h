#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QWidget;

namespace fh {

// A colour as the data files and the tables hold it: 0x00BBGGRR.
QColor colorFromTColor(quint32 tcolor);
quint32 tcolorFromColor(const QColor &color);

struct MenuColor
{
    const char *itemName; // object name of the menu item
    quint32 tcolor;
};

// The font colours (menu mnuColor) and the background colours (menu
// mnuBackgroundColor), in menu order.
const QList<MenuColor> &fontColorTable();
const QList<MenuColor> &backgroundColorTable();

// Colours of the text fields and lines, kept in the palette like the page
// elements keep them: the background in Base, a line's font colour in Text.
QColor elementBackground(const QWidget *element);
void setElementBackground(QWidget *element, const QColor &color);
void setLineFontColor(QWidget *line, const QColor &color);

} // namespace fh
