/*
 * Reacts to edits of a widget: outside category loading, font application and start-up, the first
 * change locks the current category, and a rich-text field at or past its maximum length reports
 * that it is full. An exception during this reports the rich-edit limit only once per object.
 */
#include "ui/ChangeTracking.h"

#include "storage/AppState.h"
#include "ui/TextFieldContext.h"
#include "ui/TextFieldTexts.h"

#include <QTextDocument>
#include <QTextEdit>

#include <exception>

namespace fh {

ChangeTracking::ChangeTracking(TextFieldContext &context) : context_(context) {}

void ChangeTracking::ctlOnChangeSaveTest(QWidget *element)
{
    AppState &state = context_.state();
    if (context_.loadingCategory() || context_.applyingFonts() || state.starting)
        return;
    try {
        if (!state.categoryChanged)
            context_.lockActualCategory();
        checkLength(element);
    } catch (const std::exception &) {
        if (!limitMessageShown_) {
            limitMessageShown_ = true;
            context_.showError(textfieldtexts::richEditLimitReached());
        }
    }
}

void ChangeTracking::checkLength(QWidget *element) const
{
    // Title and description lines have no maximum length.
    const auto *field = qobject_cast<const QTextEdit *>(element);
    if (!field || textFieldMaxLength_ <= 0)
        return;
    // characterCount includes the final paragraph separator, so "abc" counts 4 and gives length 3.
    const qint64 length = field->document()->characterCount() - 1;
    if (length >= textFieldMaxLength_)
        context_.showError(textfieldtexts::fieldFull());
}

} // namespace fh
