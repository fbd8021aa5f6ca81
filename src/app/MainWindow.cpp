#include "app/MainWindow.h"

#include "app/AppTexts.h"
#include "app/ColumnBinding.h"
#include "app/DialogHost.h"
#include "app/ExitController.h"
#include "app/WindowFrame.h"
#include "app/WindowGeometry.h"
#include "app/WindowStyle.h"
#include "freeform/FreeformEditor.h"
#include "freeform/FreeformPanel.h"
#include "pages/NotebookMenu.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "pages/ZoomHelper.h"
#include "persistence/CategoryDeletion.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/CategoryLocks.h"
#include "persistence/CategoryReorder.h"
#include "platform/Beep.h"
#include "platform/BusyCursor.h"
#include "platform/GlobalHotkey.h"
#include "platform/Shell.h"
#include "rtf/RtfObjectHandler.h"
#include "storage/ColumnFile.h"
#include "storage/ProductInfo.h"
#include "storage/SettingsFile.h"
#include "ui/CategorySwitcher.h"
#include "ui/CategoryView.h"
#include "ui/column/CategoryButton.h"
#include "ui/column/CategoryColumn.h"
#include "ui/designchooser/PageDesignCommand.h"
#include "ui/layout/FontSizes.h"
#include "ui/layout/LayoutTimers.h"
#include "ui/layout/WindowLayout.h"
#include "ui/layout/WindowLayoutSplitter.h"
#include "ui/layout/WindowLayoutTabBarEdge.h"
#include "ui/maximize/MaximizeMode.h"
#include "ui/search/SearchControls.h"
#include "ui/search/WindowSearch.h"
#include "ui/text/TextFieldController.h"
#include "ui/transfer/ClipboardTransfer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStackedWidget>
#include <QWindowStateChangeEvent>

