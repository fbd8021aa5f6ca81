/*
 * Keeps at most one remembered target: entering a field forgets the line, entering a line forgets
 * the field.
 */
#include "ui/TextFieldFocus.h"

namespace fh {

void TextFieldFocus::rtfOnEnter(QTextEdit *field)
{
    field_ = field;
    line_ = nullptr;
}

void TextFieldFocus::ctlOnEnter(QLineEdit *line)
{
    line_ = line;
    field_ = nullptr;
}

void TextFieldFocus::clear()
{
    field_ = nullptr;
    line_ = nullptr;
}

} // namespace fh
