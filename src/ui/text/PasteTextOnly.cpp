/*
 * Routes Paste and Paste (Text only). paste reads the clipboard text once and checks for a
 * category, then a page, handing either to the TextFieldWindow; anything else goes into the
 * widget's own paste. pasteTextOnly puts the clipboard's text, with line breaks unified, into the
 * focused text field in the standard format, or pastes into the focused line.
 */
#include "ui/text/PasteTextOnly.h"

#include "geometry/PageDesign.h"
#include "pages/SystemClipboard.h"
#include "persistence/transfer/ClipboardFormat.h"
#include "storage/AppState.h"
#include "storage/ProductInfo.h"
#include "ui/text/TextFieldContext.h"
#include "ui/text/TextFieldFocus.h"
#include "ui/text/TextFieldFormat.h"
#include "ui/text/TextFieldTexts.h"
#include "ui/text/TextFieldWindow.h"

#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <exception>

namespace fh {

namespace {

// Turns every line break into "\n": "a\r\nb\rc" becomes "a\nb\nc". The pair is replaced first,
// since replacing lone "\r" first would turn each "\r\n" into two breaks.
QString clipboardPlainText()
{
    QString text = clipboardText();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

PasteCommands::PasteCommands(TextFieldContext &context, const TextFieldFocus &focus)
    : m_context(context), m_focus(focus)
{
}

void PasteCommands::paste(QWidget *target)
{
    // Read once: what decides the route is what the paste gets.
    const QString text = clipboardText();
    TextFieldWindow &window = m_context.window();
    if (holdsCategory(text)) {
        window.pasteCategory(text);
        return;
    }
    if (holdsPage(text)) {
        // At kMaxPages pages an error is shown and nothing is pasted.
        if (window.pageCount() >= kMaxPages) {
            m_context.showError(textfieldtexts::pageLimitReached(kMaxPages));
            return;
        }
        // Maximize and freeform are left and any search stopped before the page is inserted.
        m_context.state().modes().leaveMaximizeAndFreeform();
        m_context.state().search().stop();
        window.pastePage(text);
        return;
    }
    if (auto *field = qobject_cast<QTextEdit *>(target))
        field->paste();
    else if (auto *line = qobject_cast<QLineEdit *>(target))
        line->paste();
}

void PasteCommands::pasteTextOnly()
{
    // The lock is tried before the focus is looked at.
    if (!m_context.lockActualCategory())
        return;
    QTextEdit *field = m_focus.currentTextField();
    QLineEdit *line = m_focus.currentLine();
    // A focused text field wins over a focused line; when that field is hidden nothing is pasted,
    // not even into the line.
    if (field) {
        if (!field->isVisible())
            return;
        try {
            // One undo step for the format and the text.
            QTextCursor step(field->document());
            step.beginEditBlock();
            applyStandardFormat(field, m_context.mainFontName(), m_context.textFieldFontSize());
            QTextCursor cursor = field->textCursor();
            // Inserted with the field's current char format, read after applyStandardFormat,
            // instead of the clipboard's formatting.
            cursor.insertText(clipboardPlainText(), field->currentCharFormat());
            field->setTextCursor(cursor);
            step.endEditBlock();
        } catch (const std::exception &) {
            m_context.showError(
                faultReportText(QLatin1String(textfieldtexts::kPasteTextOnlyOperation)));
        }
        return;
    }
    if (line && line->isVisible())
        line->paste();
}

} // namespace fh
