#pragma once

#include <QList>
#include <QString>

class QPoint;
class QTextEdit;

namespace fh {

// The text a double click in a field is read from: the caret's display line,
// joined with the lines of the same paragraph that continue it when the field
// wraps words. The paragraph's end counts as a missing next line.
struct FieldCaretText
{
    struct Piece
    {
        int textStart;     // in text
        int documentStart; // in the field's document
        int length;
    };

    QString text;
    int caretColumn = 0; // 0-based, in the caret's line
    QList<Piece> pieces;

    // Document position of the characters [start, start + length) of text, or -1
    // when they are not one run in the document.
    int documentPosition(int start, int length) const;
};

// Read at the selection start (where the double-clicked word begins).
FieldCaretText fieldCaretText(const QTextEdit *field);

// The link shown under a point of the field's viewport; empty when none.
QString linkAtPoint(const QTextEdit *field, const QPoint &viewportPosition);

} // namespace fh
