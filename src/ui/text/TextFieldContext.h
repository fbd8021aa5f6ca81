#pragma once

#include <QString>

namespace fh {

struct AppState;
class CategoryLockService;
class TextFieldWindow;

// The process state, the locks and the window the text field commands share.
class TextFieldContext
{
public:
    TextFieldContext(AppState &state, CategoryLockService &locks, TextFieldWindow &window);

    AppState &state() const { return m_state; }
    TextFieldWindow &window() const { return m_window; }

    bool lockActualCategory();
    bool loadingCategory() const;
    bool applyingFonts() const;
    QString mainFontName() const;
    qreal textFieldFontSize() const;

    // Through the host; quiet when there is none.
    void showError(const QString &text) const;

private:
    AppState &m_state;
    CategoryLockService &m_locks;
    TextFieldWindow &m_window;
};

} // namespace fh
