#pragma once

#include "pages/ZoomHelper.h"
#include "ui/column/CategoryPictures.h"
#include "ui/column/CategoryRename.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;

namespace fh {

struct AppState;
class CategoryColumnWindow;
class CategoryLockService;
class CategoryButton;

// The category column: the buttons Site1 to Site20 with their names and
// colour faces, the current category standing out, the gestures on them
// (click, double click, right click, drag), the rename in place and the
// category menu pmnCategoriesMenu. Switching goes through the window's
// selectCategory; moving, copying, pasting and deleting are done by the window on the
// column's signals.
class CategoryColumn : public QWidget
{
    Q_OBJECT

public:
    CategoryColumn(AppState &state, CategoryLockService &locks, CategoryColumnWindow &window,
                   QWidget *parent = nullptr);

    // Where the column lies in the window: right of the splitter, full height.
    static QRect columnRectangle(const LayoutMetrics &metrics);
    // Takes the metrics of a new layout: the column's place, then the buttons.
    void setLayoutMetrics(const LayoutMetrics &metrics);
    const LayoutMetrics &layoutMetrics() const { return m_metrics; }

    // showColumn: captions and faces from the current column.
    void showColumn();
    // PlaceCategoryButtons: the current category's button stands out.
    void placeCategoryButtons();

    CategoryButton *button(int category) const;
    CategoryRename &rename() { return *m_rename; }
    QMenu *menu() const { return m_menu; }
    // The button the menu was opened on.
    int menuTarget() const { return m_menuTarget; }

    // Starts the rename of a category (F2, the menu).
    void startRename(int category);
    // Accepts an open rename (window moves, category switches, the hotkey).
    void finishRename();

    bool isMoveInProgress() const { return m_moveInProgress; }
    // Also set by the keyboard move; new drags are ignored meanwhile.
    void setMoveInProgress(bool inProgress) { m_moveInProgress = inProgress; }

    // Opens the category menu for a button at a global position.
    void openMenu(int category, const QPoint &globalPosition);

signals:
    // A drop that moves the current category by places.
    void moveRequested(int places, bool down);
    void copyRequested(int category);
    void pasteRequested();
    void deleteRequested(int category);
    void columnColorChanged(int category);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // SelectCategory(N); true when N is current afterwards.
    bool select(int category);
    void buildMenu();
    void updateMenu();
    void chooseColor(CategoryColor color);
    void openFolderHere();
    QRect toClient(const QRect &local) const { return local.translated(m_origin); }
    QRect toLocal(const QRect &client) const { return client.translated(-m_origin); }

    bool mousePress(CategoryButton *button, QMouseEvent *event);
    bool mouseMove(CategoryButton *button, QMouseEvent *event);
    bool mouseRelease(CategoryButton *button, QMouseEvent *event);
    void drop(CategoryButton *button);
    bool showHint(CategoryButton *button, QEvent *event);

    AppState &m_state;
    CategoryLockService &m_locks;
    CategoryColumnWindow &m_window;
    LayoutMetrics m_metrics;
    QPoint m_origin;
    CategoryPictures m_pictures;
    QList<CategoryButton *> m_buttons;
    CategoryRename *m_rename = nullptr;

    QMenu *m_menu = nullptr;
    QAction *m_renameAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_deleteAction = nullptr;
    QMenu *m_colorMenu = nullptr;
    QList<QAction *> m_colorActions;
    QAction *m_openFolderAction = nullptr;
    int m_menuTarget = 0;

    // The drag of a button.
    bool m_armed = false;
    bool m_moveInProgress = false;
    QPoint m_lastGlobal;
    int m_startTop = 0;
    QList<int> m_midlines;
};

} // namespace fh
