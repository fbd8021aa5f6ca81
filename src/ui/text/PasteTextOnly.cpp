#include "ui/text/PasteTextOnly.h"

#include "storage/AppState.h"
#include "storage/ProductInfo.h"
#include "ui/text/TextFieldContext.h"
#include "ui/text/TextFieldFocus.h"
#include "ui/text/TextFieldFormat.h"
#include "ui/text/TextFieldTexts.h"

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
    const TextFieldHooks &hooks = m_context.hooks();
    if (m_context.clipboardHasCategory()) {
        if (hooks.pasteCategory)
            hooks.pasteCategory();
        return;
    }
    if (m_context.clipboardHasPage()) {
        if (m_context.pageCount() >= kMaximumPages) {
            m_context.showError(textfieldtexts::pageLimitReached(kMaximumPages));
            return;
        }
        m_context.state().modes().leaveMaximizeAndFreeform();
        m_context.state().search().stop();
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
    if (!m_context.lockActualCategory())
        return;
    const TextFieldHooks &hooks = m_context.hooks();
    QTextEdit *field =
        hooks.currentTextField ? hooks.currentTextField() : m_focus.currentTextField();
    QLineEdit *line = hooks.currentLine ? hooks.currentLine() : m_focus.currentLine();
    if (field) {
        if (!field->isVisible())
            return;
        try {
            // One undo step for the format and the text.
            QTextCursor step(field->document());
            step.beginEditBlock();
            applyStandardFormat(field, m_context.mainFontName(), m_context.textFieldFontSize());
            QTextCursor cursor = field->textCursor();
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
