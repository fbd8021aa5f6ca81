#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

namespace fh {

// The remembered focus: the text field or the line the user was last in.
// Paste (Text only) works on it rather than on the menu's target.
class TextFieldFocus
{
public:
    // A text field received the focus.
    void rtfOnEnter(QTextEdit *field);
    // A title or description line received the focus.
    void ctlOnEnter(QLineEdit *line);
    // A category switch or a page tab selection forgets both.
    void clear();

    QTextEdit *currentTextField() const { return m_field; }
    QLineEdit *currentLine() const { return m_line; }

private:
    QPointer<QTextEdit> m_field;
    QPointer<QLineEdit> m_line;
};

} // namespace fh
