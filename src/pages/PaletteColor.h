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
    // A load sets every element's colours, mostly to what they are: setting the
    // palette again would resolve it against the application's for nothing.
    const QPalette &current = w->palette();
    const QBrush brush(color);
    bool same = true;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        same = same && current.isBrushSet(group, role) && current.brush(group, role) == brush;
    if (same)
        return;
    QPalette p = current;
    p.setColor(role, color);
    w->setPalette(p);
}

} // namespace fh
