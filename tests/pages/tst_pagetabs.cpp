/*
 * Qt Test cases that drive a PageArea's page tabs through its public calls and synthetic input
 * events: page count limits, insert, delete, reordering by drag or keys, renaming, context menus
 * and category reset. Each test runs on a fresh PageArea built in init over a fresh AppState,
 * whose host is a ScriptedHost that records errors and questions and replays queued answers, and
 * whose lock service is a FakeLocks that records calls and grants or refuses according to its
 * grant flag. makePages writes each caption into field 1 of its page, so captions() and pageText()
 * together show whether tab order and page content moved together through the tab-to-page map.
 * Many checks count "lockActualCategory" calls to show which operations ask for the lock, and how
 * often.
 */
#include "common/FakeLocks.h"
#include "common/ScriptedHost.h"
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/transfer/ClipboardFormat.h"
#include "storage/AppState.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace fh;

// Test fixture. QTest runs each private slot with init before it and cleanup after it, and each
// _data slot supplies the rows for the test slot of the same name. The private members are shared
// by all slots and rebuilt in init.
class TestPageTabs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsWithOnePage();
    void pageButtonsFollowThePageCount_data();
    void pageButtonsFollowThePageCount();
    void invalidPageCountIsReported();
    void insertAfterSelectedTab();
    void insertRecyclesAFreePage();
    void deleteSelectsTheNeighbour_data();
    void deleteSelectsTheNeighbour();
    void deleteAsksOnlyForPagesWithContent();
    void deleteDeclinedKeepsThePage();
    void dragReorders_data();
    void dragReorders();
    void refusedDragRestoresTheOrder();
    void mouseDragAsksTheLockOnce_data();
    void mouseDragAsksTheLockOnce();
    void movesWithKeys();
    void refusedLockChangesNothing();
    void renamePage_data();
    void renamePage();
    void renameEndsWithEnter();
    void unchangedRenameChangesNothing();
    void renameRefusesUnstorableNames();
    void doubleClickStartsRename_data();
    void doubleClickStartsRename();
    void rightClickSelectsTheTabUnderTheMouse();
    void notebookMenu_data();
    void notebookMenu();
    void menuEnabling_data();
    void menuEnabling();
    void resetToEmptyCategory();
    void clearWholeCategory();
    void categoryNameOnBlankPage_data();
    void categoryNameOnBlankPage();

private:
    void makePages(const QStringList &captions);
    QStringList captions() const;
    QString pageText(int tab) const;
    // Looks up a pages-menu action by object name; findChild returns null for an unknown name, and
    // callers dereference the result without checking.
    QAction *action(const char *name) const
    {
        return area->pagesMenu()->findChild<QAction *>(QLatin1String(name));
    }

    // Replaced in init, so recorded errors and questions and queued answers never carry over from
    // one test to the next.
    test::ScriptedHost host;
    // Reset in each init and handed to the new PageArea; the tests set its modes and read its
    // changed flags.
    AppState state;
    // Owned by the fixture: created in init and deleted in cleanup.
    PageArea *area = nullptr;
    // Rebuilt in init over the address of state; its grant flag decides whether lock requests
    // succeed.
    test::FakeLocks fake;
};

void TestPageTabs::init()
{
    // Order matters here: state is reset after host, so state.host must be set afterwards or it
    // would be lost, and fake is built only after state is fresh.
    host = test::ScriptedHost();
    state = AppState();
    state.host = &host;
    fake = test::FakeLocks(&state);
    area = new PageArea(state);
    // A fixed size keeps tab rectangles and field positions stable for the tests that send mouse
    // events or compare geometry.
    area->resize(1024, 740);
    // From here on, every lock request from the tabs goes to fake, whose recorded calls the tests
    // count.
    area->setLockService(fake);
}

void TestPageTabs::cleanup()
{
    // Each init creates a new area, so each test must delete its own.
    delete area;
}

// One page per caption, each with its caption written into field 1, so a
// page's content shows where it went.
void TestPageTabs::makePages(const QStringList &names)
{
    PageTabs &tabs = area->tabs();
    // Restores the identity map (tab t shows page index t), so page number t + 1 below belongs to
    // tab t.
    tabs.resetIdentityMap();
    tabs.setPageCount(int(names.size()));
    for (int t = 0; t < names.size(); ++t) {
        area->tabBar()->setTabText(t, names.at(t));
        // Page numbers are 1-based while tabs are 0-based. The design is set first so that field 1
        // exists and is shown before text is written into it.
        area->designer().makePageDesign(t + 1, ONE_FIELD);
        area->elements().getTextField(t + 1, 1)->setPlainText(names.at(t));
    }
    // Lock calls made during setup are cleared, so counts in the tests start at zero.
    tabs.selectTab(0);
    fake.calls.clear();
}

