/*
 * Implements the main window: a frameless widget whose parts are created and wired by
 * WindowAssembly and to which most methods delegate. It answers several callback interfaces (exit
 * steps, layout target, category column, category reorder, text fields) by forwarding to the
 * switcher, page area, column, category store or locks. Resizes go to the layout timers. A state
 * change saves the category on minimize and reloads column and category on restore. Closing is
 * refused until the exit controller has run its sequence, after which m_closeAllowed lets the next
 * close through.
 */
#include "app/MainWindow.h"
#include "app/WindowAssembly.h"

#include "app/AppTexts.h"
#include "app/ColumnBinding.h"
#include "app/WindowFrame.h"
#include "app/WindowGeometry.h"
#include "freeform/FreeformEditor.h"
#include "freeform/FreeformPanel.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "persistence/CategoryDeletion.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/CategoryLocks.h"
#include "persistence/CategoryReorder.h"
#include "platform/BusyCursor.h"
#include "platform/GlobalHotkey.h"
#include "storage/ColumnFile.h"
#include "storage/SettingsFile.h"
#include "ui/CategorySwitcher.h"
#include "ui/CategoryView.h"
#include "ui/column/CategoryColumn.h"
#include "ui/designchooser/PageDesignCommand.h"
#include "ui/layout/FontSizes.h"
#include "ui/layout/LayoutTimers.h"
#include "ui/layout/WindowLayoutSplitter.h"
#include "ui/search/SearchControls.h"
#include "ui/text/TextFieldController.h"
#include "ui/transfer/ClipboardTransfer.h"

#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QWindowStateChangeEvent>

namespace fh {

namespace {

// Without a primary screen, saved geometry is still computed against a fixed size of 1920 by 1080.
QSize primaryScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1920, 1080);
}

} // namespace

MainWindow::MainWindow(Host &host, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowFlag(Qt::FramelessWindowHint);
    setMinimumSize(400, 345);
    // The frame paints every pixel: filling the window first would only be painted over.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A 1 ms single-shot timer, so once started its handler runs on an early pass of the event
    // loop.
    m_startTimer.setObjectName(QStringLiteral("tmrAnwendungsStart"));
    m_startTimer.setInterval(1);
    m_startTimer.setSingleShot(true);
    // assemble must run before any other member call, because the methods below use the parts it
    // creates without null checks.
    WindowAssembly::assemble(*this, host);
    updateWindowTitle();
}

MainWindow::~MainWindow() = default;

void MainWindow::finishRenames()
{
    m_column->finishRename();
    // endRename is called only while a page rename is open.
    if (m_pageArea->tabs().renameState() != PageTabs::RenameNone)
        m_pageArea->tabs().endRename();
}

void MainWindow::acceptOpenRenameUnchanged()
{
    m_column->rename().cancel();
    m_pageArea->tabs().cancelRename();
}

void MainWindow::stopStartTimer()
{
    m_startTimer.stop();
}

void MainWindow::saveColumnIfChanged()
{
    m_columnStore->saveColumnIfChanged();
}

// Leaving the program leaves the category: a failed save is asked about.
void MainWindow::leaveSpecialModes()
{
    m_state.modes().leaveMaximizeAndFreeform();
}

bool MainWindow::saveCategoryAtExit()
{
    return m_switcher->saveCategoryAtExit();
}

QString MainWindow::writeRescueFile()
{
    return m_categories->writeRescueFile();
}

void MainWindow::endMessageLoop()
{
    // Pending events run first. m_closeAllowed is set before quitting, so any close arriving from
    // here on is accepted by closeEvent.
    QApplication::processEvents();
    m_closeAllowed = true;
    emit exitRequested();
    QApplication::quit();
}

bool MainWindow::saveCategoryBeforeMove()
{
    return m_switcher->saveCategoryLeft();
}

void MainWindow::letEventsRun()
{
    QApplication::processEvents();
}

void MainWindow::showBusy(bool busy)
{
    busy ? showBusyCursor() : showNormalCursor();
}

bool MainWindow::selectCategory(int category)
{
    return m_switcher->selectCategory(category);
}

void MainWindow::showCategoryNameOnPage(const QString &name)
{
    m_pageArea->tabs().takeCategoryName(name);
    updateWindowTitle();
}

void MainWindow::relayAllPages()
{
    m_pageArea->relayAllPages();
}

void MainWindow::relayCurrentPage()
{
    m_pageArea->layOutSelectedPage();
}

void MainWindow::deleteCategory(int category)
{
    // The category left must be saved before the one to delete is shown.
    if (!m_switcher->selectCategory(category))
        return;
    // After the deletion, the callback shows the column again, and the title is redrawn from the
    // state as the deletion left it.
    fh::deleteCategory(m_state, *m_categoryView, *m_locks, [this] { showColumn(); });
    updateWindowTitle();
}

