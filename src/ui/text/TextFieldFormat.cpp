/*
 * Reads and changes character and paragraph formats of a text field, either for the selection or
 * for the whole document. Character changes gather the formatted runs of a range first and then
 * rewrite each run with a cursor. The same change is also applied to the typing format of empty
 * paragraphs in that range. Indents are kept in points and stored through the block's left margin
 * and text indent. Protection is a character property that can be looked up in a range or removed
 * from all text.
 */
#include "ui/text/TextFieldFormat.h"

#include "rtf/RtfFormats.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <vector>

namespace fh {

namespace {

// One run of a single character format, clipped to the requested range; start is inclusive, end
// exclusive.
struct Piece
{
    int start;
    int end;
    QTextCharFormat format;
};

// The formatted pieces of [start, end), collected first because changing a
// format invalidates the fragment iterators.
std::vector<Piece> piecesOf(const QTextDocument *doc, int start, int end)
{
    std::vector<Piece> pieces;
    for (QTextBlock block = doc->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Fragments are clipped to the range: a fragment at 8 of length 6 inside [10, 20)
            // becomes the piece [10, 14).
            const int s = qMax(fragment.position(), start);
            const int e = qMin(fragment.position() + fragment.length(), end);
            if (s < e)
                pieces.push_back({s, e, fragment.charFormat()});
        }
    }
    return pieces;
}

// The empty paragraphs from the one holding start to the one holding end:
// they have no characters, only the format that typing there takes.
std::vector<int> emptyBlocksOf(const QTextDocument *doc, int start, int end)
{
    std::vector<int> positions;
    // The test uses <= so that a paragraph beginning exactly at end is included as well.
    for (QTextBlock block = doc->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        // A length of 1 means the block holds only its paragraph separator.
        if (block.length() == 1)
            positions.push_back(block.position());
    }
    return positions;
}

void changePieces(QTextDocument *doc, int start, int end,
                  const std::function<bool(QTextCharFormat &)> &change)
{
    const std::vector<Piece> pieces = piecesOf(doc, start, end);
    const std::vector<int> emptyBlocks = emptyBlocksOf(doc, start, end);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (const Piece &piece : pieces) {
        QTextCharFormat format = piece.format;
        // Pieces the change rejects are not rewritten, so their formats stay as they are.
        if (!change(format))
            continue;
        cursor.setPosition(piece.start);
        cursor.setPosition(piece.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    // As in the rich edit of the Windows build, a format given to a selection
    // reaches its empty lines too: what is typed there later takes it.
    for (const int position : emptyBlocks) {
        cursor.setPosition(position);
        // An empty paragraph's block character format is what typing there takes.
        QTextCharFormat format = cursor.blockCharFormat();
        if (change(format))
            cursor.setBlockCharFormat(format);
    }
    cursor.endEditBlock();
}

int pointsFromUnits(qreal units)
{
    // Whole points, as the control counts them: twips / 20, truncated.
    return docUnitsToTwips(units) / 20;
}

} // namespace

QTextCharFormat selectionCharFormat(const QTextEdit *field)
{
    const QTextCursor selection = field->textCursor();
    if (!selection.hasSelection())
        return field->currentCharFormat();
    QTextCursor first(field->document());
    // A cursor's charFormat is that of the character before its position, so start + 1 gives the
    // first selected character.
    first.setPosition(selection.selectionStart() + 1);
    return first.charFormat();
}

int selectionFontSize(const QTextEdit *field)
{
    const QTextCharFormat format = selectionCharFormat(field);
    qreal size = format.fontPointSize();
    // A point size of 0 or less means the text sets none, and the document's default size is used;
    // int() truncates, so 10.5 becomes 10.
    if (size <= 0)
        size = field->document()->defaultFont().pointSizeF();
    return int(size);
}

void changeSelectionCharFormat(QTextEdit *field,
                               const std::function<void(QTextCharFormat &)> &change)
{
    const QTextCursor selection = field->textCursor();
    if (!selection.hasSelection()) {
        QTextCharFormat format = field->currentCharFormat();
        change(format);
        field->setCurrentCharFormat(format);
        return;
    }
    changePieces(field->document(), selection.selectionStart(), selection.selectionEnd(),
                 [&change](QTextCharFormat &format) {
                     change(format);
                     return true;
                 });
}

void changeAllCharFormats(QTextEdit *field, const std::function<void(QTextCharFormat &)> &change)
{
    // characterCount() also counts the final paragraph separator; piecesOf clips to the fragments
    // that really exist.
    changePieces(field->document(), 0, field->document()->characterCount(),
                 [&change](QTextCharFormat &format) {
                     change(format);
                     return true;
                 });
}

bool rangeHasTextColor(const QTextEdit *field, int start, int end, const QColor &color)
{
    // An empty range runs no pieces and so returns true.
    for (const Piece &piece : piecesOf(field->document(), start, end)) {
        // Automatic colour is no table colour.
        if (!piece.format.hasProperty(QTextFormat::ForegroundBrush) ||
            piece.format.foreground().color().rgb() != color.rgb())
            return false;
    }
    return true;
}

qreal firstIndentPoints(const QTextBlockFormat &format)
{
    // The first line begins at leftMargin + textIndent; in document units a margin of 30 with a
    // text indent of -10 puts the first line at 20.
    return pointsFromUnits(format.leftMargin() + format.textIndent());
}

qreal leftIndentPoints(const QTextBlockFormat &format)
{
    // The following lines begin at leftMargin, so they stand -textIndent in from the first line:
    // 10 in the example above.
    return pointsFromUnits(-format.textIndent());
}

qreal rightIndentPoints(const QTextBlockFormat &format)
{
    return pointsFromUnits(format.rightMargin());
}

void setFirstIndentPoints(QTextBlockFormat &format, qreal points)
{
    // The following lines keep their place relative to the first one.
    format.setLeftMargin(pointsToDocUnits(points) - format.textIndent());
}

void setLeftIndentPoints(QTextBlockFormat &format, qreal points)
{
    // The first line's position is read before the change and restored through leftMargin: with
    // first 20 and a left indent of 15 units, textIndent becomes -15 and leftMargin 35.
    const qreal first = format.leftMargin() + format.textIndent();
    format.setTextIndent(-pointsToDocUnits(points));
    format.setLeftMargin(first + pointsToDocUnits(points));
}

void setRightIndentPoints(QTextBlockFormat &format, qreal points)
{
    format.setRightMargin(pointsToDocUnits(points));
}

void changeSelectionBlockFormats(QTextEdit *field,
                                 const std::function<void(QTextBlockFormat &)> &change)
{
    const QTextCursor selection = field->textCursor();
    QTextDocument *doc = field->document();
    // The last block is found before the loop, which stops after it or at the document's end.
    const QTextBlock last = doc->findBlock(selection.selectionEnd());
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (QTextBlock block = doc->findBlock(selection.selectionStart()); block.isValid();
         block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        change(format);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        if (block == last)
            break;
    }
    cursor.endEditBlock();
}

bool selectionHasBullets(const QTextEdit *field)
{
    const QTextBlock block = field->document()->findBlock(field->textCursor().selectionStart());
    return block.textList() != nullptr;
}

void setSelectionBullets(QTextEdit *field, bool on)
{
    QTextCursor cursor = field->textCursor();
    cursor.beginEditBlock();
    if (on) {
        QTextListFormat list;
        list.setStyle(QTextListFormat::ListDisc);
        // The list is given display indent level 1.
        list.setIndent(1);
        cursor.createList(list);
    } else {
        QTextDocument *doc = field->document();
        const QTextBlock last = doc->findBlock(cursor.selectionEnd());
        for (QTextBlock block = doc->findBlock(cursor.selectionStart()); block.isValid();
             block = block.next()) {
            // Each touched paragraph leaves its own list; paragraphs outside any list are skipped.
            if (QTextList *list = block.textList())
                list->remove(block);
            if (block == last)
                break;
        }
    }
    // The list carries the display indent; the paragraph itself has none.
    changeSelectionBlockFormats(field, [](QTextBlockFormat &format) { format.setIndent(0); });
    cursor.endEditBlock();
}

void applyStandardFormat(QTextEdit *field, const QString &fontName, qreal pointSize)
{
    QTextCharFormat standard;
    standard.setFontFamilies(QStringList{fontName});
    standard.setFontPointSize(pointSize);
    standard.setFontWeight(QFont::Normal);
    standard.setFontItalic(false);
    standard.setFontUnderline(false);
    standard.setFontStrikeOut(false);
    standard.setFontFixedPitch(false);

    QTextCursor cursor = field->textCursor();
    cursor.beginEditBlock();
    // The whole character format is replaced, which also drops colour, highlight and the protected
    // property.
    changeSelectionCharFormat(field, [&standard](QTextCharFormat &format) { format = standard; });
    setSelectionBullets(field, false);
    changeSelectionBlockFormats(field, [](QTextBlockFormat &format) {
        format.setAlignment(Qt::AlignLeft);
        format.setLeftMargin(0);
        format.setTextIndent(0);
        format.setRightMargin(0);
        format.setLineHeight(0, QTextBlockFormat::SingleHeight);
    });
    cursor.endEditBlock();
}

bool clearProtection(QTextEdit *field)
{
    bool found = false;
    changePieces(field->document(), 0, field->document()->characterCount(),
                 [&found](QTextCharFormat &format) {
                     // Unprotected pieces are rejected, so only protected text is rewritten.
                     if (!format.boolProperty(RtfProtectedProperty))
                         return false;
                     format.clearProperty(RtfProtectedProperty);
                     found = true;
                     return true;
                 });
    return found;
}

bool rangeIsProtected(const QTextEdit *field, int start, int end)
{
    for (const Piece &piece : piecesOf(field->document(), start, end)) {
        // Any protected piece is enough to return true; an empty range returns false.
        if (piece.format.boolProperty(RtfProtectedProperty))
            return true;
    }
    return false;
}

} // namespace fh