QStringList TestPageTabs::captions() const
{
    QStringList list;
    // Reads the live captions in bar order, which is what a move or delete rearranges.
    for (int t = 0; t < area->tabBar()->count(); ++t)
        list << area->tabBar()->tabText(t);
    return list;
}

QString TestPageTabs::pageText(int tab) const
{
    // tabToPage gives a 0-based page index, and element lookups use 1-based page numbers. For
    // example, after insertAfterSelectedTab, tab 1 maps to index 3, so field 1 of page 4 is read.
    const int page = area->tabs().tabToPage(tab) + 1;
    PageTextField *field = area->elements().findTextField(page, 1);
    // findTextField can return null, and pageText then reports an empty string rather than
    // failing.
    return field ? field->toPlainText() : QString();
}

void TestPageTabs::startsWithOnePage()
{
    QCOMPARE(area->tabs().pageCount(), 1);
    // "-" is the caption of a blank page throughout these tests.
    QCOMPARE(captions(), QStringList{"-"});
    QCOMPARE(area->notebook()->count(), 1);
    QCOMPARE(area->tabBar()->objectName(), QStringLiteral("AdvTabSet"));
    QCOMPARE(area->tabBar()->shape(), QTabBar::RoundedSouth);
    QVERIFY(area->tabBar()->isMovable());
    QVERIFY(area->renameEdit()->isHidden());
    // 50 is the page limit; the map starts as the identity for every possible tab.
    for (int t = 0; t < 50; ++t)
        QCOMPARE(area->tabs().tabToPage(t), t);
    // Building the area must not mark settings or the category as changed.
    QVERIFY(!state.settingsChanged);
    QVERIFY(!state.categoryChanged);
}

void TestPageTabs::pageButtonsFollowThePageCount_data()
{
    // Rows sit at both limits, 1 and 50 pages, and next to them.
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("newEnabled");
    QTest::addColumn<bool>("deleteEnabled");
    QTest::newRow("one page") << 1 << true << false;
    QTest::newRow("two pages") << 2 << true << true;
    QTest::newRow("49 pages") << 49 << true << true;
    QTest::newRow("50 pages") << 50 << false << true;
}

void TestPageTabs::pageButtonsFollowThePageCount()
{
    QFETCH(int, count);
    PageTabs &tabs = area->tabs();
    tabs.setPageCount(count);
    QCOMPARE(area->tabBar()->count(), count);
    QTEST(area->newTabButton()->isEnabled(), "newEnabled");
    QTEST(area->deleteTabButton()->isEnabled(), "deleteEnabled");

    // The buttons' clicks do nothing at the limits.
    tabs.buttonNewTabClick();
    QCOMPARE(tabs.pageCount(), count == 50 ? 50 : count + 1);
    // The count is restored between the two clicks, so the delete check starts from the row's
    // count. For the 50 row: new leaves 50, reset to 50, delete gives 49.
    tabs.setPageCount(count);
    tabs.buttonDeleteTabClick();
    QCOMPARE(tabs.pageCount(), count == 1 ? 1 : count - 1);
    // Clicks at the limits are ignored silently; no error is reported.
    QVERIFY(host.errors.isEmpty());
}

void TestPageTabs::invalidPageCountIsReported()
{
    // A count of 0 is rejected with this exact error, and the new button stays enabled.
    area->tabs().setPageCount(0);
    QCOMPARE(host.errors, QStringList{"Error! Invalid Page Number!"});
    QVERIFY(area->newTabButton()->isEnabled());
}

void TestPageTabs::insertAfterSelectedTab()
{
    makePages({"A", "B", "C"});
    // With tab 0 selected, insertPage puts a blank tab right after it and selects it, so B and C
    // shift right together with their content.
    area->tabs().insertPage();
    QCOMPARE(captions(), (QStringList{"A", "-", "B", "C"}));
    QCOMPARE(area->tabBar()->currentIndex(), 1);
    QCOMPARE(pageText(2), QStringLiteral("B"));
    QCOMPARE(pageText(3), QStringLiteral("C"));
    // The new tab takes page index 3, the first index behind the three in use, and the notebook
    // shows that page.
    QCOMPARE(area->tabs().tabToPage(1), 3);
    QCOMPARE(area->notebook()->currentIndex(), 3);
    QCOMPARE(area->designer().designOfPage(4), int(ONE_FIELD));
    QVERIFY(!area->elements().findTextField(4, 1)->isHidden());
    // Inserting asks for the lock exactly once.
    QCOMPARE(fake.count("lockActualCategory"), 1);
}

