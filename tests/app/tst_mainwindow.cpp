// The main window as the user drives it: switching categories saves the one
// left and loads the other; typing marks the category changed; the frame's
// minimize saves.
#include <QDir>
#include <QMenu>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramRun.h"
#include "app/WindowFrame.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "storage/FileNames.h"
#include "ui/column/CategoryButton.h"
#include "ui/column/CategoryColumn.h"
#include "ui/column/CategoryRename.h"

using namespace fh;

// The slots share one window and run in the order declared, so each one starts from the state the
// previous one left: the "abc" typed in the first slot is what the second slot expects to find in
// category 1.
class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Records the errors and questions the window reports, so slots can require that nothing was
    // reported.
    test::ScriptedHost m_host;
    // Created once in initTestCase and kept for all slots.
    std::unique_ptr<MainWindow> m_window;

    // The base folders are set before the startup sequence runs, so storage is prepared inside the
    // temporary directory. The welcome dialog is answered with the default storage, and the window
    // is created and then started in that order.
    void startWindow()
    {
        m_window = std::make_unique<MainWindow>(m_host);
        m_window->state().locations.setBaseFolders(test::programFolders(m_root));
        StartupSequence startup(*m_window, {});
        startup.setWelcomeDialog(test::acceptDefaultStorage);
        QVERIFY(startup.prepareStorage());
        startup.formCreate();
        startup.onStartTimer();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The field is looked up again on every call because the selected page, and with it the field,
    // changes when a category or page is switched.
    PageTextField *firstField()
    {
        PageArea &area = m_window->pageArea();
        return area.elements().findTextField(area.tabs().selectedPageNumber(), 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        startWindow();
    }

    void typingMarksTheCategoryChanged()
    {
        // The window starts unchanged, and its title carries a leading '*' only while the category
        // has unsaved changes.
        QVERIFY(!m_window->state().categoryChanged);
        QVERIFY(!m_window->windowTitle().startsWith(QLatin1Char('*')));
        firstField()->setFocus();
        QTest::keyClicks(firstField(), QStringLiteral("abc"));
        QVERIFY(m_window->state().categoryChanged);
        QVERIFY(m_window->windowTitle().startsWith(QLatin1Char('*')));
    }

    void switchingCategoriesSavesAndLoads()
    {
        // Clicking category 2 while category 1 holds the unsaved "abc" must save category 1
        // without asking; the later return to category 1 confirms that save.
        CategoryButton *second = test::parts(*m_window).categoryColumn().button(2);
        QVERIFY(second);
        QTest::mouseClick(second, Qt::LeftButton);
        QCOMPARE(m_window->state().currentCategory, 2);
        QVERIFY(!m_window->state().categoryChanged);
        // Category 2 has never been written to, so its first field loads empty.
        QVERIFY(firstField()->toPlainText().isEmpty());

        firstField()->setFocus();
        QTest::keyClicks(firstField(), QStringLiteral("ikinci kategori"));
        QTest::mouseClick(test::parts(*m_window).categoryColumn().button(1), Qt::LeftButton);
        QCOMPARE(m_window->state().currentCategory, 1);
        QVERIFY(firstField()->toPlainText().contains(QStringLiteral("abc")));

        QTest::mouseClick(test::parts(*m_window).categoryColumn().button(2), Qt::LeftButton);
        QCOMPARE(firstField()->toPlainText(), QStringLiteral("ikinci kategori"));
        // Both switches saved silently: no error and no question reached the host.
        QVERIFY(m_host.errors.isEmpty());
        QVERIFY(m_host.questions.isEmpty());
    }

    void ctrlSSaves()
    {
        firstField()->setFocus();
        QTest::keyClicks(firstField(), QStringLiteral("!"));
        QVERIFY(m_window->state().categoryChanged);
        // Ctrl+S is sent to the window itself, not to the focused field.
        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!m_window->state().categoryChanged);
        QVERIFY(!m_window->windowTitle().startsWith(QLatin1Char('*')));
    }

    // The window's keys act wherever the focus is, through the keyboard map.
    void windowKeys()
    {
        AppState &state = m_window->state();
        firstField()->setFocus();
        QTest::keyClicks(firstField(), QStringLiteral("k"));
        QVERIFY(state.categoryChanged);
        // Here Ctrl+S goes to the field. None of the text typed into this category contains an
        // 's', so an 's' in the field would mean the shortcut was typed as text instead of saving.
        QTest::keyClick(firstField(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!state.categoryChanged);
        QVERIFY(!firstField()->toPlainText().contains(QLatin1Char('s')));

        // Two Alt+T presses must toggle the stay-on-top setting and then restore it; the window is
        // waited on afterwards so later key and mouse input reaches an exposed window.
        const bool onTop = state.user.userWindowStayOnTop;
        QTest::keyClick(firstField(), Qt::Key_T, Qt::AltModifier);
        QCOMPARE(state.user.userWindowStayOnTop, !onTop);
        QTest::keyClick(firstField(), Qt::Key_T, Qt::AltModifier);
        QCOMPARE(state.user.userWindowStayOnTop, onTop);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        // F2 renames what was navigated to last: the page after a tab click.
        PageArea &area = m_window->pageArea();
        // Clicking the centre of the already selected tab makes the page the last thing navigated
        // to.
        QTest::mouseClick(area.tabBar(), Qt::LeftButton, {},
                          area.tabBar()->tabRect(area.tabs().selectedTab()).center());
        QTest::keyClick(firstField(), Qt::Key_F2);
        QCOMPARE(area.tabs().renameState(), PageTabs::RenamePage);
        // F12 in the rename edit ends page renaming without the window minimizing in between.
        QTest::keyClick(area.renameEdit(), Qt::Key_F12);
        QCOMPARE(area.tabs().renameState(), PageTabs::RenameNone);
        // ... and the category after a click on its button.
        QTest::mouseClick(test::parts(*m_window).categoryColumn().button(state.currentCategory),
                          Qt::LeftButton);
        // Focus goes back to the field so that F2 arrives the same way as before, now after a
        // category click.
        firstField()->setFocus();
        QTest::keyClick(firstField(), Qt::Key_F2);
        QVERIFY(test::parts(*m_window).categoryColumn().rename().isOpen());
        QTest::keyClick(test::parts(*m_window).categoryColumn().rename().box(), Qt::Key_Escape);
        QVERIFY(!test::parts(*m_window).categoryColumn().rename().isOpen());

        // F12 and Escape (by the standard setting) minimize.
        for (Qt::Key key : {Qt::Key_F12, Qt::Key_Escape}) {
            firstField()->setFocus();
            QTest::keyClick(firstField(), key);
            // Minimizing is not immediate, so the check polls. The window is restored before the
            // next key so each key starts from a normal window.
            QTRY_VERIFY(m_window->isMinimized());
            m_window->showNormal();
            QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        }
        QVERIFY(m_host.errors.isEmpty());
    }

    void minimizingSaves()
    {
        firstField()->setFocus();
        QTest::keyClicks(firstField(), QStringLiteral("?"));
        QVERIFY(m_window->state().categoryChanged);
        m_window->showMinimized();
        // Minimizing saves the pending "?", but not synchronously, hence the polling check.
        QTRY_VERIFY(!m_window->state().categoryChanged);
        m_window->showNormal();
    }

    // A special mode keeps its changes through a minimize, and the main menu
    // does not offer to minimize.
    void minimizingInASpecialModeDoesNotSave_data()
    {
        // One row per special mode; each row sets only its own mode.
        QTest::addColumn<bool>("freeform");
        QTest::newRow("freeform mode") << true;
        QTest::newRow("maximize mode") << false;
    }

    void minimizingInASpecialModeDoesNotSave()
    {
        QFETCH(bool, freeform);
        AppState &state = m_window->state();
        firstField()->setFocus();
        QTest::keyClicks(firstField(), QStringLiteral("+"));
        QVERIFY(state.categoryChanged);
        freeform ? state.modes().setFreeform(true) : state.modes().setMaximize(true);
        QMenu *mainMenu = m_window->findChild<QMenu *>(QStringLiteral("pmnSymbolMenu"));
        // Emitting aboutToShow runs the menu's update without opening it, so the visibility of the
        // minimize action reflects the mode just set.
        emit mainMenu->aboutToShow();
        QVERIFY(!mainMenu->findChild<QAction *>(QStringLiteral("mnuMinimize"))->isVisible());

        m_window->showMinimized();
        // Events are processed so the minimize has been handled; the change must still be pending
        // afterwards.
        QCoreApplication::processEvents();
        QVERIFY(state.categoryChanged);
        m_window->showNormal();
        // Both modes are cleared whichever row ran, and the category is saved, so the next row and
        // slot start normal and unchanged.
        state.modes().setFreeform(false);
        state.modes().setMaximize(false);
        emit mainMenu->aboutToShow();
        QVERIFY(mainMenu->findChild<QAction *>(QStringLiteral("mnuMinimize"))->isVisible());
        m_window->saveCategory();
        QVERIFY(!state.categoryChanged);
    }

    // A right click opens the menu of what is under the mouse, and only that:
    // a field its own, the empty page background the notebook menu, the
    // frame the main menu.
    void rightClicksOpenTheirOwnMenu()
    {
        QMenu *mainMenu = m_window->findChild<QMenu *>(QStringLiteral("pmnSymbolMenu"));
        QMenu *notebookMenu = m_window->findChild<QMenu *>(QStringLiteral("pmnNotebook"));
        QVERIFY(mainMenu && notebookMenu);
        // Hides both menus and lets the events run, so a menu left open does not take the next
        // press.
        const auto closeMenus = [&] {
            mainMenu->hide();
            notebookMenu->hide();
            QCoreApplication::processEvents();
        };

        // At the press on a field neither of these two menus opens; the field has a menu of its
        // own.
        QTest::mousePress(firstField()->viewport(), Qt::RightButton);
        QVERIFY(!mainMenu->isVisible() && !notebookMenu->isVisible());
        QTest::mouseRelease(firstField()->viewport(), Qt::RightButton);
        closeMenus();

        QWidget *page = m_window->pageArea().notebook()->currentWidget();
        // The point (2,2) is required to be bare page background with no child widget, otherwise
        // the press would land on that child.
        QVERIFY(!page->childAt(2, 2));
        QTest::mousePress(page, Qt::RightButton, {}, QPoint(2, 2));
        QVERIFY(notebookMenu->isVisible() && !mainMenu->isVisible());
        closeMenus();

        // A press at (15,300) in window coordinates is taken to land on the frame, and it opens
        // only the main menu.
        QTest::mousePress(m_window.get(), Qt::RightButton, {}, QPoint(15, 300));
        QVERIFY(mainMenu->isVisible() && !notebookMenu->isVisible());
        closeMenus();

        // The empty page background moves the window like the frame; a field does not.
        auto *frame = m_window->findChild<WindowFrame *>();
        QVERIFY(frame);
        // Counts presses forwarded to the frame; each counted press is one that starts moving the
        // window.
        QSignalSpy presses(frame, &WindowFrame::pressed);
        QTest::mouseClick(firstField()->viewport(), Qt::LeftButton);
        QCOMPARE(presses.size(), 0);
        QTest::mousePress(page, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(presses.size(), 1);
        // The release ends the press begun on the background so no move stays in progress.
        QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(2, 2));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
