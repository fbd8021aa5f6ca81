/*
 * Builds the text a double click in a text field is read from, maps offsets in that text back to
 * document positions, and finds the link under a viewport point. fieldCaretText takes the block
 * holding the selection start and splits it into display lines through the block's layout. It
 * picks the caret's line and, when the field wraps, joins it with the lines after it through
 * joinWrappedLines, recording one Piece per line used. documentPosition then turns a word's offset
 * in the joined text into a document position. linkAtPoint hit-tests the layout, then runs
 * findLinks over the hit block's text.
 */
#include "ui/links/LinksFieldText.h"

#include "geometry/LinksDetection.h"
#include "ui/text/WordUnderCaret.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace fh {

namespace {

// One laid-out line of a paragraph: its text and the document position of its first character.
struct DisplayLine
{
    QString text;
    int documentStart;
};

// The display lines of one paragraph: a wrapped item never continues into the next.
QList<DisplayLine> displayLines(const QTextBlock &block)
{
    QList<DisplayLine> lines;
    const QTextLayout *layout = block.layout();
    const QString text = block.text();
    // A block with no layout or no laid-out lines is taken as one line that starts where the block
    // starts.
    if (!layout || layout->lineCount() == 0) {
        lines.append({text, block.position()});
        return lines;
    }
    // Each QTextLine covers textLength characters from textStart inside the block, so adding
    // block.position() gives its document position.
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        lines.append(
            {text.mid(line.textStart(), line.textLength()), block.position() + line.textStart()});
    }
    return lines;
}

} // namespace

// First looks for one piece that holds the whole range: with pieces {0, 100, 10} and {10, 120, 8},
// start 3 and length 4 lie in the first and give 100 + 3 = 103.
int FieldCaretText::documentPosition(int start, int length) const
{
    for (const Piece &piece : pieces) {
        if (start >= piece.textStart && start + length <= piece.textStart + piece.length)
            return piece.documentStart + (start - piece.textStart);
    }
    // Across pieces: one run only where the pieces follow each other in the document.
    int position = -1;
    // The document position where the previous piece ends; a later piece must begin exactly there
    // for the range to stay one run.
    int expectedNext = -1;
    for (const Piece &piece : pieces) {
        const int pieceEnd = piece.textStart + piece.length;
        // The range begins in this piece. With the example pieces, start 8 and length 5 begins at
        // 108, but the second piece starts at 120 rather than 110, so -1 is returned.
        if (position < 0 && start >= piece.textStart && start < pieceEnd) {
            position = piece.documentStart + (start - piece.textStart);
        } else if (position >= 0 && piece.documentStart != expectedNext) {
            return -1;
        }
        expectedNext = piece.documentStart + piece.length;
        // The range ends inside the piece just checked, and every piece up to it followed on, so
        // the start position stands.
        if (position >= 0 && start + length <= pieceEnd)
            return position;
    }
    // The start lies in no piece, or the range runs past the last piece.
    return -1;
}

FieldCaretText fieldCaretText(const QTextEdit *field)
{
    const QTextDocument *doc = field->document();
    const int caret = field->textCursor().selectionStart();
    const QTextBlock block = doc->findBlock(caret);
    FieldCaretText result;
    // An invalid block leaves the result empty: no text, caretColumn 0 and no pieces.
    if (!block.isValid())
        return result;
    const QList<DisplayLine> lines = displayLines(block);

    // The caret's line is the last one starting at or before the caret, so a caret at the very
    // start of a wrapped line belongs to that line.
    int caretLine = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].documentStart <= caret)
            caretLine = i;
    }
    result.caretColumn = caret - lines[caretLine].documentStart;

    const bool wraps = field->lineWrapMode() != QTextEdit::NoWrap;
    QStringList texts;
    for (const DisplayLine &line : lines)
        texts.append(line.text);
    result.text = wraps ? joinWrappedLines(texts, caretLine) : texts[caretLine];

    int textStart = 0;
    // Pieces start at the caret's line, because the text starts there, and stop once their total
    // length reaches the text's size; their textStart values assume the lines' texts lie end to
    // end.
    for (int i = caretLine; i < lines.size() && textStart < result.text.size(); ++i) {
        const int length = int(lines[i].text.size());
        result.pieces.append({textStart, lines[i].documentStart, length});
        textStart += length;
    }
    return result;
}

QString linkAtPoint(const QTextEdit *field, const QPoint &viewportPosition)
{
    // The viewport point plus the scroll offsets gives the point in document coordinates, as
    // hitTest expects.
    const QPointF documentPoint(viewportPosition.x() + field->horizontalScrollBar()->value(),
                                viewportPosition.y() + field->verticalScrollBar()->value());
    // With ExactHit a point over no character gives -1, so a click on blank space finds no link.
    if (field->document()->documentLayout()->hitTest(documentPoint, Qt::ExactHit) < 0)
        return QString();
    const QTextCursor nearest = field->cursorForPosition(viewportPosition);
    // The nearest boundary may lie right of the character that was hit.
    int position = nearest.position();
    // cursorForPosition gives the closest boundary, which can be the one after the hit character;
    // a click left of that boundary's x belongs to the character before it.
    if (viewportPosition.x() < field->cursorRect(nearest).x())
        --position;
    const QTextBlock block = field->document()->findBlock(position);
    const int inBlock = position - block.position();
    // The same findLinks that LinksHighlighter underlines with, so a link answers exactly where it
    // is shown.
    for (const LinkSpan &link : findLinks(block.text())) {
        if (inBlock >= link.start && inBlock < link.start + link.length)
            return block.text().mid(link.start, link.length);
    }
    return QString();
}

} // namespace fh
