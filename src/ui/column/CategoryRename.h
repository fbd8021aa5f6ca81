#pragma once

#include "storage/ColumnRecord.h"
#include "ui/column/CategoryButton.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class QLineEdit;

namespace fh {

struct AppState;
class CategoryLockService;
class CategoryButton;

// Colour of the rename box for a category colour; white for an empty caption.
QColor renameBoxColor(CategoryColor color, bool captionEmpty);
// The box over a button, by the window's size class.
QRect renameBoxRectangle(const QRect &button, int sizeClass);

// What accepting a rename needs of the window. Unset hooks succeed.
struct CategoryRenameHooks
{
    // Caption of the current page tab and the current page's title line; the
    // setters show the current tab's page first.
    std::function<QString()> pageCaption;
    std::function<void(const QString &)> setPageCaption;
    std::function<QString()> titleLine;
    std::function<void(const QString &)> setTitleLine;
    // Sets categoryChanged and refreshes the window title.
    std::function<void()> markCategoryChanged;
};

// Renaming a category in place: the rename box lies over the button and
// takes the category's colour; Enter, F12, leaving the box or a right click
// into it accept, Escape cancels. The box shows no context menu.
class CategoryRename : public QObject
{
    Q_OBJECT

public:
    CategoryRename(AppState &state, CategoryLockService &locks, QLineEdit *box,
                   QObject *parent = nullptr);

    void setHooks(CategoryRenameHooks hooks) { m_hooks = std::move(hooks); }
    QLineEdit *box() const { return m_box; }

    bool isOpen() const { return m_button != nullptr; }
    CategoryButton *button() const { return m_button; }

    // Starts the rename of the button's category; false when the locks refuse.
    bool start(CategoryButton *button, int sizeClass);
    // endRename: takes the box text over when it changed.
    void accept();
    // Puts the caption back, then accepts: nothing changes.
    void cancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppState &m_state;
    CategoryLockService &m_locks;
    QLineEdit *m_box;
    QPointer<CategoryButton> m_button;
    CategoryRenameHooks m_hooks;
};

} // namespace fh
