#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace fh {

// Element colours live in the widget's palette: Base is the background,
// Text the font colour of a line.
inline QColor paletteColor(const QWidget *w, QPalette::ColorRole role)
{
    return w->palette().color(role);
}

inline void setPaletteColor(QWidget *w, QPalette::ColorRole role, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

} // namespace fh