void TestPageTabs::insertRecyclesAFreePage()
{
    makePages({"A", "B", "C"});
    // A title is put on page 3 so that, after it is freed and reused, the test can see that it was
    // emptied.
    area->elements().getTitleLine(3)->setText(QStringLiteral("old title"));
    area->tabs().selectTab(2);
    // One yes is queued for the delete confirmation, since page C has content.
    host.answers << true;
    area->tabs().deletePage(); // asks: page C has content
    QCOMPARE(host.questions.size(), 1);
    area->tabs().selectTab(0);
    area->tabs().insertPage();
    // The insert reuses freed index 2 instead of taking index 3, and the reused page arrives with
    // both its field and its title line empty.
    QCOMPARE(area->tabs().tabToPage(1), 2);
    QVERIFY(pageText(1).isEmpty());
    QVERIFY(area->elements().findTitleLine(3)->text().isEmpty());
}

void TestPageTabs::deleteSelectsTheNeighbour_data()
{
    // Deleting a tab selects the one on its left, or tab 0 when the first tab is deleted.
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("remaining");
    QTest::newRow("tab 0 of three") << 0 << 0 << QStringList{"B", "C"};
    QTest::newRow("tab 1 of three") << 1 << 0 << QStringList{"A", "C"};
    QTest::newRow("tab 2 of three") << 2 << 1 << QStringList{"A", "B"};
}

void TestPageTabs::deleteSelectsTheNeighbour()
{
    QFETCH(int, deleted);
    QFETCH(QStringList, remaining);
    makePages({"A", "B", "C"});
    // Every page made here has content, so each delete asks once and takes this yes.
    host.answers << true;
    area->tabs().selectTab(deleted);
    area->tabs().deletePage();
    QCOMPARE(captions(), remaining);
    QTEST(area->tabBar()->currentIndex(), "selected");
    // Content checks prove that the remaining tabs still show their own pages after the map is
    // compacted.
    for (int t = 0; t < remaining.size(); ++t)
        QCOMPARE(pageText(t), remaining.at(t));
    // The notebook keeps showing the page mapped to the selected tab.
    QCOMPARE(area->notebook()->currentIndex(),
             area->tabs().tabToPage(area->tabBar()->currentIndex()));
    // The emptied page waits behind the last tab.
    QCOMPARE(area->tabs().tabToPage(2), deleted);
    // For deleted = 1, tabs 0 and 1 map to indexes 0 and 2, and index 1 sits in slot 2 with field
    // 1 of page 2 cleared.
    QVERIFY(area->elements().findTextField(deleted + 1, 1)->toPlainText().isEmpty());
}

void TestPageTabs::deleteAsksOnlyForPagesWithContent()
{
    makePages({"-", "-"});
    // makePages wrote "-" into field 1, so clearing it leaves page 1 with no content, and the
    // delete proceeds without asking.
    area->elements().findTextField(1, 1)->clear();
    area->tabs().deletePage();
    QVERIFY(host.questions.isEmpty());
    QCOMPARE(area->tabs().pageCount(), 1);

    // A hidden field's text does not count; a visible description line's does.
    makePages({"-", "-"});
    area->elements().findTextField(1, 1)->clear();
    // Field 2 is not part of ONE_FIELD, so its text must not make the page count as having
    // content.
    area->elements().getTextField(1, 2)->setPlainText(QStringLiteral("hidden"));
    QVERIFY(area->tabs().isPageEmpty(0));
    // TWO_FIELDS_VERTICAL shows field 2, so its text is cleared first, leaving only the
    // description line to test.
    area->designer().makePageDesign(1, TWO_FIELDS_VERTICAL);
    area->elements().findTextField(1, 2)->clear();
    area->elements().findDescriptionLine(1, 2)->setText(QStringLiteral("line"));
    QVERIFY(!area->tabs().isPageEmpty(0));
    area->elements().findDescriptionLine(1, 2)->clear();
    // A title line with text also counts as content.
    area->elements().findTitleLine(1)->setText(QStringLiteral("title"));
    QVERIFY(!area->tabs().isPageEmpty(0));
}

void TestPageTabs::deleteDeclinedKeepsThePage()
{
    makePages({"A", "B"});
    // A no answer declines the delete.
    host.answers << false;
    area->tabs().deletePage();
    // The question quotes the caption of the selected tab (tab 0 after makePages) and begins with
    // a space.
    QCOMPARE(host.questions,
             QStringList{QStringLiteral(" 'A' sayfasını silmek istediğinizden emin misiniz?")});
    QCOMPARE(captions(), (QStringList{"A", "B"}));
    QCOMPARE(pageText(0), QStringLiteral("A"));
}

