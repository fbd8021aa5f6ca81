#include "ui/text/TextFieldContext.h"

#include "persistence/CategoryLockService.h"
#include "storage/AppState.h"
#include "storage/Host.h"

namespace fh {

namespace {

template <typename R, typename... A> R callOr(const std::function<R(A...)> &hook, R fallback)
{
    return hook ? hook() : fallback;
}

} // namespace

TextFieldContext::TextFieldContext(AppState &state, CategoryLockService &locks,
                                   TextFieldHooks hooks)
    : m_state(state), m_locks(locks), m_hooks(std::move(hooks))
{
}

bool TextFieldContext::lockActualCategory()
{
    return m_locks.lockActualCategory();
}

bool TextFieldContext::loadingCategory() const
{
    return callOr(m_hooks.loadingCategory, false);
}

bool TextFieldContext::applyingFonts() const
{
    return callOr(m_hooks.applyingFonts, false);
}

QString TextFieldContext::mainFontName() const
{
    return callOr(m_hooks.mainFontName, QStringLiteral("Times New Roman"));
}

qreal TextFieldContext::textFieldFontSize() const
{
    return callOr(m_hooks.textFieldFontSize, qreal(10));
}

bool TextFieldContext::clipboardHasCategory() const
{
    return callOr(m_hooks.clipboardHasCategory, false);
}

bool TextFieldContext::clipboardHasPage() const
{
    return callOr(m_hooks.clipboardHasPage, false);
}

int TextFieldContext::pageCount() const
{
    return callOr(m_hooks.pageCount, 0);
}

void TextFieldContext::showError(const QString &text) const
{
    if (m_state.host)
        m_state.host->showError(text);
}

} // namespace fh
