/*
 * Builds the twenty category buttons and the category menu, and turns mouse events on the buttons
 * into switches, renames, menus and drags. A press switches the category through the window and
 * records where the buttons' midlines are. Moves then shift the pressed button, clamped to the
 * column. A release either counts as a click or asks, by signal, for the category to move by a
 * number of places. Layout metrics must be set before the buttons can be placed, and the menu's
 * commands act on the category that the right click made current.
 */
#include "ui/column/CategoryColumn.h"
#include "pages/SystemClipboard.h"
#include "ui/column/CategoryColumnWindow.h"

#include "pages/MenuKeys.h"

#include "persistence/CategoryLockService.h"
#include "storage/AppState.h"
#include "storage/Host.h"
#include "ui/column/CategoryButton.h"
#include "ui/column/CategoryColumnDrag.h"
#include "ui/column/ColumnTexts.h"
#include "ui/layout/WindowLayout.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

namespace fh {

namespace {

// Object names of the colour items, indexed by colour code in buildMenu; the order must follow the
// CategoryColor codes.
constexpr const char *kColorActionNames[kCategoryColorCount] = {
    "mnuCategoryColorNormal", "mnuCategoryColorRed",    "mnuCategoryColorGreen",
    "mnuCategoryColorBlue",   "mnuCategoryColorYellow", "mnuCategoryColorOrange",
    "mnuCategoryColorGray",   "mnuCategoryColorPurple", "mnuCategoryColorAqua",
};

} // namespace

CategoryColumn::CategoryColumn(AppState &state, CategoryLockService &locks,
                               CategoryColumnWindow &window, QWidget *parent)
    : QWidget(parent), m_state(state), m_locks(locks), m_window(window)
{
    setObjectName(QStringLiteral("CategoryColumn"));
    // Buttons are numbered from 1, so m_buttons[n - 1] holds category n. The event filter sends
    // their mouse events to this column.
    for (int n = 1; n <= kCategoryCount; ++n) {
        auto *button = new CategoryButton(n, m_pictures, this);
        button->setCursor(Qt::PointingHandCursor);
        button->installEventFilter(this);
        m_buttons << button;
    }
    auto *box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("edtRename"));
    m_rename = new CategoryRename(state, locks, window, box, this);
    buildMenu();
}

CategoryButton *CategoryColumn::button(int category) const
{
    // Maps a category number to its button; 0 or any number above the button count gives nullptr.
    return category >= 1 && category <= m_buttons.size() ? m_buttons.at(category - 1) : nullptr;
}

QRect CategoryColumn::columnRectangle(const LayoutMetrics &m)
{
    // The column starts 8 px right of the page area and takes the rest of the client width, never
    // less than 0. For example, a margin of 10, a page width of 600 and a client width of 800 give
    // left 618 and width 182.
    const int left = kFrameMargin + m.pageAreaWidth + 8;
    return {left, 0, qMax(0, m.clientWidth - left), m.clientHeight};
}

void CategoryColumn::setLayoutMetrics(const LayoutMetrics &metrics)
{
    m_metrics = metrics;
    const QRect area = columnRectangle(metrics);
    m_origin = area.topLeft();
    // Without a parent the column cannot be positioned, so it only takes the size. The origin is
    // kept either way for toClient and toLocal.
    if (parentWidget())
        setGeometry(area);
    else
        resize(area.size());
    placeCategoryButtons();
}

void CategoryColumn::showColumn()
{
    for (CategoryButton *button : std::as_const(m_buttons)) {
        // columnCategories is indexed by the category number itself, not from 0.
        const TCategory &entry = m_state.column.columnCategories[button->category()];
        button->setText(entry.categoryName);
        button->setCategoryColor(entry.categoryColor);
    }
}

void CategoryColumn::placeCategoryButtons()
{
    const QSize size(m_metrics.categoryButtonWidth, m_metrics.categoryButtonHeight);
    // Setting the size first clears the face cache when the size or pixel ratio changed, before
    // the buttons are repainted at their new size.
    m_pictures.setButtonSize(size, devicePixelRatioF());
    for (CategoryButton *button : std::as_const(m_buttons)) {
        const int n = button->category();
        // Each button's rectangle depends on which category is current, because the current one
        // stands out from the rest.
        button->setGeometry(
            toLocal(categoryButtonRectangle(m_metrics, n, m_state.currentCategory)));
        button->setCurrent(n == m_state.currentCategory);
    }
    update();
}

void CategoryColumn::startRename(int category)
{
    m_rename->start(button(category), m_metrics.sizeClass);
}

void CategoryColumn::finishRename()
{
    m_rename->accept();
}

