#pragma once

#include "ui/text/TextFieldHooks.h"

namespace fh {

struct AppState;
class CategoryLockService;

// The process state, the locks and the hooks the text field commands share.
class TextFieldContext
{
public:
    TextFieldContext(AppState &state, CategoryLockService &locks, TextFieldHooks hooks);

    AppState &state() const { return m_state; }
    const TextFieldHooks &hooks() const { return m_hooks; }
    void setHooks(TextFieldHooks hooks) { m_hooks = std::move(hooks); }

    bool lockActualCategory();
    bool loadingCategory() const;
    bool applyingFonts() const;
    QString mainFontName() const;
    qreal textFieldFontSize() const;

    bool clipboardHasCategory() const;
    bool clipboardHasPage() const;
    int pageCount() const;

    // Through the host; quiet when there is none.
    void showError(const QString &text) const;

private:
    AppState &m_state;
    CategoryLockService &m_locks;
    TextFieldHooks m_hooks;
};

} // namespace fh
