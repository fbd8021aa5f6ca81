#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace fh {

// One interface text: the control's object name, whether it is the hint or
// the caption, and the text, or the name of the control whose caption it copies.
struct InterfaceText
{
    enum Kind { Hint, Caption, SameCaptionAs };
    QString control;
    Kind kind;
    QString text;
};

// Every caption and hint of the window, in the order they are set: the hints
// of the window controls, the freeform label, the main menu, the page tab and
// notebook menus, the category menu, the text menu.
const QList<InterfaceText> &interfaceTexts();

// SetInterfaceTexts: sets every entry on the controls of window that carry its
// name (a control created later takes the same texts from its own module).
void setInterfaceTexts(QWidget *window);

} // namespace fh
