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

    QTextEdit *currentTextField() const { return field_; }
    QLineEdit *currentLine() const { return line_; }

private:
    QPointer<QTextEdit> field_;
    QPointer<QLineEdit> line_;
};

} // namespace fh
