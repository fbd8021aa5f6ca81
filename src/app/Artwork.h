#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace fh::artwork {

// The program's pictures, drawn in code so they stay sharp at every size.
// One palette: deep harbour blue, sea green and warm paper.

QPixmap logo(int size);
// The same logo as a scalable SVG document (installed as the desktop icon).
QByteArray logoSvg();
// The logo with an upward pin, for a window that stays on top.
QPixmap stayOnTopLogo(int size);
// The logo at the usual icon sizes, for the windows; the second while the
// window stays on top.
QIcon windowIcon();
QIcon stayOnTopWindowIcon();
// Backgrounds of the first and second page of the welcome dialog and of the about box.
QPixmap welcomeBackground(const QSize &size, bool secondPage);
QPixmap aboutBackground(const QSize &size);
// The round start button in its normal, hover and pressed looks.
enum class ButtonLook { Normal, Hover, Pressed };
QPixmap startButton(int diameter, ButtonLook look);

} // namespace fh::artwork
