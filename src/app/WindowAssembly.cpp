/*
 * Builds the main window's object graph in one pass. assemble creates the frame, the menu and the
 * page area, then the services layered on them and the controllers that take references to those
 * services, and connects their signals to MainWindow slots or small lambdas. The order of the
 * create steps matters because most constructors take references to parts made earlier: the locks
 * need the category loader and the column binding, search needs the switcher made with the column,
 * the element keys need the text field controller's format, and transfer needs the switcher, view
 * and text fields. Many lambdas capture the window by reference and read its members only when a
 * signal fires, so they may use parts created later in assemble.
 */
#include "app/WindowAssembly.h"

#include "app/ColumnBinding.h"
#include "app/DialogHost.h"
#include "app/FrameCorners.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/WindowFrame.h"
#include "app/WindowStyle.h"
#include "freeform/FreeformEditor.h"
#include "pages/NotebookMenu.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/CategoryLocks.h"
#include "persistence/CategoryReorder.h"
#include "platform/HotkeyCodes.h"
#include "rtf/RtfObjectHandler.h"
#include "storage/ColumnFile.h"
#include "ui/CategorySwitcher.h"
#include "ui/CategoryView.h"
#include "ui/column/CategoryColumn.h"
#include "ui/designchooser/DesignChooserDialog.h"
#include "ui/designchooser/PageDesignCommand.h"
#include "ui/layout/LayoutTimers.h"
#include "ui/layout/WindowLayoutSplitter.h"
#include "ui/layout/WindowLayoutTabBarEdge.h"
#include "ui/maximize/MaximizeMode.h"
#include "ui/search/SearchControls.h"
#include "ui/search/WindowSearch.h"
#include "ui/text/ElementKeys.h"
#include "ui/text/TextFieldController.h"
#include "ui/transfer/ClipboardTransfer.h"

#include <QPushButton>
#include <QStackedWidget>

