/*
 * Each entry point remembers one element and forgets the other, so at most one of the two is set.
 */
#include "ui/text/TextFieldFocus.h"

namespace fh {

void TextFieldFocus::rtfOnEnter(QTextEdit *field)
{
    m_field = field;
    m_line = nullptr;
}

void TextFieldFocus::ctlOnEnter(QLineEdit *line)
{
    m_line = line;
    m_field = nullptr;
}

void TextFieldFocus::clear()
{
    m_field = nullptr;
    m_line = nullptr;
}

} // namespace fh