void CategoryColumn::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("pmnCategoriesMenu"));
    const auto addAction = [this](QMenu *menu, const char *name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    m_renameAction = addAction(m_menu, "mnuRenameCategory", columnTexts::renameCategory());
    m_copyAction = addAction(m_menu, "mnuCopyCategory", columnTexts::copyCategory());
    m_pasteAction = addAction(m_menu, "mnuPasteCategory", columnTexts::pasteCategory());
    m_deleteAction = addAction(m_menu, "mnuDeleteCategory", columnTexts::deleteCategory());
    m_colorMenu = m_menu->addMenu(columnTexts::categoryColor());
    m_colorMenu->menuAction()->setObjectName(QStringLiteral("mnuCategoryColor"));
    auto *group = new QActionGroup(m_colorMenu);
    group->setExclusive(true);
    for (int code = 0; code < kCategoryColorCount; ++code) {
        const auto color = static_cast<CategoryColor>(code);
        QAction *action =
            addAction(m_colorMenu, kColorActionNames[code], columnTexts::colorItem(color));
        action->setCheckable(true);
        // The tag is one more than the colour code, so code 0 carries 1.
        action->setData(code + 1); // the item's tag
        group->addAction(action);
        // Each item captures its own colour, so choosing an item needs no lookup of the tag.
        connect(action, &QAction::triggered, this, [this, color] { chooseColor(color); });
        m_colorActions << action;
    }
    m_menu->addSeparator();
    m_openFolderAction = addAction(m_menu, "mnuOpenFolderHere", columnTexts::openFolderHere());

    // Enabled states and the colour check are refreshed each time, just before the menu shows.
    connect(m_menu, &QMenu::aboutToShow, this, &CategoryColumn::updateMenu);
    // Rename starts only after the switch succeeds, because startRename opens the box on the
    // current category.
    connect(m_renameAction, &QAction::triggered, this, [this] {
        if (select(m_menuTarget))
            startRename(m_menuTarget);
    });
    connect(m_copyAction, &QAction::triggered, this, [this] { emit copyRequested(m_menuTarget); });
    connect(m_pasteAction, &QAction::triggered, this, &CategoryColumn::pasteRequested);
    connect(m_deleteAction, &QAction::triggered, this,
            [this] { emit deleteRequested(m_menuTarget); });
    connect(m_openFolderAction, &QAction::triggered, this, &CategoryColumn::openFolderHere);
    showMenuKeys(m_menu);
}

bool CategoryColumn::select(int category)
{
    // Recorded before the switch is attempted, so it is set even when the window refuses.
    m_state.lastNavigation = NavigationKind::Category;
    return m_window.selectCategory(category);
}

void CategoryColumn::updateMenu()
{
    // In freeform mode, rename, delete, colour and paste are all disabled.
    const bool freeform = m_state.modes().freeform();
    m_renameAction->setEnabled(!freeform);
    m_deleteAction->setEnabled(!freeform);
    m_colorMenu->menuAction()->setEnabled(!freeform);
    m_pasteAction->setEnabled(!freeform && (clipboardHoldsCategory() || clipboardHoldsPage()));
    const int current = m_state.currentCategory;
    // The check goes to the current category's colour. A right click has already made the target
    // current, so this is the target's colour. A code with no item leaves the previous check in
    // place.
    if (current >= 1 && current <= kCategoryCount) {
        const int code = m_state.column.columnCategories[current].categoryColor;
        if (code >= 0 && code < m_colorActions.size())
            m_colorActions.at(code)->setChecked(true);
    }
}

void CategoryColumn::openMenu(int category, const QPoint &globalPosition)
{
    m_menuTarget = category;
    m_menu->popup(globalPosition);
}

void CategoryColumn::chooseColor(CategoryColor color)
{
    // A target outside 1..kCategoryCount, such as 0 before any menu opened, changes nothing.
    if (m_menuTarget < 1 || m_menuTarget > kCategoryCount)
        return;
    // If the lock is refused, the colour is not stored and nothing is redrawn.
    if (!m_locks.lockColumnAndCategory())
        return;
    m_state.column.columnCategories[m_menuTarget].categoryColor = color;
    // The colour is saved and unlocked before the faces are redrawn and listeners are told.
    m_locks.UNlockColumnAndSave();
    showColumn();
    emit columnColorChanged(m_menuTarget);
}

void CategoryColumn::openFolderHere()
{
    // With no host, nothing is shown.
    if (m_state.host)
        m_state.host->showInFileManager(
            m_state.locations.getCategoryFileAndPath(m_state.currentCategory));
}

bool CategoryColumn::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<CategoryButton *>(watched);
    // Only this column's own buttons are handled; every other watched object goes to the base
    // filter.
    if (!button || button->parent() != this)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return mousePress(button, static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        return mouseMove(button, static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return mouseRelease(button, static_cast<QMouseEvent *>(event));
    case QEvent::ToolTip:
        return showHint(button, event);
    default:
        return QWidget::eventFilter(watched, event);
    }
}

