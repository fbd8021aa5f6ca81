#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QFrame;
class QToolButton;
class QWidget;

namespace fh {

struct AppState;
class PageArea;
class PageTextField;
class WindowShell;

// One text field shown over the whole field area of its page, its
// description line in the place of the title line, until the user returns.
// The page's layout is not changed: leaving lays the pages out again. The
// flag is SpecialModes::maximize; this object answers its leave request.
class MaximizeMode : public QObject
{
    Q_OBJECT

public:
    MaximizeMode(AppState &state, PageArea &area, QWidget *window, WindowShell &shell);

    // The field of an element (itself, or the field of a description line)
    // does not fill the field area already.
    bool differsFromFullPage(QWidget *element) const;
    // TurnMaximizeModeOn: a text field or a description line's field; a
    // title line does nothing.
    void turnOn(QWidget *element);
    // TurnMaximizeModeOff.
    void turnOff();
    // Ctrl+Space on an element.
    void toggle(QWidget *element);

    // A save leaves the mode and maximizes the same field again afterwards.
    void suspend();
    void resume();

    PageTextField *maximizedField() const;
    QFrame *panel() const { return m_panel; }
    QToolButton *minimizeButton() const { return m_button; }

private:
    PageTextField *fieldOf(QWidget *element) const;
    QRect fullPageRect() const;
    void maximizeFieldToFullScreen(PageTextField *field);
    // Steps 2 to 8 of maximizeFieldToFullScreen.
    void placeMaximizedField(PageTextField *field);

    AppState &m_state;
    PageArea &m_area;
    WindowShell &m_shell;
    QFrame *m_panel;
    QToolButton *m_button;
    QPointer<PageTextField> m_field;
    QPointer<PageTextField> m_suspendedField;
    int m_suspensions = 0;
};

} // namespace fh
