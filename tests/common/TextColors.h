#pragma once

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace fh::test {

// The text colour of the character at position in the field; invalid where
// the character has no colour of its own.
inline QColor colorAt(const QTextEdit &field, int position)
{
    QTextCursor cursor(field.document());
    cursor.setPosition(position + 1);
    const QTextCharFormat format = cursor.charFormat();
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                            : QColor();
}

} // namespace fh::test