namespace fh {

void WindowAssembly::assemble(MainWindow &w, Host &host)
{
    w.m_state.host = &host;
    w.m_state.locations.setHost(&host);

    w.m_frame = new WindowFrame(&w);
    // The frame counts as enabled only while the window is not starting and no mode is active; the
    // lambda reads both each time it is called.
    w.m_frame->setEnabledQuery([&w] { return !w.m_state.starting && !w.m_state.modes().any(); });
    // The page area, the column and whatever isNotebookBackground accepts count as background;
    // m_pageArea is checked for null because the frame is created before the page area.
    w.m_frame->setBackgroundQuery([&w](const QWidget *child) {
        return child == w.m_pageArea || child == w.m_column ||
               (w.m_pageArea && isNotebookBackground(w.m_pageArea->notebook(), child));
    });
    QObject::connect(w.m_frame, &WindowFrame::toggleMaximizedRequested, &w,
                     &MainWindow::toggleMaximized);
    // Pressing the frame ends any tab rename in progress.
    QObject::connect(w.m_frame, &WindowFrame::pressed, &w, [&w] {
        if (w.m_pageArea->tabs().renameState() != PageTabs::RenameNone)
            w.m_pageArea->tabs().endRename();
    });
    QObject::connect(w.m_frame, &WindowFrame::moveFinished, &w, [&w] {
        // The new position goes into the user settings, which are marked as changed.
        w.m_state.user.userFormPositionLeft = w.x();
        w.m_state.user.userFormPositionTop = w.y();
        w.m_state.settingsChanged = true;
    });

    // The menu is built right after the frame because it connects to the frame's context-menu
    // signal; its exit entry reads m_exit only when chosen, after assemble has created it.
    createMainMenu(w);

    w.m_pageArea = new PageArea(w.m_state, &w);
    w.m_pageArea->setObjectName(QStringLiteral("pnlPageArea"));
    // Only on the controls it draws: under a style sheet the page elements and
    // the rename edit would paint with the colours they had when first shown.
    const QList<QWidget *> styled = {w.m_pageArea->tabBar(), w.m_pageArea->newTabButton(),
                                     w.m_pageArea->deleteTabButton()};
    for (QWidget *control : styled)
        control->setStyleSheet(windowStyleSheet());
    w.m_pageArea->setGeometry(w.rect());

    w.m_categoryView = std::make_unique<CategoryView>(*w.m_pageArea, w.m_state.modes(), w);
    w.m_categories = std::make_unique<CategoryLoadSave>(w.m_state, *w.m_categoryView);
    // Both paths come through lambdas that ask the storage locations on every call, so the column
    // store follows later changes to the locations instead of values captured now.
    w.m_columnStore = std::make_unique<ColumnStore>(
        w.m_state, [&w] { return w.m_state.locations.getColumnFileAndPath(); },
        [&w](const QString &prefix) {
            return w.m_state.locations.generateTemporaryFilenameInTempPath(prefix);
        });
    w.m_columnBinding = std::make_unique<ColumnBinding>(*w.m_columnStore, w);
    w.m_locks = std::make_unique<CategoryLocks>(*w.m_categories, *w.m_columnBinding);

    w.m_pageArea->setLockService(*w.m_locks);
    PagesHooks hooks;
    // The hook lets the page area ask whether a category is being loaded without holding
    // CategoryLoadSave itself.
    hooks.loadingCategory = [&w] { return w.m_categories->isLoading(); };
    w.m_pageArea->setHooks(hooks);
    createTextFieldController(w);
    createCategoryColumn(w);
    createLayoutControls(w);

    // The window itself is passed in its ExitSteps role.
    ExitSteps &exitSteps = w;
    w.m_exit = std::make_unique<ExitController>(w.m_state, host, exitSteps);
    createSearch(w);
    // The keyboard map is built before the element keys, freeform and transfer steps, which add
    // their own keys afterwards.
    w.createKeyboardMap();
    createElementKeys(w);
    createLogoCorner(w);
    createFreeform(w);
    createTransfer(w);
}

void WindowAssembly::createTextFieldController(MainWindow &w)
{
    // Qt calls slots in connection order, so for each new element the text field controller
    // attaches first, then the object handler is installed, then ElementKeys attaches through the
    // connection made later in createElementKeys.
    w.m_textFields = new TextFieldController(w.m_state, *w.m_locks, w, &w);
    // Every element is wired once, when it is first created.
    QObject::connect(&w.m_pageArea->elements(), &PageElements::elementCreated, w.m_textFields,
                     &TextFieldController::attach);
    // Pictures and objects kept from other writers are drawn as framed boxes.
    QObject::connect(&w.m_pageArea->elements(), &PageElements::elementCreated, &w,
                     [](QWidget *element) {
                         // Only text fields get the object handler; other element widgets fail the
                         // cast and are skipped.
                         if (auto *field = qobject_cast<PageTextField *>(element))
                             RtfObjectHandler::install(field->document());
                     });
}

void WindowAssembly::createCategoryColumn(MainWindow &w)
{
    // The window serves as the column's CategoryColumnWindow; the switcher is created here because
    // search and transfer take it later.
    CategoryColumnWindow &columnWindow = w;
    w.m_column = new CategoryColumn(w.m_state, *w.m_locks, columnWindow, &w);
    w.m_switcher =
        std::make_unique<CategorySwitcher>(w.m_state, *w.m_categories, w.m_pageArea->elements(), w);

    QObject::connect(w.m_column, &CategoryColumn::deleteRequested, &w, &MainWindow::deleteCategory);

    CategoryReorderView &reorderView = w;
    w.m_reorder = std::make_unique<CategoryReorder>(w.m_state, *w.m_locks, reorderView);
    // A move request carries a number of places and a direction and goes straight to
    // CategoryReorder.
    QObject::connect(w.m_column, &CategoryColumn::moveRequested, &w,
                     [&w](int places, bool down) { w.m_reorder->moveCategoryBy(places, down); });
}

void WindowAssembly::createLayoutControls(MainWindow &w)
{
    w.m_layoutTimers = new LayoutTimers(w.m_state, w, 20, 250, &w);
    // A frame resize start and finish bracket the layout timers' size-move phase.
    QObject::connect(w.m_frame, &WindowFrame::resizeStarted, w.m_layoutTimers,
                     &LayoutTimers::enterSizeMove);
    QObject::connect(w.m_frame, &WindowFrame::resizeFinished, w.m_layoutTimers,
                     &LayoutTimers::exitSizeMove);

    w.m_splitter = new WindowLayoutSplitter(w.m_state, &w);
    w.m_splitter->setObjectName(QStringLiteral("ImageSlider"));
    // Starting a splitter drag, like a tab-bar edge drag below, first ends any open rename.
    QObject::connect(w.m_splitter, &WindowLayoutSplitter::dragStarted, &w,
                     [&w] { w.finishRenames(); });
    QObject::connect(w.m_splitter, &WindowLayoutSplitter::columnWidthChanged, &w,
                     [&w](int columnWidth, int notebookWidth) {
                         // A width change stores the column width, resizes the notebook to the new
                         // width at its current height, and tells the timers.
                         w.m_state.user.userZoomCategoriesWidth = columnWidth;
                         w.m_pageArea->notebook()->resize(notebookWidth,
                                                          w.m_pageArea->notebook()->height());
                         w.m_layoutTimers->splitterMoved();
                     });
    QObject::connect(w.m_splitter, &WindowLayoutSplitter::dragFinished, w.m_layoutTimers,
                     &LayoutTimers::splitterReleased);

    auto *edge = new WindowLayoutTabBarEdge(w.m_state, w.m_pageArea->tabBar(), &w);
    QObject::connect(edge, &WindowLayoutTabBarEdge::dragStarted, &w, [&w] { w.finishRenames(); });
    QObject::connect(edge, &WindowLayoutTabBarEdge::notebookHeightChanged, &w, [&w](int height) {
        w.m_pageArea->notebook()->resize(w.m_pageArea->notebook()->width(), height);
    });
    // A release without a drag changes nothing; after a drag the new height is stored, the
    // settings are marked as changed and the timers are told.
    QObject::connect(edge, &WindowLayoutTabBarEdge::released, &w, [&w](bool dragged, int height) {
        if (!dragged)
            return;
        w.m_state.user.userZoomPagesHeight = height;
        w.m_state.settingsChanged = true;
        w.m_layoutTimers->tabBarEdgeReleased();
    });
}

// The search box, its buttons and progress bar, and the search through all
// categories behind them.
void WindowAssembly::createSearch(MainWindow &w)
{
    // SearchControls is created first because WindowSearch takes a reference to it.
    w.m_searchControls = std::make_unique<SearchControls>(w.m_state.modes(), &w);
    w.m_search = new WindowSearch(w.m_state, *w.m_pageArea, *w.m_categoryView, *w.m_switcher,
                                  *w.m_locks, *w.m_searchControls, w, &w);
}

// pmnSymbolMenu with its configuration submenu, opened by a right click on
// the frame.
void WindowAssembly::createMainMenu(MainWindow &w)
{
    // The hotkey object comes first because the menu takes a reference to it; its activation goes
    // to MainWindow::onHotkey.
    w.m_hotkey = GlobalHotkey::create();
    QObject::connect(w.m_hotkey.get(), &GlobalHotkey::activated, &w, &MainWindow::onHotkey);

    auto *mainMenu = new MainMenu(w.m_state.user, w.m_state.modes(), *w.m_hotkey, &w);
    QObject::connect(mainMenu, &MainMenu::stayOnTopToggled, &w, &MainWindow::toggleStayOnTop);
    QObject::connect(mainMenu, &MainMenu::onlineHelpRequested, &w, &MainWindow::openOnlineHelp);
    QObject::connect(mainMenu, &MainMenu::aboutRequested, &w, &MainWindow::showAbout);
    QObject::connect(mainMenu, &MainMenu::minimizeRequested, &w, &MainWindow::minimizeWindow);
    QObject::connect(mainMenu, &MainMenu::exitRequested, &w,
                     [&w] { w.m_exit->exitFolioharbour(); });
    ConfigurationMenu *configuration = mainMenu->configuration();
    QObject::connect(configuration, &ConfigurationMenu::fontChosen, &w,
                     &MainWindow::chooseMainFont);
    QObject::connect(configuration, &ConfigurationMenu::hotkeyChosen, &w,
                     &MainWindow::chooseHotkey);
    QObject::connect(configuration, &ConfigurationMenu::escapeChosen, &w,
                     &MainWindow::chooseEscapeExits);
    QObject::connect(configuration, &ConfigurationMenu::wordWrapToggled, &w,
                     &MainWindow::toggleWordWrap);
    QObject::connect(configuration, &ConfigurationMenu::oneInstanceToggled, &w,
                     &MainWindow::toggleOneInstance);
    QObject::connect(configuration, &ConfigurationMenu::configFolderRequested, &w,
                     &MainWindow::openConfigFolder);
    // Right-clicking the frame pops up the menu at the point the frame reports.
    QObject::connect(w.m_frame, &WindowFrame::contextMenuRequested, mainMenu,
                     [mainMenu](const QPoint &at) { mainMenu->popup(at); });
}

void WindowAssembly::createLogoCorner(MainWindow &w)
{
    // FrameCorners is kept in no member; the window owns it as its Qt parent.
    auto *corners = new FrameCorners(&w);
    QObject::connect(corners, &FrameCorners::aboutRequested, &w, &MainWindow::showAbout);
    QObject::connect(corners, &FrameCorners::stayOnTopToggleRequested, &w,
                     &MainWindow::toggleStayOnTop);
}

// The freeform editor over the page on screen, its menu entries and keys.
void WindowAssembly::createFreeform(MainWindow &w)
{
    w.m_freeform = new FreeformEditor(w.m_state, *w.m_pageArea, *w.m_locks, w, &w, &w);
    // The tab bar's freeform request starts freeform mode, and the freeform keys are added once
    // the editor exists.
    QObject::connect(&w.m_pageArea->tabs(), &PageTabs::freeformDesignRequested, w.m_freeform,
                     &FreeformEditor::mnuFreeformModeStartClick);
    w.addFreeformKeys();
}

void WindowAssembly::createTransfer(MainWindow &w)
{
    w.m_transfer = std::make_unique<ClipboardTransfer>(
        w.m_state, *w.m_categories, *w.m_locks, *w.m_categoryView, *w.m_pageArea, *w.m_switcher, w);

    // MaximizeMode is parented to the window and kept as a raw pointer.
    w.m_maximize = new MaximizeMode(w.m_state, *w.m_pageArea, &w, w);

    w.m_pageDesign = std::make_unique<PageDesignCommand>(
        w.m_state, *w.m_locks, *w.m_pageArea, *w.m_categoryView, [&w](int current) {
            TopmostSuspension suspension(&w, w.m_state.user.userWindowStayOnTop);
            return DesignChooserDialog::showDesignChooser(current, w.m_state.user.userFontMain,
                                                          w.m_state.user.userWindowStayOnTop, &w);
        });

    PageTabs &tabs = w.m_pageArea->tabs();
    // Copy requests from the tabs and from the column go to ClipboardTransfer, while paste
    // requests from both take the text controller's paste path.
    QObject::connect(&tabs, &PageTabs::copyPageRequested, &w, [&w] { w.m_transfer->copyPage(); });
    // Every paste of a page or category takes the text menu's way: the page
    // limit, leaving the modes, then the paste.
    QObject::connect(&tabs, &PageTabs::pastePageRequested, &w,
                     [&w] { w.m_textFields->paste().paste(nullptr); });
    QObject::connect(&tabs, &PageTabs::pageDesignRequested, &w,
                     [&w] { w.m_pageDesign->mnuPageDesignClick(); });
    QObject::connect(w.m_column, &CategoryColumn::copyRequested, &w,
                     [&w](int category) { w.m_transfer->copyCategory(category); });
    QObject::connect(w.m_column, &CategoryColumn::pasteRequested, &w,
                     [&w] { w.m_textFields->paste().paste(nullptr); });
    // The transfer keys are added only after m_transfer and m_pageDesign exist.
    w.addTransferKeys();
}

// ctlOnKeyDown on every page element, wired once when the element is created.
void WindowAssembly::createElementKeys(MainWindow &w)
{
    // The rename check is passed as a lambda over the window and is evaluated whenever ElementKeys
    // calls it.
    w.m_elementKeys = new ElementKeys(
        w.m_state, w.m_pageArea->elements(), w.m_textFields->format(),
        [&w] { return w.isRenameOpen(); }, &w);
    QObject::connect(&w.m_pageArea->elements(), &PageElements::elementCreated, w.m_elementKeys,
                     &ElementKeys::attach);
}

} // namespace fh
