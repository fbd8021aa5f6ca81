#pragma once

#include "ui/TextFieldHooks.h"

namespace fh {

struct AppState;
class CategoryLockService;

// The process state, the locks and the hooks the text field commands share.
class TextFieldContext
{
public:
    TextFieldContext(AppState &state, CategoryLockService &locks, TextFieldHooks hooks);

    AppState &state() const { return state_; }
    const TextFieldHooks &hooks() const { return hooks_; }
    void setHooks(TextFieldHooks hooks) { hooks_ = std::move(hooks); }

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
    AppState &state_;
    CategoryLockService &locks_;
    TextFieldHooks hooks_;
};

} // namespace fh
