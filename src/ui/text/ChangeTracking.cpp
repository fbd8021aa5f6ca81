/*
 * Reacts to edits of page elements. Outside category loading, font application and startup, the
 * first change locks the current category and each change checks a rich text field's length
 * against a settable maximum. An exception on the way shows its error only once per object.
 */
#include "ui/text/ChangeTracking.h"

#include "storage/AppState.h"
#include "ui/text/TextFieldContext.h"
#include "ui/text/TextFieldTexts.h"

#include <QTextDocument>
#include <QTextEdit>

#include <exception>

namespace fh {

ChangeTracking::ChangeTracking(TextFieldContext &context) : m_context(context) {}

void ChangeTracking::ctlOnChangeSaveTest(QWidget *element)
{
    AppState &state = m_context.state();
    // Changes made while a category loads, while fonts are applied or during startup neither lock
    // nor check.
    if (m_context.loadingCategory() || m_context.applyingFonts() || state.starting)
        return;
    try {
        if (!state.categoryChanged)
            m_context.lockActualCategory();
        checkLength(element);
    } catch (const std::exception &) {
        if (!m_limitMessageShown) {
            m_limitMessageShown = true;
            m_context.showError(textfieldtexts::richEditLimitReached());
        }
    }
}

void ChangeTracking::checkLength(QWidget *element) const
{
    // Title and description lines have no maximum length.
    const auto *field = qobject_cast<const QTextEdit *>(element);
    // A limit of zero or below turns the length check off.
    if (!field || m_textFieldMaxLength <= 0)
        return;
    // characterCount includes the document's closing paragraph separator, so an empty field gives
    // 0; with a limit of 5 the warning shows once five characters are in.
    const qint64 length = field->document()->characterCount() - 1;
    if (length >= m_textFieldMaxLength)
        m_context.showError(textfieldtexts::fieldFull());
}

} // namespace fh
