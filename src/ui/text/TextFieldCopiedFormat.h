#pragma once

#include <QColor>
#include <QString>
#include <Qt>

class QTextEdit;

namespace fh {

// The format Copy Format takes from a selection and Paste Format and the
// format painter put on another. Indents in points.
struct CopiedFormat
{
    int size = 0;
    QColor color; // invalid: automatic colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QString fontName;
    qreal firstIndent = 0;
    qreal leftIndent = 0;
    qreal rightIndent = 0;
    bool bullets = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool fixedPitch = false;
};

// From the selection's first character and its paragraph.
CopiedFormat copyFormatOf(const QTextEdit *field);
// Onto the selection (or typing format) and its paragraphs, in the order size,
// colour, style, font name, first, left and right indent, numbering, alignment, pitch.
void pasteFormatOnto(QTextEdit *field, const CopiedFormat &format);

} // namespace fh
