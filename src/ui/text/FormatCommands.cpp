/*
 * Implements the text menu's format commands on Qt text widgets. Character styles and font sizes
 * go through the selection's char formats; alignment, bullets and indents go through the selected
 * blocks' formats; colours go through char formats or the element's palette. The commands that
 * change colours, restore the standard format or paste a format first ask the TextFieldContext to
 * lock the actual category and do nothing when that fails, while toggles, sizes, bullets and
 * indents do not ask. Copy Format stores a CopiedFormat and sets a flag, which Paste Format and
 * the format painter read and which the painter clears. Undo, redo, cut and copy pick the
 * QTextEdit or QLineEdit call by casting the element.
 */
#include "ui/text/FormatCommands.h"

#include "ui/text/TextFieldColors.h"
#include "ui/text/TextFieldContext.h"
#include "ui/text/TextFieldFormat.h"

#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace fh {

namespace {

// Points added or removed per Indent or Un-indent step on the first line of each selected
// paragraph.
constexpr qreal kIndentStep = 10;
// First-line indent in points set when bullets are switched on; switching them off sets 0.
constexpr qreal kBulletIndent = 5;

// Bold counts for any weight from QFont::Bold upwards, so heavier weights also read as bold.
bool hasStyle(const QTextCharFormat &format, CharacterStyle style)
{
    switch (style) {
    case CharacterStyle::Bold:
        return format.fontWeight() >= QFont::Bold;
    case CharacterStyle::Italic:
        return format.fontItalic();
    case CharacterStyle::Underline:
        return format.fontUnderline();
    case CharacterStyle::StrikeOut:
        return format.fontStrikeOut();
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

// Bold is written as exactly Bold or Normal, so toggling off a heavier weight leaves Normal.
void setStyle(QTextCharFormat &format, CharacterStyle style, bool on)
{
    switch (style) {
    case CharacterStyle::Bold:
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        break;
    case CharacterStyle::Italic:
        format.setFontItalic(on);
        break;
    case CharacterStyle::Underline:
        format.setFontUnderline(on);
        break;
    case CharacterStyle::StrikeOut:
        format.setFontStrikeOut(on);
        break;
    }
}

// Sets one point size on every selected character through changeSelectionCharFormat.
void setFontSize(QTextEdit *field, int size)
{
    // Qt has no font of size 0 or less.
    const int points = qMax(1, size);
    changeSelectionCharFormat(
        field, [points](QTextCharFormat &format) { format.setFontPointSize(points); });
}

// The indent of the paragraph holding the selection start only; indent and unIndent step from this
// one value, so all selected paragraphs end at the same indent even if they differed before.
qreal firstIndentOfSelection(const QTextEdit *field)
{
    return firstIndentPoints(
        field->document()->findBlock(field->textCursor().selectionStart()).blockFormat());
}

void setFirstIndent(QTextEdit *field, qreal points)
{
    changeSelectionBlockFormats(
        field, [points](QTextBlockFormat &format) { setFirstIndentPoints(format, points); });
}

} // namespace

FormatCommands::FormatCommands(TextFieldContext &context) : m_context(context) {}

void FormatCommands::toggleStyle(QTextEdit *field, CharacterStyle style)
{
    // One state for the whole selection, as selectionCharFormat reports it: not bold becomes bold
    // everywhere, bold becomes not bold everywhere.
    const bool on = !hasStyle(selectionCharFormat(field), style);
    changeSelectionCharFormat(
        field, [style, on](QTextCharFormat &format) { setStyle(format, style, on); });
}

void FormatCommands::fontBigger(QTextEdit *field)
{
    const int size = selectionFontSize(field);
    // From zero or more the size goes up one point, e.g. 12 gives 13; a negative size goes further
    // down, e.g. -1 gives -2, which setFontSize raises to 1.
    setFontSize(field, size >= 0 ? size + 1 : size - 1);
}

void FormatCommands::fontSmaller(QTextEdit *field)
{
    const int size = selectionFontSize(field);
    // E.g. 12 gives 11, and 1 gives 0, which setFontSize raises to 1; a negative size moves one
    // towards zero.
    setFontSize(field, size >= 0 ? size - 1 : size + 1);
}

void FormatCommands::restoreStandard(QTextEdit *field)
{
    // Nothing changes when the category can't be locked.
    if (!m_context.lockActualCategory())
        return;
    applyStandardFormat(field, m_context.mainFontName(), m_context.textFieldFontSize());
}

void FormatCommands::fontColor(QWidget *element, quint32 tcolor)
{
    // The table value is 0x00BBGGRR, so it is converted before any comparison.
    const QColor color = colorFromTColor(tcolor);
    if (auto *field = qobject_cast<QTextEdit *>(element)) {
        const QTextCursor selection = field->textCursor();
        // Returns before locking when the selected range already has the colour, so picking the
        // same colour again locks nothing.
        if (rangeHasTextColor(field, selection.selectionStart(), selection.selectionEnd(), color))
            return;
        if (!m_context.lockActualCategory())
            return;
        changeSelectionCharFormat(
            field, [&color](QTextCharFormat &format) { format.setForeground(color); });
        return;
    }
    if (auto *line = qobject_cast<QLineEdit *>(element)) {
        if (!m_context.lockActualCategory())
            return;
        // The whole line is selected around the palette change and the caret put back afterwards,
        // so the line ends with no selection and the caret where it was.
        const int caret = line->cursorPosition();
        line->selectAll();
        setLineFontColor(line, color);
        line->deselect();
        line->setCursorPosition(caret);
    }
}

void FormatCommands::backgroundColor(QWidget *element, quint32 tcolor)
{
    // A null element or a failed lock leaves everything unchanged; otherwise any element kind gets
    // the palette's Base colour.
    if (!element || !m_context.lockActualCategory())
        return;
    setElementBackground(element, colorFromTColor(tcolor));
    if (auto *field = qobject_cast<QTextEdit *>(element)) {
        // The field's colour replaces every highlight in it.
        const int caret = field->textCursor().position();
        changeAllCharFormats(field, [](QTextCharFormat &format) { format.clearBackground(); });
        QTextCursor cursor = field->textCursor();
        cursor.setPosition(caret);
        field->setTextCursor(cursor);
    }
}

void FormatCommands::leftJustify(QTextEdit *field)
{
    changeSelectionBlockFormats(
        field, [](QTextBlockFormat &format) { format.setAlignment(Qt::AlignLeft); });
}

void FormatCommands::centre(QTextEdit *field)
{
    changeSelectionBlockFormats(
        field, [](QTextBlockFormat &format) { format.setAlignment(Qt::AlignHCenter); });
}

void FormatCommands::bullets(QTextEdit *field)
{
    // If selectionHasBullets reports bullets, all selected paragraphs lose them, otherwise all get
    // them.
    const bool on = !selectionHasBullets(field);
    QTextCursor cursor = field->textCursor();
    // Bullets and indent change inside one edit block, so one undo reverts both.
    cursor.beginEditBlock();
    setSelectionBullets(field, on);
    setFirstIndent(field, on ? kBulletIndent : 0);
    cursor.endEditBlock();
}

void FormatCommands::indent(QTextEdit *field)
{
    // E.g. a first indent of 15 becomes 25 on every selected paragraph.
    setFirstIndent(field, firstIndentOfSelection(field) + kIndentStep);
}

void FormatCommands::unIndent(QTextEdit *field)
{
    const qreal first = firstIndentOfSelection(field);
    // Below one step the indent goes to 0 rather than negative, e.g. 7 becomes 0 and 25 becomes
    // 15.
    setFirstIndent(field, first < kIndentStep ? 0 : first - kIndentStep);
}

void FormatCommands::copyFormat(const QTextEdit *field)
{
    if (!field)
        return;
    // A later copy replaces the stored format; a null field keeps the earlier one.
    m_copied = copyFormatOf(field);
    m_formatCopied = true;
}

void FormatCommands::pasteFormat(QTextEdit *field)
{
    // Nothing is pasted before a first copyFormat or when the lock fails.
    if (!field || !m_formatCopied || !m_context.lockActualCategory())
        return;
    pasteFormatOnto(field, m_copied);
}

void FormatCommands::formatPainter(QTextEdit *field)
{
    if (!m_formatCopied)
        return;
    // The flag is cleared even when pasteFormat returned without pasting, so the painter works at
    // most once per copy.
    pasteFormat(field);
    m_formatCopied = false;
}

void FormatCommands::undo(QWidget *element)
{
    // A null element or one that is neither a QTextEdit nor a QLineEdit is ignored, since
    // qobject_cast yields null for both.
    if (auto *field = qobject_cast<QTextEdit *>(element))
        field->undo();
    else if (auto *line = qobject_cast<QLineEdit *>(element))
        line->undo();
}

// Only text fields redo; the menu shows Redo only on text fields.
void FormatCommands::redo(QWidget *element)
{
    if (auto *field = qobject_cast<QTextEdit *>(element))
        field->redo();
}

void FormatCommands::cut(QWidget *element)
{
    if (auto *field = qobject_cast<QTextEdit *>(element))
        field->cut();
    else if (auto *line = qobject_cast<QLineEdit *>(element))
        line->cut();
}

void FormatCommands::copy(QWidget *element)
{
    if (auto *field = qobject_cast<QTextEdit *>(element))
        field->copy();
    else if (auto *line = qobject_cast<QLineEdit *>(element))
        line->copy();
}

} // namespace fh