void TestPageTabs::dragReorders_data()
{
    // moveTab takes one tab out and inserts it at the target, and the tabs between shift by one.
    // For "0 to 3": B, C and D move left and A lands at 3.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("0 to 3 of five") << 0 << 3 << QStringList{"B", "C", "D", "A", "E"};
    QTest::newRow("3 to 0 of five") << 3 << 0 << QStringList{"D", "A", "B", "C", "E"};
    QTest::newRow("1 to 2") << 1 << 2 << QStringList{"A", "C", "B", "D", "E"};
    QTest::newRow("4 to 0") << 4 << 0 << QStringList{"E", "A", "B", "C", "D"};
}

void TestPageTabs::dragReorders()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, order);
    makePages({"A", "B", "C", "D", "E"});
    area->tabs().selectTab(from);
    // The tabs follow a move by remapping pages rather than moving content, so the notebook keeps
    // page index from. For 0 to 3, index 0 is shown, now under tab 3.
    area->tabBar()->moveTab(from, to); // what a finished drag does
    QCOMPARE(captions(), order);
    for (int t = 0; t < order.size(); ++t)
        QCOMPARE(pageText(t), order.at(t));
    QCOMPARE(area->tabBar()->currentIndex(), to);
    QCOMPARE(area->notebook()->currentIndex(), from);
    // Each finished move asks for the lock once.
    QCOMPARE(fake.count("lockActualCategory"), 1);
}

void TestPageTabs::refusedDragRestoresTheOrder()
{
    makePages({"A", "B", "C", "D", "E"});
    // Refusing the lock must undo the move that the tab bar already made.
    fake.grant = false;
    area->tabs().selectTab(0);
    area->tabBar()->moveTab(0, 3);
    QCOMPARE(captions(), (QStringList{"A", "B", "C", "D", "E"}));
    for (int t = 0; t < 5; ++t)
        QCOMPARE(pageText(t), captions().at(t));
    // Order and content revert, but the selection stays at the drop position, so tab 3 (D, page
    // index 3) is shown.
    QCOMPARE(area->tabBar()->currentIndex(), 3);
    QCOMPARE(area->notebook()->currentIndex(), 3);
}

void TestPageTabs::mouseDragAsksTheLockOnce_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("allowed") << true << QStringList{"B", "C", "D", "A", "E"};
    QTest::newRow("refused") << false << QStringList{"A", "B", "C", "D", "E"};
}

