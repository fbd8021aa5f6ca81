#pragma once

#include "app/ExitController.h"
#include "pages/WindowShell.h"
#include "persistence/CategoryReorderView.h"
#include "storage/AppState.h"
#include "ui/column/CategoryColumnWindow.h"
#include "ui/layout/LayoutTarget.h"
#include "ui/text/TextFieldWindow.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace fh {

namespace test {
class WindowParts;
}

class CategoryColumn;
class CategoryLoadSave;
class CategoryReorder;
class CategorySwitcher;
class CategoryLocks;
class CategoryView;
class ClipboardTransfer;
class MaximizeMode;
class PageDesignCommand;
class ColumnBinding;
class ColumnStore;
class ElementKeys;
class ExitController;
class FreeformEditor;
class GlobalHotkey;
struct FontTargets;
struct LayoutMetrics;
class PageArea;
struct SearchControls;
class WindowSearch;
class KeyboardMap;
class LayoutTimers;
class TextFieldController;
class WindowLayoutSplitter;
class WindowFrame;

// TForm1: the one main window. It owns the controls and the process state and
// wires events to the subsystem classes; the logic lives in those classes.
class MainWindow : public QWidget,
                   public WindowShell,
                   private TextFieldWindow,
                   private LayoutTarget,
                   private ExitSteps,
                   private CategoryColumnWindow,
                   private CategoryReorderView
{
    Q_OBJECT
    // The tests' view of the parts the window wires.
    friend class test::WindowParts;
    // Builds and wires the parts.
    friend class WindowAssembly;

public:
    // WindowShell: what the window's parts need of the window.
    void freezeWindowSize() override;
    void unfreezeWindowSize() override;
    QRect layoutRectangle(const QString &name) const override;
    void setSplitterEnabled(bool enabled) override;
    void refreshCaption() override { updateWindowTitle(); }
    void showColumn() override;
    void arrangeCategoryButtons() override;
    void finishRenames() override;

    // The layout metrics for the window as it stands, on its screen.
    LayoutMetrics currentLayoutMetrics() const;
    explicit MainWindow(Host &host, QWidget *parent = nullptr);
    ~MainWindow() override;

    AppState &state() { return m_state; }
    ExitController &exitController() { return *m_exit; }
    ColumnStore &columnStore() { return *m_columnStore; }
    CategoryLoadSave &categories() { return *m_categories; }
    CategoryLocks &locks() { return *m_locks; }
    PageArea &pageArea() { return *m_pageArea; }

    // UpdateWindowTitle.
    void updateWindowTitle();
    // Restores a minimized window and brings it to the front (second start, hotkey).
    void bringToFront();
    // The 1 ms start timer; enabled at the end of the creation handler.
    QTimer &startTimer() { return m_startTimer; }
    // Shown minimized without ever appearing on screen first ("-m").
    void showMinimizedWithoutFlash();

    // relayoutWindow: metrics, controls and fonts from the window size and settings.
    void relayoutWindow() override;
    // relayoutWindow, then every page unless the program is starting.
    void layoutEverything();
    // The main font name for the page elements, the tab bar and the category
    // buttons; text fields only while they are empty.
    void ApplyOnlyFontName();
    // saveSettings with the window geometry as it stands.
    void saveSettings() override;
    void storeWindowGeometry();
    void toggleMaximized();
    // SelectCategory: the one entry point for switching categories.
    CategorySwitcher &categorySwitcher() { return *m_switcher; }
    // Saves the current category when its file name can be formed.
    void saveCategory();
    // Minimize (menu, F12, Escape): not while a category move is running.
    void minimizeWindow();
    void toggleStayOnTop();
    // ApplyStayOnTop with the setting: the window flag and the window icon.
    void applyStayOnTopSetting();

    // The configuration commands of the main menu. Each choice goes into the
    // settings file at once.
    void chooseMainFont(const QString &fontName);
    void chooseHotkey(int code);
    void chooseEscapeExits(bool exits);
    void toggleWordWrap();
    void toggleOneInstance();
    void openConfigFolder();
    void openOnlineHelp();
    void showAbout();
    // RegisterHotkeyFromCode with userHotkey; quiet when the key is taken.
    void registerHotkeyFromSettings();
    // The hotkey message: call the window up, or send it away when it is active.
    void onHotkey();
    WindowSearch &search() { return *m_search; }

signals:
    // The single-instance option changed: answer second starts, or stop.
    void oneInstanceChanged(bool on);
    void exitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void deleteCategory(int category);
    // A category or page rename is open.
    bool isRenameOpen();
    void createKeyboardMap();
    void addSearchKeys();
    void addNavigationKeys();
    void addFreeformKeys();
    // Page and category transfer, maximize mode and the design chooser.
    // CategoryReorderView: what a category move asks of the window.
    bool saveCategoryBeforeMove() override;
    void letEventsRun() override;
    void showBusy(bool busy) override;

    // CategoryColumnWindow: what the category column asks of the window.
    bool selectCategory(int category) override;
    void showCategoryNameOnPage(const QString &name) override;

    // ExitSteps: the steps of the exit.
    void acceptOpenRenameUnchanged() override;
    void stopStartTimer() override;
    void saveColumnIfChanged() override;
    void leaveSpecialModes() override;
    bool saveCategoryAtExit() override;
    QString writeRescueFile() override;
    void endMessageLoop() override;

    // LayoutTarget: what the layout reactions lay out.
    void relayAllPages() override;
    void relayCurrentPage() override;
    void setMinimumWindowWidth(int width) override { setMinimumWidth(width); }

    // TextFieldWindow: what the text fields ask of the window.
    bool loadingCategory() const override;
    bool applyingFonts() const override;
    qreal textFieldFontSize() const override;
    int pageCount() const override;
    QTextEdit *firstFieldOfCurrentPage() const override;
    bool differsFromFullPage(QWidget *element) const override;
    void maximizeField(QWidget *element) override;
    void minimizeField() override;
    void startFreeformDesign() override;
    void showPageDesignChooser() override;
    void pasteCategory(const QString &clipboardText) override;
    void pastePage(const QString &clipboardText) override;
    void addTransferKeys();
    void onWindowStateChanged(Qt::WindowStates oldState);
    // The font sizes of the layout for every control; the change handler of
    // the page elements ignores what this changes.
    void formResizeOnlyFonts(const LayoutMetrics &metrics);
    FontTargets columnFontTargets() const;

    AppState m_state;
    QTimer m_startTimer;
    WindowFrame *m_frame = nullptr;
    PageArea *m_pageArea = nullptr;
    std::unique_ptr<CategoryView> m_categoryView;
    std::unique_ptr<CategoryLoadSave> m_categories;
    std::unique_ptr<ColumnStore> m_columnStore;
    std::unique_ptr<ColumnBinding> m_columnBinding;
    std::unique_ptr<CategoryLocks> m_locks;
    std::unique_ptr<ExitController> m_exit;
    TextFieldController *m_textFields = nullptr;
    CategoryColumn *m_column = nullptr;
    std::unique_ptr<CategorySwitcher> m_switcher;
    std::unique_ptr<CategoryReorder> m_reorder;
    LayoutTimers *m_layoutTimers = nullptr;
    KeyboardMap *m_keys = nullptr;
    std::unique_ptr<SearchControls> m_searchControls;
    WindowSearch *m_search = nullptr;
    WindowLayoutSplitter *m_splitter = nullptr;
    ElementKeys *m_elementKeys = nullptr;
    std::unique_ptr<GlobalHotkey> m_hotkey;
    FreeformEditor *m_freeform = nullptr;
    std::unique_ptr<ClipboardTransfer> m_transfer;
    MaximizeMode *m_maximize = nullptr;
    std::unique_ptr<PageDesignCommand> m_pageDesign;
    bool m_closeAllowed = false;
    bool m_applyingFonts = false;
};

} // namespace fh
