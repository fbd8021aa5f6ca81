#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QTextEdit;
class QWidget;

namespace fh {

struct AppState;
class FormatCommands;
class PageElements;

// ctlOnKeyDown: the keys of the focused page element, after the window's
// keyboard map. Format keys of the text fields, colour keys of every element,
// and the moves between neighbouring elements with the arrow keys and Enter.
// Nothing acts while the program starts, in freeform mode, while a rename is
// open, or with Ctrl and Alt held together (AltGr).
class ElementKeys : public QObject
{
    Q_OBJECT

public:
    ElementKeys(AppState &state, PageElements &elements, FormatCommands &format,
                std::function<bool()> renameOpen, QObject *parent = nullptr);

    // Wires a page element once, when it is created.
    void attach(QWidget *element);

    // True when the key was consumed.
    bool ctlOnKeyDown(QWidget *element, const QKeyEvent *key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool textFieldKey(QTextEdit *field, int key, Qt::KeyboardModifiers held);
    bool elementKey(QWidget *element, int key, Qt::KeyboardModifiers held);
    bool navigationKey(QWidget *element, int key, Qt::KeyboardModifiers held);
    // Consumes the key and moves to the nearest element on that side, if any.
    bool goTo(QWidget *element, int side);

    AppState &m_state;
    PageElements &m_elements;
    FormatCommands &m_format;
    std::function<bool()> m_renameOpen;
};

} // namespace fh