void TestPageTabs::mouseDragAsksTheLockOnce()
{
    QFETCH(bool, allowed);
    QFETCH(QStringList, order);
    makePages({"A", "B", "C", "D", "E"});
    area->show();
    fake.grant = allowed;
    QTabBar *bar = area->tabBar();
    // The drag starts at the centre of tab 0 and ends 10 px past the centre of tab 3 on the same
    // row, passing over tabs 1 and 2.
    const QPoint start = bar->tabRect(0).center();
    const QPoint end(bar->tabRect(3).center().x() + 10, start.y());
    auto send = [bar](QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
        // Each event carries both the local position and its global equivalent, and is delivered
        // straight to the bar.
        QMouseEvent e(type, pos, bar->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &e);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Moves in 5 px steps with the left button held simulate a continuous drag.
    for (int x = start.x(); x <= end.x(); x += 5)
        send(QEvent::MouseMove, QPoint(x, start.y()), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);

    // However many tabs the drag passes, the whole drag asks for the lock once.
    QCOMPARE(fake.count("lockActualCategory"), 1);
    QCOMPARE(captions(), order);
    for (int t = 0; t < 5; ++t)
        QCOMPARE(pageText(t), order.at(t));
    // The selection ends at tab 3 in both rows; in the refused row only the order reverts, as in
    // refusedDragRestoresTheOrder.
    QCOMPARE(bar->currentIndex(), 3);
    // For the allowed row this is page index 0 (A); for the refused row it is index 3 (D).
    QCOMPARE(area->notebook()->currentIndex(), area->tabs().tabToPage(3));
}

void TestPageTabs::movesWithKeys()
{
    makePages({"A", "B", "C"});
    PageTabs &tabs = area->tabs();
    // Moves at an end of the bar neither change anything nor ask for the lock.
    tabs.MovePageLeftWithKey(); // at the left end: nothing
    QCOMPARE(fake.count("lockActualCategory"), 0);
    // Each move carries the selected tab one place, and the selection follows it, so two right
    // moves take A from 0 to 2.
    tabs.MovePageRightWithKey();
    tabs.MovePageRightWithKey();
    QCOMPARE(captions(), (QStringList{"B", "C", "A"}));
    QCOMPARE(area->tabBar()->currentIndex(), 2);
    tabs.MovePageRightWithKey(); // at the right end: nothing
    // Two lock requests, one per move that happened; the move at the right end added none.
    QCOMPARE(fake.count("lockActualCategory"), 2);
    // Moving A left swaps it with C, and content checks confirm that pages moved with captions.
    tabs.MovePageLeftWithKey();
    QCOMPARE(captions(), (QStringList{"B", "A", "C"}));
    for (int t = 0; t < 3; ++t)
        QCOMPARE(pageText(t), captions().at(t));
}

void TestPageTabs::refusedLockChangesNothing()
{
    makePages({"A", "B", "C"});
    fake.grant = false;
    PageTabs &tabs = area->tabs();
    // Tab 1 is not at an end, so both key moves reach the lock request.
    tabs.selectTab(1);
    tabs.insertPage();
    tabs.deletePage();
    tabs.MovePageLeftWithKey();
    tabs.MovePageRightWithKey();
    tabs.startPageRename();
    QCOMPARE(captions(), (QStringList{"A", "B", "C"}));
    QCOMPARE(tabs.pageCount(), 3);
    QCOMPARE(tabs.renameState(), int(PageTabs::RenameNone));
    QVERIFY(area->renameEdit()->isHidden());
    QVERIFY(host.questions.isEmpty());
    // All five operations (insert, delete, left, right, rename) ask once; when refused, none acts,
    // and delete asks no question.
    QCOMPARE(fake.count("lockActualCategory"), 5);
}

void TestPageTabs::renamePage_data()
{
    // Renaming copies the typed name into the title line only when the title is empty or only
    // spaces; an empty name gives caption "-" and leaves the title empty.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("titleAfter");
    QTest::newRow("name into blank title") << ""
                                           << "Plans"
                                           << "Plans"
                                           << "Plans";
    QTest::newRow("blank title of blanks") << "   "
                                           << "Plans"
                                           << "Plans"
                                           << "Plans";
    QTest::newRow("title with text stays") << "Mine"
                                           << "Plans"
                                           << "Plans"
                                           << "Mine";
    QTest::newRow("empty name gives hyphen") << ""
                                             << ""
                                             << "-"
                                             << "";
}

void TestPageTabs::renamePage()
{
    QFETCH(QString, title);
    QFETCH(QString, typed);
    makePages({"A", "B"});
    area->tabs().selectTab(1);
    area->elements().getTitleLine(2)->setText(title);
    // The spy counts the change signal for the rename commit alone.
    QSignalSpy changed(&area->tabs(), &PageTabs::categoryMarkedChanged);

    // Starts a rename of the selected tab; the edit opens showing its current caption.
    area->tabs().mnuRenamePageClick();
    QCOMPARE(area->tabs().renameState(), int(PageTabs::RenamePage));
    QCOMPARE(area->tabs().renamedTab(), 1);
    QVERIFY(!area->renameEdit()->isHidden());
    QCOMPARE(area->renameEdit()->text(), QStringLiteral("B"));
    // Over the tab: large window by default, tab height 47 in a 50 px bar.
    const QRect bar = area->tabBar()->geometry();
    const QRect tab = area->tabBar()->tabRect(1);
    // The y offset works out to 47 / 2 - 24 / 2 + 6 = 23 - 12 + 6 = 17 in integer division; the
    // edit is inset 17 px from the tab's left and is 22 px narrower than the tab.
    QCOMPARE(
        area->renameEdit()->geometry(),
        QRect(bar.left() + tab.left() + 17, bar.top() + 47 / 2 - 24 / 2 + 6, tab.width() - 22, 24));
    area->renameEdit()->setText(typed);
    // Commits the text, hides the edit and marks the category changed once, even when the result
    // is "-".
    area->tabs().endRename();

    QCOMPARE(area->tabs().renameState(), int(PageTabs::RenameNone));
    QVERIFY(area->renameEdit()->isHidden());
    QTEST(area->tabBar()->tabText(1), "caption");
    QTEST(area->elements().findTitleLine(2)->text(), "titleAfter");
    QCOMPARE(changed.count(), 1);
    QVERIFY(state.categoryChanged);
}

void TestPageTabs::renameEndsWithEnter()
{
    makePages({"A"});
    area->tabs().startPageRename();
    area->renameEdit()->setText(QStringLiteral("New"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return sent straight to the edit commits the rename, and no carriage return is left in the
    // text.
    QCoreApplication::sendEvent(area->renameEdit(), &enter);
    QCOMPARE(area->tabs().renameState(), int(PageTabs::RenameNone));
    QCOMPARE(captions(), QStringList{"New"});
    QVERIFY(area->renameEdit()->text().indexOf(QLatin1Char('\r')) < 0);

    // Changing the tab ends a running rename too.
    makePages({"A", "B"});
    area->tabs().startPageRename();
    area->renameEdit()->setText(QStringLiteral("First"));
    // Selecting another tab commits the running rename into the tab being renamed (tab 0), not
    // into the newly selected one.
    area->tabs().selectTab(1);
    QCOMPARE(captions(), (QStringList{"First", "B"}));
}

void TestPageTabs::unchangedRenameChangesNothing()
{
    makePages({"A"});
    area->tabs().startPageRename();
    // The spy is connected after the start, so only the commit is counted.
    QSignalSpy changed(&area->tabs(), &PageTabs::categoryMarkedChanged);
    // Committing the unchanged caption "A" emits nothing and does not copy the name into the empty
    // title.
    area->tabs().endRename();
    QCOMPARE(changed.count(), 0);
    QVERIFY(area->elements().findTitleLine(1)->text().isEmpty());
}

void TestPageTabs::renameRefusesUnstorableNames()
{
    makePages({"A"});
    area->tabs().startPageRename();
    QLineEdit *edit = area->renameEdit();
    // The edit holds at most 252 characters, and typing past that is dropped.
    edit->setText(QString(252, 'x'));
    edit->setCursorPosition(252);
    QTest::keyClick(edit, Qt::Key_Y);
    QCOMPARE(edit->text().size(), 252);
    area->tabs().endRename();
    // A name at the limit is committed in full, with no error.
    QCOMPARE(area->tabBar()->tabText(0).size(), 252);
    QVERIFY(host.errors.isEmpty());
}

void TestPageTabs::doubleClickStartsRename_data()
{
    // Each row delivers the double click a different way.
    QTest::addColumn<bool>("throughWindow");
    // A double click as a widget receives it, and as the window system sends
    // it: press, release, press, double click, release.
    QTest::newRow("double click event") << false;
    QTest::newRow("press and release twice") << true;
}

void TestPageTabs::doubleClickStartsRename()
{
    QFETCH(bool, throughWindow);
    makePages({"A", "B"});
    area->show();
    area->activateWindow();
    // The window must be active so that the edit can take focus and window-level input reaches the
    // bar.
    QVERIFY(QTest::qWaitForWindowActive(area));
    PageTabBar *bar = area->tabBar();
    const auto doubleClick = [&](int tab) {
        // Beside the caption: a running rename covers the middle of the tab.
        const QRect rect = bar->tabRect(tab);
        // The point is 6 px inside the tab's left edge, level with its centre.
        const QPoint at(rect.left() + 6, rect.center().y());
        if (throughWindow)
            QTest::mouseDClick(area->windowHandle(), Qt::LeftButton, {}, bar->mapTo(area, at));
        else
            QTest::mouseDClick(bar, Qt::LeftButton, {}, at);
    };
    area->tabs().selectTab(1);
    doubleClick(1);
    QCOMPARE(area->tabs().renameState(), int(PageTabs::RenamePage));
    QCOMPARE(area->tabs().renamedTab(), 1);
    QVERIFY(area->renameEdit()->isVisible());
    QCOMPARE(area->renameEdit()->text(), QStringLiteral("B"));
    // The edit has focus, so the focus widget below is the edit.
    QVERIFY(area->renameEdit()->hasFocus());
    // What is typed next goes into the box.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("D40"));
    QCOMPARE(area->renameEdit()->text(), QStringLiteral("D40"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(captions(), (QStringList{"A", "D40"}));
    QCOMPARE(area->tabs().renameState(), int(PageTabs::RenameNone));

    // Starting again ends the running rename first.
    area->tabs().selectTab(0);
    doubleClick(0);
    QCOMPARE(area->tabs().renamedTab(), 0);
    area->renameEdit()->setText(QStringLiteral("C"));
    // A second double click while tab 0 is being renamed commits "C" and opens a new rename
    // showing "C".
    doubleClick(0);
    QCOMPARE(captions(), (QStringList{"C", "D40"}));
    QCOMPARE(area->tabs().renameState(), int(PageTabs::RenamePage));
    QCOMPARE(area->renameEdit()->text(), QStringLiteral("C"));
}

void TestPageTabs::rightClickSelectsTheTabUnderTheMouse()
{
    makePages({"A", "B", "C"});
    area->show();
    QTabBar *bar = area->tabBar();
    // Emitting the signal directly stands in for a right click at the centre of tab 2; it selects
    // that tab and pops up the pages menu.
    emit bar->customContextMenuRequested(bar->tabRect(2).center());
    QCOMPARE(bar->currentIndex(), 2);
    QVERIFY(area->pagesMenu()->isVisible());
    // The popup is hidden so the next check starts from a closed menu.
    area->pagesMenu()->hide();
    // Outside every tab: no menu, the selection stays.
    emit bar->customContextMenuRequested(QPoint(bar->width() - 2, bar->height() / 2));
    QCOMPARE(bar->currentIndex(), 2);
    QVERIFY(!area->pagesMenu()->isVisible());
}

void TestPageTabs::notebookMenu_data()
{
    // The notebook menu opens only when neither freeform nor maximize mode is on.
    QTest::addColumn<bool>("freeform");
    QTest::addColumn<bool>("maximize");
    QTest::addColumn<bool>("opens");
    QTest::newRow("normal") << false << false << true;
    QTest::newRow("freeform mode") << true << false << false;
    QTest::newRow("maximize mode") << false << true << false;
}

// A right click on the empty page background opens the notebook menu, whose
// design commands are those of the page tab menu; on a field it does not.
void TestPageTabs::notebookMenu()
{
    QFETCH(bool, freeform);
    QFETCH(bool, maximize);
    QFETCH(bool, opens);
    state.modes().setFreeform(freeform);
    state.modes().setMaximize(maximize);
    makePages({"A"});
    area->show();
    QWidget *page = area->notebook()->currentWidget();
    QPoint empty(-1, -1);
    // Scans the page in 4 px steps from (2, 2) for the first point with no child widget; both
    // loops stop once one is found.
    for (int y = 2; y < page->height() && empty.x() < 0; y += 4)
        for (int x = 2; x < page->width() && empty.x() < 0; x += 4)
            if (!page->childAt(x, y))
                empty = QPoint(x, y);
    QVERIFY(empty.x() >= 0);
    QMenu *menu = area->findChild<QMenu *>(QStringLiteral("pmnNotebook"));
    QVERIFY(menu);

    PageTextField *field = area->elements().getTextField(1, 1);
    QVERIFY(field->isVisible());
    // Presses go to the viewport, which receives a text field's mouse input.
    QTest::mousePress(field->viewport(), Qt::RightButton);
    QVERIFY(!menu->isVisible());
    QTest::mousePress(page, Qt::RightButton, {}, empty);
    QCOMPARE(menu->isVisible(), opens);
    if (!opens)
        return;
    // Nobody carries the commands out yet: shown, but disabled.
    QVERIFY(!menu->actions().at(0)->isEnabled());
    menu->hide();

    // Once spies are connected to the request signals, the next popup enables the design commands.
    QSignalSpy design(&area->tabs(), &PageTabs::pageDesignRequested);
    QSignalSpy freeformDesign(&area->tabs(), &PageTabs::freeformDesignRequested);
    QTest::mousePress(page, Qt::RightButton, {}, empty);
    QVERIFY(menu->actions().at(0)->isEnabled());
    menu->findChild<QAction *>(QStringLiteral("mnuPageDesignNotebook"))->trigger();
    menu->findChild<QAction *>(QStringLiteral("mnuFreeformDesignNotebook"))->trigger();
    // Each triggered action emits its own request exactly once.
    QCOMPARE(design.size(), 1);
    QCOMPARE(freeformDesign.size(), 1);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Serbest &Şekillendirme"));
    menu->hide();
}

void TestPageTabs::menuEnabling_data()
{
    QTest::addColumn<bool>("freeform");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("clipboard");
    // rename, insert, copy, paste, delete, freeform, design
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("normal, two pages, page in clipboard")
        << false << false << 2 << true << QList<bool>{true, true, true, true, true, true, true};
    QTest::newRow("one page, empty clipboard")
        << false << false << 1 << false << QList<bool>{true, true, true, false, false, true, true};
    QTest::newRow("50 pages") << false << false << 50 << true
                              << QList<bool>{true, false, true, false, true, true, true};
    QTest::newRow("freeform mode") << true << false << 2 << true
                                   << QList<bool>{false, false, false, false, false, false, false};
    QTest::newRow("maximize mode") << false << true << 2 << true
                                   << QList<bool>{true, false, false, false, false, false, false};
}

void TestPageTabs::menuEnabling()
{
    QFETCH(bool, freeform);
    QFETCH(bool, maximized);
    QFETCH(int, count);
    QFETCH(bool, clipboard);
    QFETCH(QList<bool>, enabled);
    state.modes().setFreeform(freeform);
    state.modes().setMaximize(maximized);
    // Either page-format clipboard text for page 1, or plain text that paste must not accept.
    QGuiApplication::clipboard()->setText(clipboard ? pageClipboardText(CategoryPage(), 1)
                                                    : QStringLiteral("text"));
    area->tabs().setPageCount(count);
    const char *names[] = {"mnuRenamePage", "mnuInsertPage",     "mnuCopyPage",  "mnuPastePage",
                           "mnuDeletePage", "mnuFreeformDesign", "mnuPageDesign"};
    // Copy and the design commands wait for someone to carry them out.
    area->tabs().pmnPagesMenuOnPopup();
    for (const char *name : {"mnuCopyPage", "mnuFreeformDesign", "mnuPageDesign"})
        QVERIFY2(!action(name)->isEnabled(), name);

    // With receivers connected, the second popup recomputes enabling, which the table then
    // decides.
    QSignalSpy copy(&area->tabs(), &PageTabs::copyPageRequested);
    QSignalSpy freeformDesign(&area->tabs(), &PageTabs::freeformDesignRequested);
    QSignalSpy design(&area->tabs(), &PageTabs::pageDesignRequested);
    area->tabs().pmnPagesMenuOnPopup();
    // Each mismatch reports the action's name.
    for (int i = 0; i < 7; ++i)
        QVERIFY2(action(names[i])->isEnabled() == enabled.at(i), names[i]);
}

void TestPageTabs::resetToEmptyCategory()
{
    makePages({"A", "B", "C"});
    area->tabs().selectTab(2);
    // The swap makes the map non-identity, so the identity check after the reset is meaningful.
    area->tabs().swapPages(0, 2);
    // The reset leaves one blank tab over page 1, which gets design FOUR_FIELDS_SQUARES with its
    // four fields shown, while pages 2 and 3 lose their designs.
    area->tabs().resetToEmptyCategory();
    QCOMPARE(captions(), QStringList{"-"});
    QCOMPARE(area->tabBar()->currentIndex(), 0);
    QCOMPARE(area->notebook()->currentIndex(), 0);
    for (int t = 0; t < 50; ++t)
        QCOMPARE(area->tabs().tabToPage(t), t);
    QCOMPARE(area->designer().designOfPage(1), int(FOUR_FIELDS_SQUARES));
    QCOMPARE(area->designer().designOfPage(2), int(DESIGN_UNDEFINED));
    QCOMPARE(area->designer().designOfPage(3), int(DESIGN_UNDEFINED));
    for (int m = 1; m <= 4; ++m)
        QVERIFY(!area->elements().findTextField(1, m)->isHidden());
}

void TestPageTabs::clearWholeCategory()
{
    makePages({"A", "B", "C"});
    area->elements().getTitleLine(2)->setText(QStringLiteral("title"));
    // The swap leaves a non-identity map, which the clear must restore for the remaining tabs.
    area->tabs().swapPages(0, 1);
    area->ClearWholeCategory();
    // The clear leaves two blank tabs mapped to indexes 0 and 1, and empties the fields of all
    // three pages and the title of page 2.
    QCOMPARE(captions(), (QStringList{"-", "-"}));
    QCOMPARE(area->tabBar()->currentIndex(), 0);
    QCOMPARE(area->tabs().tabToPage(0), 0);
    QCOMPARE(area->tabs().tabToPage(1), 1);
    for (int n = 1; n <= 3; ++n)
        QVERIFY(area->elements().findTextField(n, 1)->toPlainText().isEmpty());
    QVERIFY(area->elements().findTitleLine(2)->text().isEmpty());
}

void TestPageTabs::categoryNameOnBlankPage_data()
{
    // takeCategoryName names the selected tab only when its caption is "-" or empty, and fills the
    // title only when it is blank. In the first row caption "-" and title " " both become "Plans";
    // in the second only the caption does.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expectedCaption");
    QTest::addColumn<QString>("expectedTitle");
    QTest::newRow("blank page takes the name") << "Plans"
                                               << "-"
                                               << " "
                                               << "Plans"
                                               << "Plans";
    QTest::newRow("empty caption, titled page") << "Plans"
                                                << ""
                                                << "Week 1"
                                                << "Plans"
                                                << "Week 1";
    QTest::newRow("named page keeps its names") << "Plans"
                                                << "Mon"
                                                << "Day"
                                                << "Mon"
                                                << "Day";
    QTest::newRow("empty name leaves the caption") << ""
                                                   << "-"
                                                   << "Day"
                                                   << "-"
                                                   << "Day";
}

void TestPageTabs::categoryNameOnBlankPage()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    makePages({"A", caption});
    area->tabs().selectTab(1);
    area->elements().getTitleLine(2)->setText(title);
    // Only the selected tab, tab 1, is considered.
    area->tabs().takeCategoryName(name);
    QTEST(area->tabBar()->tabText(1), "expectedCaption");
    QTEST(area->elements().findTitleLine(2)->text(), "expectedTitle");
    // The other tab keeps its caption.
    QCOMPARE(area->tabBar()->tabText(0), QStringLiteral("A"));
}

// Generates main with the application object the widgets need; the moc include supplies the
// Q_OBJECT code for this class.
QTEST_MAIN(TestPageTabs)
#include "tst_pagetabs.moc"