namespace fh {

namespace {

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
    m_startTimer.setObjectName(QStringLiteral("tmrAnwendungsStart"));
    m_startTimer.setInterval(1);
    m_startTimer.setSingleShot(true);
    createSubsystems(host);
    updateWindowTitle();
}

MainWindow::~MainWindow() = default;

void MainWindow::createSubsystems(Host &host)
{
    m_state.host = &host;
    m_state.locations.setHost(&host);

    m_frame = new WindowFrame(this);
    m_frame->setEnabledQuery([this] { return !m_state.starting && !m_state.modes().any(); });
    m_frame->setBackgroundQuery([this](const QWidget *child) {
        return child == m_pageArea || child == m_column ||
               (m_pageArea && isNotebookBackground(m_pageArea->notebook(), child));
    });
    connect(m_frame, &WindowFrame::toggleMaximizedRequested, this, &MainWindow::toggleMaximized);
    connect(m_frame, &WindowFrame::pressed, this, [this] {
        if (m_pageArea->tabs().renameState() != PageTabs::RenameNone)
            m_pageArea->tabs().endRename();
    });
    connect(m_frame, &WindowFrame::moveFinished, this, [this] {
        m_state.user.userFormPositionLeft = x();
        m_state.user.userFormPositionTop = y();
        m_state.settingsChanged = true;
    });

    createMainMenu();

    m_pageArea = new PageArea(m_state, this);
    m_pageArea->setObjectName(QStringLiteral("pnlPageArea"));
    // Only on the controls it draws: under a style sheet the page elements and
    // the rename edit would paint with the colours they had when first shown.
    const QList<QWidget *> styled = {m_pageArea->tabBar(), m_pageArea->newTabButton(),
                                     m_pageArea->deleteTabButton()};
    for (QWidget *control : styled)
        control->setStyleSheet(windowStyleSheet());
    m_pageArea->setGeometry(rect());

    m_categoryView = std::make_unique<CategoryView>(*m_pageArea, m_state.modes(), *this);
    m_categories = std::make_unique<CategoryLoadSave>(m_state, *m_categoryView);
    m_columnStore = std::make_unique<ColumnStore>(
        m_state, [this] { return m_state.locations.getColumnFileAndPath(); },
        [this](const QString &prefix) {
            return m_state.locations.generateTemporaryFilenameInTempPath(prefix);
        });
    m_columnBinding = std::make_unique<ColumnBinding>(*m_columnStore, *this);
    m_locks = std::make_unique<CategoryLocks>(*m_categories, *m_columnBinding);

    m_pageArea->setLockService(*m_locks);
    PagesHooks hooks;
    hooks.loadingCategory = [this] { return m_categories->isLoading(); };
    m_pageArea->setHooks(hooks);
    createTextFieldController();
    createCategoryColumn();
    createLayoutControls();

    ExitSteps &exitSteps = *this;
    m_exit = std::make_unique<ExitController>(m_state, host, exitSteps);
    createSearch();
    createKeyboardMap();
    createElementKeys();
    createLogoCorner();
    createFreeform();
    createTransfer();
}

void MainWindow::createTextFieldController()
{
    m_textFields = new TextFieldController(m_state, *m_locks, *this, this);
    // Every element is wired once, when it is first created.
    connect(&m_pageArea->elements(), &PageElements::elementCreated, m_textFields,
            &TextFieldController::attach);
    // Pictures and objects kept from other writers are drawn as framed boxes.
    connect(&m_pageArea->elements(), &PageElements::elementCreated, this, [](QWidget *element) {
        if (auto *field = qobject_cast<PageTextField *>(element))
            RtfObjectHandler::install(field->document());
    });
}

void MainWindow::createCategoryColumn()
{
    CategoryColumnWindow &columnWindow = *this;
    m_column = new CategoryColumn(m_state, *m_locks, columnWindow, this);
    m_switcher =
        std::make_unique<CategorySwitcher>(m_state, *m_categories, m_pageArea->elements(), *this);

    connect(m_column, &CategoryColumn::deleteRequested, this, &MainWindow::deleteCategory);

    CategoryReorderView &reorderView = *this;
    m_reorder = std::make_unique<CategoryReorder>(m_state, *m_locks, reorderView);
    connect(m_column, &CategoryColumn::moveRequested, this,
            [this](int places, bool down) { m_reorder->moveCategoryBy(places, down); });
}

void MainWindow::finishRenames()
{
    m_column->finishRename();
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

void MainWindow::createLayoutControls()
{
    m_layoutTimers = new LayoutTimers(m_state, *this, 20, 250, this);
    connect(m_frame, &WindowFrame::resizeStarted, m_layoutTimers, &LayoutTimers::enterSizeMove);
    connect(m_frame, &WindowFrame::resizeFinished, m_layoutTimers, &LayoutTimers::exitSizeMove);

    m_splitter = new WindowLayoutSplitter(m_state, this);
    m_splitter->setObjectName(QStringLiteral("ImageSlider"));
    connect(m_splitter, &WindowLayoutSplitter::dragStarted, this, [this] { finishRenames(); });
    connect(m_splitter, &WindowLayoutSplitter::columnWidthChanged, this,
            [this](int columnWidth, int notebookWidth) {
                m_state.user.userZoomCategoriesWidth = columnWidth;
                m_pageArea->notebook()->resize(notebookWidth, m_pageArea->notebook()->height());
                m_layoutTimers->splitterMoved();
            });
    connect(m_splitter, &WindowLayoutSplitter::dragFinished, m_layoutTimers,
            &LayoutTimers::splitterReleased);

    auto *edge = new WindowLayoutTabBarEdge(m_state, m_pageArea->tabBar(), this);
    connect(edge, &WindowLayoutTabBarEdge::dragStarted, this, [this] { finishRenames(); });
    connect(edge, &WindowLayoutTabBarEdge::notebookHeightChanged, this, [this](int height) {
        m_pageArea->notebook()->resize(m_pageArea->notebook()->width(), height);
    });
    connect(edge, &WindowLayoutTabBarEdge::released, this, [this](bool dragged, int height) {
        if (!dragged)
            return;
        m_state.user.userZoomPagesHeight = height;
        m_state.settingsChanged = true;
        m_layoutTimers->tabBarEdgeReleased();
    });
}

void MainWindow::deleteCategory(int category)
{
    // The category left must be saved before the one to delete is shown.
    if (!m_switcher->selectCategory(category))
        return;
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
    if (m_state.starting && !isVisible())
        return;
    if (isMinimized() || !isVisible())
        showNormal();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void MainWindow::showMinimizedWithoutFlash()
{
    const int left = x();
    move(left - 10000, y());
    setWindowState(Qt::WindowMinimized);
    show();
    move(left, y());
}

void MainWindow::relayoutWindow()
{
    const LayoutMetrics metrics = currentLayoutMetrics();
    m_pageArea->setGeometry(rect());
    m_pageArea->applyLayoutMetrics(metrics);
    m_column->setLayoutMetrics(metrics);
    formResizeOnlyFonts(metrics);
    m_searchControls->applyLayout(metrics, m_state.user.userFontMain,
                                  m_pageArea->elements().fontSizes().searchBox);
    m_splitter->setGeometry(controlRectangle(metrics, QStringLiteral("ImageSlider")));
    m_splitter->raise();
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
    for (int n = 1; CategoryButton *button = m_column->button(n); ++n)
        targets.categoryButtons << button;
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
    context.currentTabPosition = qMax(0, m_pageArea->tabs().selectedTab());
    fh::saveSettings(m_state, context);
}

void MainWindow::storeWindowGeometry()
{
    const SavedGeometry saved = fh::storeWindowGeometry(geometry(), primaryScreenSize());
    TUser &user = m_state.user;
    user.userFormPositionLeft = saved.left;
    user.userFormPositionTop = saved.top;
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
    if (!m_reorder->isMoveInProgress() && !m_column->isMoveInProgress())
        showMinimized();
}

void MainWindow::toggleStayOnTop()
{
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
    if (m_state.starting)
        return;
    const Qt::WindowStates now = windowState();
    if (now & Qt::WindowMinimized) {
        // The special modes keep their unsaved state until they are left.
        if (m_state.modes().any())
            return;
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
    event->ignore();
    if (m_exit->exitFolioharbour())
        m_closeAllowed = true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (m_textFields->dropOnWindow(mapToGlobal(event->position().toPoint()), event->mimeData()))
        event->acceptProposedAction();
}

} // namespace fh
