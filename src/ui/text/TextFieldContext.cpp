/*
 * Answers the text field commands' questions by forwarding them to three shared objects. The lock
 * service takes the category lock; the window reports loading, font application and the field font
 * size; the process state supplies the user's main font and the host for errors. Only references
 * are held, so all three must outlive the context.
 */
#include "ui/text/TextFieldContext.h"

#include "persistence/CategoryLockService.h"
#include "storage/AppState.h"
#include "storage/Host.h"
#include "ui/text/TextFieldWindow.h"

namespace fh {

TextFieldContext::TextFieldContext(AppState &state, CategoryLockService &locks,
                                   TextFieldWindow &window)
    : m_state(state), m_locks(locks), m_window(window)
{
}

bool TextFieldContext::lockActualCategory()
{
    return m_locks.lockActualCategory();
}

bool TextFieldContext::loadingCategory() const
{
    return m_window.loadingCategory();
}

bool TextFieldContext::applyingFonts() const
{
    return m_window.applyingFonts();
}

QString TextFieldContext::mainFontName() const
{
    return m_state.user.userFontMain;
}

qreal TextFieldContext::textFieldFontSize() const
{
    return m_window.textFieldFontSize();
}

void TextFieldContext::showError(const QString &text) const
{
    if (m_state.host)
        m_state.host->showError(text);
}

} // namespace fh
