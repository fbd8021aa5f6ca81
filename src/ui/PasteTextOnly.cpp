/*
 * Carries out the paste commands of fields and lines. A plain paste gives a clipboard category or
 * page to the hooks, a page only below 50 pages and after the special modes and the search state
 * are left; anything else the widget pastes itself. Pasting text only first locks the category,
 * then inserts the clipboard text, line breaks normalized, in the standard format as one undo
 * step.
 */
#include "ui/PasteTextOnly.h"

#include "storage/AppState.h"
#include "storage/ProductInfo.h"
#include "ui/TextFieldContext.h"
#include "ui/TextFieldFocus.h"
#include "ui/TextFieldFormat.h"
#include "ui/TextFieldTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <exception>

namespace fh {

namespace {

constexpr int kMaximumPages = 50;

QString clipboardPlainText()
{
    QString text = QGuiApplication::clipboard()->text();
    // Pairs are replaced before lone carriage returns; the other order would turn "\r\n" into two
    // breaks. "a\r\nb\rc" becomes "a\nb\nc".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

PasteCommands::PasteCommands(TextFieldContext &context, const TextFieldFocus &focus)
    : context_(context), focus_(focus)
{
}

void PasteCommands::paste(QWidget *target)
{
    const TextFieldHooks &hooks = context_.hooks();
    if (context_.clipboardHasCategory()) {
        // The paste ends here even when no hook is set, so a category is never pasted as text.
        if (hooks.pasteCategory)
            hooks.pasteCategory();
        return;
    }
    if (context_.clipboardHasPage()) {
        if (context_.pageCount() >= kMaximumPages) {
            context_.showError(textfieldtexts::pageLimitReached(kMaximumPages));
            return;
        }
        context_.state().modes().leaveMaximizeAndFreeform();
        context_.state().searchState = 0;
        if (hooks.pastePage)
            hooks.pastePage();
        return;
    }
    if (auto *field = qobject_cast<QTextEdit *>(target))
        field->paste();
    else if (auto *line = qobject_cast<QLineEdit *>(target))
        line->paste();
}

void PasteCommands::pasteTextOnly()
{
    if (!context_.lockActualCategory())
        return;
    const TextFieldHooks &hooks = context_.hooks();
    // A hook, when set, takes precedence over the focus tracker for finding the current field or
    // line.
    QTextEdit *field =
        hooks.currentTextField ? hooks.currentTextField() : focus_.currentTextField();
    QLineEdit *line = hooks.currentLine ? hooks.currentLine() : focus_.currentLine();
    if (field) {
        if (!field->isVisible())
            return;
        try {
            // One undo step for the format and the text.
            QTextCursor step(field->document());
            step.beginEditBlock();
            applyStandardFormat(field, context_.mainFontName(), context_.textFieldFontSize());
            QTextCursor cursor = field->textCursor();
            // The text takes the format applyStandardFormat just set, not the clipboard's.
            cursor.insertText(clipboardPlainText(), field->currentCharFormat());
            field->setTextCursor(cursor);
            step.endEditBlock();
        } catch (const std::exception &) {
            context_.showError(
                faultReportText(QLatin1String(textfieldtexts::kPasteTextOnlyOperation)));
        }
        return;
    }
    if (line && line->isVisible())
        line->paste();
}

} // namespace fh