void MainWindow::updateWindowTitle()
{
    setWindowTitle(texts::windowTitle(m_state.categoryChanged, m_state.user.userStartOneInstance));
}

void MainWindow::bringToFront()
{
    // During start-up the welcome dialog (or nothing yet) is what the user sees.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
        return;
    }
    // While starting and still hidden, nothing is shown, so a second start or a hotkey cannot
    // bring up the window before start-up shows it.
    if (m_state.starting && !isVisible())
        return;
    if (isMinimized() || !isVisible())
        showNormal();
    // Clears only the minimized bit and adds WindowActive, so a maximized or full-screen state is
    // kept.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void MainWindow::showMinimizedWithoutFlash()
{
    // Shown 10000 pixels to the left while it becomes minimized, so nothing drawn before the
    // minimize lands on screen. The left position is then put back, so a later restore appears in
    // place.
    const int left = x();
    move(left - 10000, y());
    setWindowState(Qt::WindowMinimized);
    show();
    move(left, y());
}

void MainWindow::relayoutWindow()
{
    // Metrics come first, because every later step takes them. The splitter is raised last so it
    // stays above the page area, which covers the whole rect.
    const LayoutMetrics metrics = currentLayoutMetrics();
    m_pageArea->setGeometry(rect());
    m_pageArea->applyLayoutMetrics(metrics);
    m_column->setLayoutMetrics(metrics);
    formResizeOnlyFonts(metrics);
    m_searchControls->applyLayout(metrics, m_state.user.userFontMain,
                                  m_pageArea->elements().fontSizes().searchBox);
    m_splitter->setGeometry(controlRectangle(metrics, QStringLiteral("ImageSlider")));
    m_splitter->raise();
    // The null check lets relayoutWindow run before the layout timers exist.
    if (m_layoutTimers)
        m_layoutTimers->syncAntiFlicker();
    update();
}

LayoutMetrics MainWindow::currentLayoutMetrics() const
{
    const TUser &user = m_state.user;
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // In pixels, not points: the same window size in points then gets the same
    // proportions at every scale factor, as at scale 1.
    const int screenHeight =
        screen ? qRound(screen->geometry().height() * screen->devicePixelRatio()) : 1080;
    return computeLayoutMetrics(height(), width(), height(), screenHeight, user.userZoomPagesHeight,
                                user.userZoomCategoriesWidth);
}

void MainWindow::formResizeOnlyFonts(const LayoutMetrics &metrics)
{
    const TUser &user = m_state.user;
    // The rollback keeps m_applyingFonts true until the function returns, even on an exception.
    // Through applyingFonts(), the text fields can then tell that these font changes come from the
    // layout and not from the user.
    const QScopedValueRollback applying(m_applyingFonts, true);
    const UserFontSizes userSizes{user.userFontSizeTextFields, user.userFontSizeDecriptions,
                                  user.userFontSizeCategoryButtons, user.userFontSizePageTabs};
    const FontSizes sizes = computeFontSizes(metrics, userSizes);
    m_pageArea->setFontSizes(sizes);
    m_pageArea->setTextZoomPercent(metrics.textZoomPercent);
    applyFontSizes(sizes, metrics.textZoomPercent, columnFontTargets());
}

void MainWindow::ApplyOnlyFontName()
{
    const QScopedValueRollback applying(m_applyingFonts, true);
    m_pageArea->setMainFontName(m_state.user.userFontMain);
    applyFontName(m_state.user.userFontMain, columnFontTargets());
    m_searchControls->applyFont(m_state.user.userFontMain);
}

FontTargets MainWindow::columnFontTargets() const
{
    // The page elements and the tab bar follow the fonts through the page area.
    FontTargets targets;
    // Buttons are numbered from 1, and the loop stops at the first number for which button returns
    // null.
    for (int n = 1; CategoryButton *button = m_column->button(n); ++n)
        targets.categoryButtons << button;
    // The freeform label and buttons join the targets only once the freeform editor exists.
    if (m_freeform) {
        targets.freeformLabel = m_freeform->panel().label();
        targets.freeformButtons << m_freeform->panel().okayButton()
                                << m_freeform->panel().cancelButton();
    }
    return targets;
}

void MainWindow::layoutEverything()
{
    relayoutWindow();
    if (!m_state.starting)
        m_pageArea->relayAllPages();
}

void MainWindow::showColumn()
{
    m_column->showColumn();
    m_column->placeCategoryButtons();
}