bool CategoryColumn::mousePress(CategoryButton *button, QMouseEvent *event)
{
    // While a move runs, presses are swallowed so a new drag cannot start.
    if (m_moveInProgress)
        return true;
    // Another instance may have renamed or recoloured categories meanwhile.
    m_locks.reloadColumnIfChanged();
    const int category = button->category();
    // The first press of a double click has already switched to the category. So a double click on
    // a button that became current opens its rename, and a second double click accepts a rename
    // that is already open.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (m_rename->isOpen())
            m_rename->accept();
        else if (category == m_state.currentCategory)
            startRename(category);
        return true;
    }
    // A right click closes an open rename, switches, and opens the menu only when the switch
    // succeeded.
    if (event->button() == Qt::RightButton) {
        finishRename();
        // The menu's commands act on the current category: none for a
        // category that could not be switched to.
        if (select(category))
            openMenu(category, event->globalPosition().toPoint());
        return true;
    }
    if (event->button() != Qt::LeftButton)
        return true;
    finishRename();
    // Armed means the next moves drag this button; a refused switch disarms it below.
    m_armed = true;
    // The button is raised so it draws over its neighbours while it is dragged.
    button->raise();
    m_lastGlobal = event->globalPosition().toPoint();
    // A refused switch leaves nothing to drag: a move would take the
    // category that stayed current.
    if (category != m_state.currentCategory && !select(category)) {
        m_armed = false;
        return true;
    }
    button->setDown(true);
    // The start top and the midlines are kept in client coordinates, the same ones the drag
    // arithmetic uses.
    m_startTop = toClient(button->geometry()).top();
    m_midlines.clear();
    // One midline per button, in category order, taken before anything moves; the drop target
    // counts against this snapshot.
    for (const CategoryButton *other : std::as_const(m_buttons))
        m_midlines << categoryButtonMidline(toClient(other->geometry()));
    return true;
}

bool CategoryColumn::mouseMove(CategoryButton *button, QMouseEvent *event)
{
    // Unarmed moves pass through to the button (false), while moves during a running move are
    // swallowed (true).
    if (m_moveInProgress || !m_armed)
        return m_moveInProgress;
    finishRename();
    const QPoint global = event->globalPosition().toPoint();
    // The delta is measured from the last event, not from the press, so each move shifts the
    // button step by step.
    const QPoint delta = global - m_lastGlobal;
    m_lastGlobal = global;
    // The new place is clamped inside the client area and to the column's horizontal band.
    const QRect moved = dragCategoryButton(toClient(button->geometry()), delta.x(), delta.y(),
                                           QSize(m_metrics.clientWidth, m_metrics.clientHeight),
                                           m_metrics.columnWidth);
    button->setGeometry(toLocal(moved));
    return true;
}

bool CategoryColumn::mouseRelease(CategoryButton *button, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_armed || m_moveInProgress)
        return true;
    // The flag stays set while moveRequested is handled, so presses arriving meanwhile are
    // ignored.
    m_moveInProgress = true;
    m_armed = false;
    button->setDown(false);
    drop(button);
    m_moveInProgress = false;
    return true;
}

void CategoryColumn::drop(CategoryButton *button)
{
    const QRect client = toClient(button->geometry());
    const int left = m_metrics.selectedButtonLeft;
    // A release too close to the start top, or too far sideways, is treated as a click. The
    // buttons return to their places.
    if (!categoryDropIsMove(client, left, m_startTop)) {
        placeCategoryButtons();
        // The click, unless this release ends the double click that opened
        // the button's rename: that rename stays open for typing.
        if (!(m_rename->isOpen() && m_rename->button() == button))
            select(button->category());
        return;
    }
    const int dragged = button->category();
    // The dragged button's current midline is counted against the midlines taken at the press.
    const int target = categoryDropTarget(m_midlines, categoryButtonMidline(client), dragged);
    // The button's left snaps back to the selected position and its top stays where it was
    // dropped.
    button->setGeometry(toLocal(QRect(QPoint(left, client.top()), client.size())));
    // For example, category 3 dropped at target 7 gives 4 places with down true; dropped at target
    // 3, no signal is sent.
    const int places = qAbs(dragged - target);
    if (places > 0)
        emit moveRequested(places, target > dragged);
    // The buttons take their places for the current category again.
    placeCategoryButtons();
}

bool CategoryColumn::showHint(CategoryButton *button, QEvent *event)
{
    // The hint shows the category number, its file path and the file's last change time.
    const QString path = m_state.locations.getCategoryFileAndPath(button->category());
    const QString hint =
        columnTexts::categoryHint(button->category(), path, QFileInfo(path).lastModified());
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                       QString(hint).remove(QLatin1Char('\r')), button);
    return true;
}

} // namespace fh
