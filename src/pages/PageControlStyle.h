#pragma once

#include <QProxyStyle>

namespace fh {

// The application's style for the controls every page repeats: the scroll
// bars and boxes of text fields and the panels of line edits. Each look is
// drawn once per size, state and colours and then copied. Drawn anew, these
// plain shapes took longer on a page switch than the text itself, since the
// raster engine hands every fill taller than about a hundred rows, a one-pixel
// line included, to its thread pool and waits for it.
class PageControlStyle : public QProxyStyle
{
    Q_OBJECT
public:
    PageControlStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
};

// What a look drawn for the option depends on, as a key of the picture cache,
// with a detail the option does not carry; empty when the look cannot be kept
// (colours that are not plain).
QString controlPictureKey(const char *element, const QStyleOption &option, qreal pixelRatio,
                          int detail = 0);

} // namespace fh