void MainWindow::saveSettings()
{
    SettingsSaveContext context;
    context.fileName = m_state.locations.getSettingsFileAndPath();
    context.sources = currentSettingsSources(m_state);
    // Position and size are saved only when the window is not minimized and this is not the first
    // start. Otherwise context.window keeps its default.
    if (!isMinimized() && !m_state.firstStart) {
        const QSize screen = primaryScreenSize();
        context.window = WindowMetrics{x(),
                                       y(),
                                       width(),
                                       height(),
                                       screen.width(),
                                       screen.height(),
                                       m_pageArea->tabBar()->height()};
    }
    // A negative tab index is stored as 0.
    context.currentTabPosition = qMax(0, m_pageArea->tabs().selectedTab());
    fh::saveSettings(m_state, context);
}

void MainWindow::storeWindowGeometry()
{
    const SavedGeometry saved = fh::storeWindowGeometry(geometry(), primaryScreenSize());
    TUser &user = m_state.user;
    user.userFormPositionLeft = saved.left;
    user.userFormPositionTop = saved.top;
    // The position is always stored. The zoom pair is taken only when both values are positive,
    // otherwise the previous zoom is kept.
    if (saved.zoomHorizontal > 0 && saved.zoomVertical > 0) {
        user.userZoomWindowHorizontal = saved.zoomHorizontal;
        user.userZoomWindowVertical = saved.zoomVertical;
    }
    m_state.settingsChanged = true;
}

void MainWindow::freezeWindowSize()
{
    setFixedSize(size());
}

void MainWindow::unfreezeWindowSize()
{
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The minimum width follows the category column: a column width of 200 gives a minimum of 500
    // by 345.
    setMinimumSize(m_state.user.userZoomCategoriesWidth + 300, 345);
}

QRect MainWindow::layoutRectangle(const QString &name) const
{
    return controlRectangle(currentLayoutMetrics(), name);
}

void MainWindow::setSplitterEnabled(bool enabled)
{
    m_splitter->setEnabled(enabled);
}

void MainWindow::arrangeCategoryButtons()
{
    m_column->placeCategoryButtons();
}

void MainWindow::toggleMaximized()
{
    // The state of an active window carries Qt::WindowActive as well.
    if (isMaximized() || isFullScreen())
        showNormal();
    else
        showMaximized();
}

void MainWindow::saveCategory()
{
    m_categories->SaveCategory();
}

void MainWindow::minimizeWindow()
{
    // Does nothing while either a category reorder or a column move is in progress.
    if (!m_reorder->isMoveInProgress() && !m_column->isMoveInProgress())
        showMinimized();
}

void MainWindow::toggleStayOnTop()
{
    // The flipped setting is applied at once and written straight to the settings file.
    m_state.user.userWindowStayOnTop = !m_state.user.userWindowStayOnTop;
    applyStayOnTopSetting();
    m_state.settingsChanged = true;
    saveSettings();
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        onWindowStateChanged(static_cast<QWindowStateChangeEvent *>(event)->oldState());
}

void MainWindow::onWindowStateChanged(Qt::WindowStates oldState)
{
    // Ignored during start-up, so showing the window minimized or maximized at start neither saves
    // nor reloads.
    if (m_state.starting)
        return;
    const Qt::WindowStates now = windowState();
    // Minimized is tested before maximized. A restore counts only when the old state was minimized
    // or maximized, so an ordinary change between normal states does nothing.
    if (now & Qt::WindowMinimized) {
        // The special modes keep their unsaved state until they are left.
        if (m_state.modes().any())
            return;
        // An open page rename is ended before the category is saved.
        if (m_pageArea->tabs().renameState() != PageTabs::RenameNone)
            m_pageArea->tabs().endRename();
        saveCategory();
    } else if (now & Qt::WindowMaximized) {
        storeWindowGeometry();
    } else if (oldState & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        // Another instance may have saved while this one was away.
        m_locks->reloadCategoryIfChanged();
        m_locks->reloadColumnIfChanged();
        storeWindowGeometry();
    }
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The page area follows at once, while formResize of the layout timers takes care of the rest
    // of the layout.
    m_pageArea->setGeometry(rect());
    m_layoutTimers->formResize();
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The column background lies under the category buttons, right of the splitter.
    WindowFrame::paint(painter, size(), width() - m_column->geometry().left());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // FormCloseQuery: refuse, run the orderly exit, then allow.
    if (m_closeAllowed) {
        event->accept();
        return;
    }
    // The event itself is always refused. When exitFolioharbour succeeds, only the next close is
    // accepted.
    event->ignore();
    if (m_exit->exitFolioharbour())
        m_closeAllowed = true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags that carry URLs are accepted.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    // dropOnWindow gets the drop point in global coordinates, and the drop is accepted only when
    // it reports that it took the data.
    if (m_textFields->dropOnWindow(mapToGlobal(event->position().toPoint()), event->mimeData()))
        event->acceptProposedAction();
}

} // namespace fh
