#pragma once

#include "storage/ColumnRecord.h"
#include "ui/column/CategoryButton.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QLineEdit;

namespace fh {

struct AppState;
class CategoryColumnWindow;
class CategoryLockService;
class CategoryButton;

// Colour of the rename box for a category colour; white for an empty caption.
QColor renameBoxColor(CategoryColor color, bool captionEmpty);
// The box over a button, by the window's size class.
QRect renameBoxRectangle(const QRect &button, int sizeClass);

// Renaming a category in place: the rename box lies over the button and
// takes the category's colour; Enter, F12, leaving the box or a right click
// into it accept, Escape cancels. The box shows no context menu.
class CategoryRename : public QObject
{
    Q_OBJECT

public:
    CategoryRename(AppState &state, CategoryLockService &locks, CategoryColumnWindow &window,
                   QLineEdit *box, QObject *parent = nullptr);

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
    CategoryColumnWindow &m_window;
};

} // namespace fh
