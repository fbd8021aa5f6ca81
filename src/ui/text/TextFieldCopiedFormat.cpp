/*
 * Copies one selection's character and paragraph format into a CopiedFormat and applies it to
 * another selection. Copying reads the selection's first character and the paragraph that holds
 * it, through the shared format helpers. Pasting runs those helpers inside one edit block on the
 * document, so the whole paste is a single undo step.
 */
#include "ui/text/TextFieldCopiedFormat.h"

#include "ui/text/TextFieldFormat.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace fh {

CopiedFormat copyFormatOf(const QTextEdit *field)
{
    const QTextCharFormat chars = selectionCharFormat(field);
    const QTextBlock block = field->document()->findBlock(field->textCursor().selectionStart());
    const QTextBlockFormat paragraph = block.blockFormat();

    CopiedFormat copied;
    copied.size = selectionFontSize(field);
    // Without an explicit foreground the colour stays invalid, and pasting then clears the colour
    // back to automatic.
    if (chars.hasProperty(QTextFormat::ForegroundBrush))
        copied.color = chars.foreground().color();
    // Any weight from Bold up, such as Black, counts as bold; pasting gives exactly Bold.
    copied.bold = chars.fontWeight() >= QFont::Bold;
    copied.italic = chars.fontItalic();
    copied.underline = chars.fontUnderline();
    copied.strikeOut = chars.fontStrikeOut();
    // The first family of the text, or the document's default family when the text names none.
    copied.fontName =
        chars.fontFamilies().toStringList().value(0, field->document()->defaultFont().family());
    copied.firstIndent = firstIndentPoints(paragraph);
    copied.leftIndent = leftIndentPoints(paragraph);
    copied.rightIndent = rightIndentPoints(paragraph);
    copied.bullets = block.textList() != nullptr;
    // Only the horizontal part of the alignment is kept.
    copied.alignment = paragraph.alignment() & Qt::AlignHorizontal_Mask;
    copied.fixedPitch = chars.fontFixedPitch();
    return copied;
}

void pasteFormatOnto(QTextEdit *field, const CopiedFormat &copied)
{
    QTextCursor cursor = field->textCursor();
    cursor.beginEditBlock();
    changeSelectionCharFormat(field, [&copied](QTextCharFormat &format) {
        // A size of 0 leaves the target's size as it is.
        if (copied.size > 0)
            format.setFontPointSize(copied.size);
        if (copied.color.isValid())
            format.setForeground(copied.color);
        else
            format.clearForeground();
        format.setFontWeight(copied.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(copied.italic);
        format.setFontUnderline(copied.underline);
        format.setFontStrikeOut(copied.strikeOut);
        // An empty font name leaves the target's font family unchanged.
        if (!copied.fontName.isEmpty())
            format.setFontFamilies(QStringList{copied.fontName});
    });
    // Bullets are switched only when the target differs, so an existing list is not rebuilt.
    if (selectionHasBullets(field) != copied.bullets)
        setSelectionBullets(field, copied.bullets);
    changeSelectionBlockFormats(field, [&copied](QTextBlockFormat &format) {
        setFirstIndentPoints(format, copied.firstIndent);
        setLeftIndentPoints(format, copied.leftIndent);
        setRightIndentPoints(format, copied.rightIndent);
        format.setAlignment(copied.alignment);
    });
    // The fixed pitch flag is set in a separate pass after the paragraph changes.
    changeSelectionCharFormat(
        field, [&copied](QTextCharFormat &format) { format.setFontFixedPitch(copied.fixedPitch); });
    cursor.endEditBlock();
}

} // namespace fh
