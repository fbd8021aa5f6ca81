/*
 * Answers the text field commands' questions from one shared place. Each query calls its hook from
 * TextFieldHooks and returns a fixed default when that hook is unset. The category lock goes to
 * CategoryLockService, and errors go to the host held in AppState. Hooks can be replaced later
 * with setHooks, and every query then reads the new set.
 */
#include "ui/TextFieldContext.h"

#include "persistence/CategoryLockService.h"
#include "storage/AppState.h"
#include "storage/Host.h"

namespace fh {

namespace {

// Calls the hook with no arguments when it holds a target and otherwise returns fallback. For
// example, an unset pageCount hook yields 0, and an unset mainFontName hook yields "Times New
// Roman".
template <typename R, typename... A> R callOr(const std::function<R(A...)> &hook, R fallback)
{
    return hook ? hook() : fallback;
}

} // namespace

TextFieldContext::TextFieldContext(AppState &state, CategoryLockService &locks,
                                   TextFieldHooks hooks)
    : state_(state), locks_(locks), hooks_(std::move(hooks))
{
}

bool TextFieldContext::lockActualCategory()
{
    return locks_.lockActualCategory();
}

bool TextFieldContext::loadingCategory() const
{
    return callOr(hooks_.loadingCategory, false);
}

bool TextFieldContext::applyingFonts() const
{
    return callOr(hooks_.applyingFonts, false);
}

QString TextFieldContext::mainFontName() const
{
    return callOr(hooks_.mainFontName, QStringLiteral("Times New Roman"));
}

qreal TextFieldContext::textFieldFontSize() const
{
    return callOr(hooks_.textFieldFontSize, qreal(10));
}

bool TextFieldContext::clipboardHasCategory() const
{
    return callOr(hooks_.clipboardHasCategory, false);
}

bool TextFieldContext::clipboardHasPage() const
{
    return callOr(hooks_.clipboardHasPage, false);
}

int TextFieldContext::pageCount() const
{
    return callOr(hooks_.pageCount, 0);
}

void TextFieldContext::showError(const QString &text) const
{
    if (state_.host)
        state_.host->showError(text);
}

} // namespace fh
