/*
 * Tests the category column: the free helpers that pick a drop target, decide whether a drop is a
 * move, keep a dragged button inside the column, colour and place the rename box, and build the
 * hint text. Most other tests drive a live CategoryColumn through the Column fixture below. The
 * fixture plays the CategoryColumnWindow side, logs each category switch and each name shown on
 * the page, and sends raw mouse events to the buttons. FakeLocks counts the lock calls, so the
 * save and no-change paths can be told apart, and its grant flag lets a test refuse the lock.
 */
#include "common/FakeLocks.h"
#include "common/ScriptedHost.h"
#include "persistence/transfer/ClipboardFormat.h"
#include "storage/AppState.h"
#include "ui/column/CategoryButton.h"
#include "ui/column/CategoryColumn.h"
#include "ui/column/CategoryColumnDrag.h"
#include "ui/column/CategoryColumnWindow.h"
#include "ui/column/CategoryRename.h"
#include "ui/column/ColumnTexts.h"
#include "ui/layout/WindowLayout.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace fh;

namespace {

// Metrics for a 1000 x 700 client area with a 150 px column and a 40 px tab bar. Every geometry
// expectation in the column tests is built from this same layout.
LayoutMetrics mediumWindow()
{
    WindowLayoutInput input;
    input.windowWidth = input.clientWidth = 1000;
    input.windowHeight = input.clientHeight = 700;
    input.screenHeight = 1080;
    input.columnWidth = 150;
    input.tabBarHeight = 40;
    return windowLayoutMetrics(input);
}

// The midlines of the 20 buttons of the medium window, current category 5.
QList<int> midlines()
{
    // Passing current category 5 matters: the current button stands out, so the rectangles, and so
    // the midlines, depend on which category is current.
    const LayoutMetrics m = mediumWindow();
    QList<int> lines;
    for (int n = 1; n <= kCategoryCount; ++n)
        lines << categoryButtonMidline(categoryButtonRectangle(m, n, 5));
    return lines;
}

// Test double for the window the column talks to. The members are declared host, state, locks,
// column, and members are built in that order, so column is constructed last, after everything it
// is handed. The body then fills in twenty names "Cat 1" to "Cat 20", makes 5 current, applies the
// medium layout and shows the column.
struct Column : CategoryColumnWindow
{
    Column()
    {
        state.host = &host;
        state.currentCategory = 5;
        for (int n = 1; n <= kCategoryCount; ++n)
            state.column.columnCategories[n].categoryName = QStringLiteral("Cat %1").arg(n);
        column.setLayoutMetrics(mediumWindow());
        column.showColumn();
    }

    // The switcher's answer: the category is current afterwards, unless the
    // save of the one left failed.
    bool selectCategory(int category) override
    {
        // Every attempt is logged, refused or not, so tests can count how often a gesture asked
        // for a switch.
        selects << category;
        if (!switchRefused)
            state.currentCategory = category;
        return state.currentCategory == category;
    }
    void showCategoryNameOnPage(const QString &name) override { namesShown << name; }

    // A left-button drag of a button by dy, sent as the window would.
    void drag(int category, int dy)
    {
        CategoryButton *button = column.button(category);
        const QPoint local(10, 10);
        const QPoint global(500, 500);
        send(button, QEvent::MouseButtonPress, local, global, Qt::LeftButton);
        // The pointer moves in small steps, as a hand does.
        for (int moved = 0; moved != dy;) {
            // Steps are capped at 20 px either way. For dy = 70 the moves land at 20, 40, 60 and
            // 70. The loop stops once moved equals dy, so dy = 0 sends no move at all.
            moved += qBound(-20, dy - moved, 20);
            send(button, QEvent::MouseMove, local, global + QPoint(0, moved), Qt::NoButton);
        }
        send(button, QEvent::MouseButtonRelease, local, global + QPoint(0, dy), Qt::LeftButton);
    }
    static void send(QWidget *widget, QEvent::Type type, QPoint local, QPoint global,
                     Qt::MouseButton button)
    {
        // Release reports no buttons held and a move reports the left button held. A press or
        // double click reports the button passed in, so a right press carries Qt::RightButton.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                      : type == QEvent::MouseMove        ? Qt::LeftButton
                                                                         : button;
        QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
    QRect clientGeometry(int category) const
    {
        // Button geometry is relative to the column. Shifting it by the column's top-left gives
        // client coordinates, which can be compared directly with categoryButtonRectangle.
        return column.button(category)->geometry().translated(
            CategoryColumn::columnRectangle(column.layoutMetrics()).topLeft());
    }

    test::ScriptedHost host;
    AppState state;
    test::FakeLocks locks;
    // Receives *this as the window, so selectCategory and showCategoryNameOnPage calls from the
    // column land in the overrides above.
    CategoryColumn column{state, locks, *this};
    QList<int> selects;
    QStringList namesShown;
    bool switchRefused = false;
};

} // namespace

class TestCategoryColumn : public QObject
{
    Q_OBJECT

private slots:
    void dropTarget_data();
    void dropTarget();
    void dropCountsAsMove_data();
    void dropCountsAsMove();
    void dragStaysInsideTheColumn_data();
    void dragStaysInsideTheColumn();
    void buttonsArePlacedWithTheCurrentStandingOut();
    void dragGestures_data();
    void dragGestures();
    void pressOnAnotherCategorySelectsIt();
    void refusedSwitchLeavesNothingToDragOrOpen();
    void renameAccept_data();
    void renameAccept();
    void renameCancelChangesNothing();
    void renameRefusedByTheLock();
    void renameBoxColorsAndPlace_data();
    void renameBoxColorsAndPlace();
    void menuEnabling_data();
    void menuEnabling();
    void colorCommand();
    void hintText();
};

void TestCategoryColumn::dropTarget_data()
{
    QTest::addColumn<int>("mid");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("expected");
    const QList<int> lines = midlines();
    // Halfway between the midlines of two buttons, with the buttons numbered from 1.
    const auto between = [&](int a, int b) { return (lines[a - 1] + lines[b - 1]) / 2; };
    // Moving up into a gap takes the lower slot: 5 dropped between 3 and 4 becomes 4. Moving down
    // takes the upper slot: 5 dropped between 6 and 7 becomes 6.
    QTest::newRow("5 between 3 and 4 goes to 4") << between(3, 4) << 5 << 4;
    QTest::newRow("5 between 6 and 7 goes to 6") << between(6, 7) << 5 << 6;
    // Points beyond either end clamp to the first or the last position. A dragged category dropped
    // on or next to its own place keeps its place.
    QTest::newRow("5 above button 1 goes to 1") << lines[0] - 5 << 5 << 1;
    QTest::newRow("5 below button 20 goes to 20") << lines[19] + 5 << 5 << 20;
    QTest::newRow("5 on its own midline stays") << lines[4] << 5 << 5;
    QTest::newRow("1 between 1 and 2 stays") << between(1, 2) << 1 << 1;
    QTest::newRow("20 above button 1 goes to 1") << 0 << 20 << 1;
}

void TestCategoryColumn::dropTarget()
{
    QFETCH(int, mid);
    QFETCH(int, dragged);
    QFETCH(int, expected);
    QCOMPARE(categoryDropTarget(midlines(), mid, dragged), expected);
}

void TestCategoryColumn::dropCountsAsMove_data()
{
    QTest::addColumn<QRect>("button");
    QTest::addColumn<bool>("expected");
    // Selected left 829, start top 192, buttons 137 x 25.
    QTest::newRow("down by more than its height") << QRect(829, 218, 137, 25) << true;
    // Measured against the start point 829,192 with a height of 25. Top 218 is 26 down and counts
    // as a move, top 217 is exactly 25 down and does not, and top 160 is 32 up. Sideways, left 692
    // is 137 to the left (the full width) and fails, while 693 is 136 to the left and passes.
    QTest::newRow("up by more than its height") << QRect(840, 160, 137, 25) << true;
    QTest::newRow("down by exactly its height") << QRect(829, 217, 137, 25) << false;
    QTest::newRow("sideways by its width") << QRect(692, 300, 137, 25) << false;
    QTest::newRow("sideways by less than its width") << QRect(693, 300, 137, 25) << true;
}

void TestCategoryColumn::dropCountsAsMove()
{
    QFETCH(QRect, button);
    QFETCH(bool, expected);
    QCOMPARE(categoryDropIsMove(button, 829, 192), expected);
}

void TestCategoryColumn::dragStaysInsideTheColumn_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QPoint>("expected");
    // Client 1000 x 700, column 150: left from 820, right up to 990, 10 px
    // inside the top and bottom. A step that would leave the area is not taken.
    const QPoint home(829, 192);
    // Top-left 829,192 shifted by -5,+40 gives 824,232. Both edges stay inside, so the step is
    // taken unchanged.
    QTest::newRow("free move") << home << -5 << 40 << QPoint(824, 232);
    // 829 - 100 = 729 lies left of 820, and 829 + 30 + 137 = 996 lies past 990. In each case the
    // whole step is dropped, not clamped, so the button stays at home.
    QTest::newRow("step past the left edge is not taken") << home << -100 << 0 << home;
    QTest::newRow("step past the right edge is not taken") << home << 30 << 0 << home;
    QTest::newRow("step past the top is not taken") << home << 0 << -500 << home;
    QTest::newRow("left of the column is pulled in")
        << QPoint(800, 192) << 0 << 0 << QPoint(820, 192);
    // A start already outside is pulled in even with a zero step. The right edge gives 990 - 137 =
    // 853, and the bottom gives 700 - 10 - 25 = 665.
    QTest::newRow("right of the column is pulled in")
        << QPoint(870, 192) << 0 << 0 << QPoint(853, 192);
    QTest::newRow("above the top is pulled in") << QPoint(829, 5) << 0 << 0 << QPoint(829, 10);
    QTest::newRow("below the bottom is pulled in")
        << QPoint(829, 680) << 0 << 0 << QPoint(829, 665);
}

void TestCategoryColumn::dragStaysInsideTheColumn()
{
    QFETCH(QPoint, start);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QPoint, expected);
    const QRect moved =
        dragCategoryButton(QRect(start, QSize(137, 25)), dx, dy, QSize(1000, 700), 150);
    QCOMPARE(moved.topLeft(), expected);
    // Clamping moves the rectangle only, never resizes it.
    QCOMPARE(moved.size(), QSize(137, 25));
}

void TestCategoryColumn::buttonsArePlacedWithTheCurrentStandingOut()
{
    Column c;
    const LayoutMetrics m = mediumWindow();
    for (int n = 1; n <= kCategoryCount; ++n) {
        CategoryButton *button = c.column.button(n);
        // Checks each button's object name, its client rectangle from the layout helper, the
        // current marker, the name text, and that buttons take no keyboard focus.
        QCOMPARE(button->objectName(), QStringLiteral("Site%1").arg(n));
        QCOMPARE(c.clientGeometry(n), categoryButtonRectangle(m, n, 5));
        QCOMPARE(button->isCurrent(), n == 5);
        QCOMPARE(button->text(), QStringLiteral("Cat %1").arg(n));
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    // Current button 5 sits 15 px further left than its neighbour 6.
    QCOMPARE(c.clientGeometry(5).left() + 15, c.clientGeometry(6).left());

    c.state.currentCategory = 9;
    // Placing again after the current category changes moves both buttons: 9 goes to
    // selectedButtonLeft and 5 goes back to categoryButtonLeft.
    c.column.placeCategoryButtons();
    QCOMPARE(c.clientGeometry(9).left(), m.selectedButtonLeft);
    QCOMPARE(c.clientGeometry(5).left(), m.categoryButtonLeft);
}

void TestCategoryColumn::dragGestures_data()
{
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("expectedPlaces"); // 0: no move
    QTest::addColumn<bool>("expectedDown");
    // Button 5 of the medium window has its middle at 204, buttons 31 px apart.
    QTest::newRow("middle just past button 7's") << 70 << 2 << true;
    QTest::newRow("middle on button 7's counts below") << 62 << 1 << true;
    QTest::newRow("up one button") << -31 << 1 << false;
    QTest::newRow("up past the top") << -400 << 4 << false;
    QTest::newRow("less than its height snaps back") << 20 << 0 << false;
}

void TestCategoryColumn::dragGestures()
{
    QFETCH(int, dy);
    QFETCH(int, expectedPlaces);
    QFETCH(bool, expectedDown);
    Column c;
    const QRect before = c.clientGeometry(5);
    QSignalSpy moves(&c.column, &CategoryColumn::moveRequested);
    bool inProgressDuringMove = false;
    // Samples the flag inside the signal handler. The column must report a move in progress while
    // moveRequested is being delivered, and report none again after the drag ends.
    connect(&c.column, &CategoryColumn::moveRequested, this,
            [&] { inProgressDuringMove = c.column.isMoveInProgress(); });

    c.drag(5, dy);

    if (expectedPlaces) {
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.first(), (QVariantList{expectedPlaces, expectedDown}));
        QVERIFY(inProgressDuringMove);
        // A real move reaches the window as moveRequested alone, never as a category switch.
        QVERIFY(c.selects.isEmpty());
    } else {
        QCOMPARE(moves.size(), 0);
        // A drop that is no move is a click on the button.
        QCOMPARE(c.selects, QList<int>{5});
    }
    QVERIFY(!c.column.isMoveInProgress());
    // Nothing moved the category here, so the button is back in its place.
    QCOMPARE(c.clientGeometry(5), before);
}

void TestCategoryColumn::pressOnAnotherCategorySelectsIt()
{
    Column c;
    // A press on a button that is not current switches at once. The lock layer then sees exactly
    // one reloadColumnIfChanged.
    Column::send(c.column.button(8), QEvent::MouseButtonPress, {5, 5}, {100, 100}, Qt::LeftButton);
    QCOMPARE(c.selects, QList<int>{8});
    QCOMPARE(c.state.currentCategory, 8);
    QCOMPARE(c.locks.count("reloadColumnIfChanged"), 1);

    // While a move runs, presses are ignored altogether.
    c.column.setMoveInProgress(true);
    // Neither the switch log nor the reload count grows while the move flag is set.
    Column::send(c.column.button(9), QEvent::MouseButtonPress, {5, 5}, {100, 100}, Qt::LeftButton);
    QCOMPARE(c.selects, QList<int>{8});
    QCOMPARE(c.locks.count("reloadColumnIfChanged"), 1);
}

// When the category left cannot be saved, the pressed button's category does
// not become current: the gestures that act on the current category (drag,
// rename, the menu) must not take the wrong one.
void TestCategoryColumn::refusedSwitchLeavesNothingToDragOrOpen()
{
    Column c;
    c.switchRefused = true;
    QSignalSpy moves(&c.column, &CategoryColumn::moveRequested);
    const QRect before = c.clientGeometry(8);

    // The drag is far enough to count as a move, yet the switch is refused. So no move is
    // requested, the button returns to its place and no move is left running.
    c.drag(8, 120);
    QCOMPARE(c.selects, QList<int>{8});
    QCOMPARE(moves.size(), 0);
    QCOMPARE(c.clientGeometry(8), before);
    QVERIFY(!c.column.isMoveInProgress());

    // A right press and a double click are each refused too: the menu stays hidden and no rename
    // opens.
    Column::send(c.column.button(8), QEvent::MouseButtonPress, {5, 5}, {100, 100}, Qt::RightButton);
    QVERIFY(!c.column.menu()->isVisible());
    Column::send(c.column.button(8), QEvent::MouseButtonDblClick, {5, 5}, {100, 100},
                 Qt::LeftButton);
    QVERIFY(!c.column.rename().isOpen());
    // The rename command from the menu, opened for 8, must not rename category 5 either. In the
    // end, current is still 5 and the log holds three attempts for 8.
    c.column.openMenu(8, QPoint(10, 10));
    c.column.menu()->findChild<QAction *>("mnuRenameCategory")->trigger();
    c.column.menu()->close();
    QVERIFY(!c.column.rename().isOpen());
    QCOMPARE(c.state.currentCategory, 5);
    QCOMPARE(c.selects, (QList<int>{8, 8, 8}));

    c.switchRefused = false;
    // Once switching succeeds, the right press both makes 8 current and shows the menu.
    Column::send(c.column.button(8), QEvent::MouseButtonPress, {5, 5}, {100, 100}, Qt::RightButton);
    QCOMPARE(c.state.currentCategory, 8);
    QVERIFY(c.column.menu()->isVisible());
    c.column.menu()->close();
}

void TestCategoryColumn::renameAccept_data()
{
    QTest::addColumn<QString>("newName");
    QTest::newRow("a name") << "Plans";
    // An empty name is accepted like any other; it is not treated as a cancel.
    QTest::newRow("an empty name") << "";
}

void TestCategoryColumn::renameAccept()
{
    QFETCH(QString, newName);
    Column c;
    c.column.startRename(5);
    QVERIFY(c.column.rename().isOpen());
    QLineEdit *box = c.column.rename().box();
    QCOMPARE(box->text(), QStringLiteral("Cat 5"));
    box->setText(newName);
    // Return accepts the edit. The name is then written to the state and to the button, shown on
    // the page once, and marks the category changed. The lock layer sees one UNlockColumnAndSave.
    QTest::keyClick(box, Qt::Key_Return);

    QVERIFY(!c.column.rename().isOpen());
    QVERIFY(box->isHidden());
    QCOMPARE(c.state.column.columnCategories[5].categoryName, newName);
    QCOMPARE(c.column.button(5)->text(), newName);
    // The page on screen takes the name once, with the category marked changed.
    QCOMPARE(c.namesShown, QStringList{newName});
    QVERIFY(c.state.categoryChanged);
    QCOMPARE(c.locks.count("UNlockColumnAndSave"), 1);
}

void TestCategoryColumn::renameCancelChangesNothing()
{
    Column c;
    c.column.startRename(3);
    QLineEdit *box = c.column.rename().box();
    box->setText(QStringLiteral("Other"));
    // Escape leaves the name, the button and the changed flag alone. It releases the lock through
    // UNlockColumnKeineAenderung rather than the save path.
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(c.state.column.columnCategories[3].categoryName, QStringLiteral("Cat 3"));
    QCOMPARE(c.column.button(3)->text(), QStringLiteral("Cat 3"));
    QVERIFY(!c.state.categoryChanged);
    QCOMPARE(c.locks.count("UNlockColumnAndSave"), 0);
    QCOMPARE(c.locks.count("UNlockColumnKeineAenderung"), 1);

    // Accepting the same text is no change either.
    c.column.startRename(3);
    // The box still holds the old name, so finishing takes the same no-change release.
    c.column.finishRename();
    QCOMPARE(c.locks.count("UNlockColumnKeineAenderung"), 2);
    QCOMPARE(c.locks.count("UNlockColumnAndSave"), 0);
}

void TestCategoryColumn::renameRefusedByTheLock()
{
    Column c;
    // With the lock refused, startRename opens nothing and the box stays hidden.
    c.locks.grant = false;
    c.column.startRename(3);
    QVERIFY(!c.column.rename().isOpen());
    QVERIFY(c.column.rename().box()->isHidden());
}

void TestCategoryColumn::renameBoxColorsAndPlace_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<bool>("captionEmpty");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("normal") << int(CATEGORYNORMAL) << false << QColor(0x00, 0x90, 0xFF);
    QTest::newRow("red") << int(CATEGORYRED) << false << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("blue") << int(CATEGORYBLUE) << false << QColor(0x00, 0x00, 0xFF);
    QTest::newRow("orange") << int(CATEGORYORANGE) << false << QColor(0xFF, 0x80, 0x00);
    QTest::newRow("aqua") << int(CATEGORYAQUA) << false << QColor(0x00, 0xFF, 0xFF);
    // Colour 42 is outside the enum, so it falls back to the normal colour. An empty caption gives
    // white whatever the colour is.
    QTest::newRow("out of range") << 42 << false << QColor(0x00, 0x90, 0xFF);
    QTest::newRow("empty caption is white") << int(CATEGORYPURPLE) << true << QColor(Qt::white);
}

void TestCategoryColumn::renameBoxColorsAndPlace()
{
    QFETCH(int, color);
    QFETCH(bool, captionEmpty);
    QFETCH(QColor, expected);
    QCOMPARE(renameBoxColor(static_cast<CategoryColor>(color), captionEmpty), expected);

    const QRect button(100, 200, 150, 40);
    // The box is inset 3 px on each side horizontally (100 + 3, 150 - 6). Its top and height
    // change with the second argument, as these three rows record.
    QCOMPARE(renameBoxRectangle(button, 0), QRect(103, 207, 144, 31));
    QCOMPARE(renameBoxRectangle(button, 1), QRect(103, 203, 144, 35));
    QCOMPARE(renameBoxRectangle(button, 2), QRect(103, 202, 144, 37));
}

void TestCategoryColumn::menuEnabling_data()
{
    QTest::addColumn<bool>("freeform");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("pasteEnabled");
    QTest::newRow("normal, clipboard empty") << false << false << true << false;
    QTest::newRow("normal, clipboard holds a page") << false << true << true << true;
    // Freeform mode disables the editing commands, and Paste with them, even when the clipboard
    // holds a page. Copy is enabled in every row.
    QTest::newRow("freeform") << true << true << false << false;
}

void TestCategoryColumn::menuEnabling()
{
    QFETCH(bool, freeform);
    QFETCH(bool, clipboard);
    QFETCH(bool, editable);
    QFETCH(bool, pasteEnabled);
    Column c;
    c.state.column.columnCategories[5].categoryColor = CATEGORYGREEN;
    c.state.modes().setFreeform(freeform);
    // A page in the clipboard is produced by pageClipboardText. Plain text stands for a clipboard
    // without a page.
    QGuiApplication::clipboard()->setText(clipboard ? pageClipboardText(CategoryPage(), 1)
                                                    : QStringLiteral("text"));
    QMenu *menu = c.column.menu();
    QCOMPARE(menu->objectName(), QStringLiteral("pmnCategoriesMenu"));
    // Emitting aboutToShow runs the column's enabling and check-mark logic without putting the
    // menu on screen.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    const auto action = [&](const char *name) {
        return menu->findChild<QAction *>(QLatin1String(name));
    };
    QCOMPARE(action("mnuRenameCategory")->isEnabled(), editable);
    QCOMPARE(action("mnuDeleteCategory")->isEnabled(), editable);
    QCOMPARE(action("mnuCategoryColor")->isEnabled(), editable);
    QCOMPARE(action("mnuCopyCategory")->isEnabled(), true);
    QCOMPARE(action("mnuPasteCategory")->isEnabled(), pasteEnabled);
    // The colour submenu checks the entry for the category's own colour, green here, and no other.
    QVERIFY(action("mnuCategoryColorGreen")->isChecked());
    QVERIFY(!action("mnuCategoryColorNormal")->isChecked());
}

void TestCategoryColumn::colorCommand()
{
    Column c;
    c.locks.grant = false;
    // Opening the menu on 7 makes 7 the category its commands act on, even after the menu closes.
    c.column.openMenu(7, QPoint(10, 10));
    c.column.menu()->close();
    QAction *purple = c.column.menu()->findChild<QAction *>("mnuCategoryColorPurple");
    QCOMPARE(purple->data().toInt(), 8);

    // With the lock refused, the command changes nothing and saves nothing.
    purple->trigger();
    QCOMPARE(c.state.column.columnCategories[7].categoryColor, CATEGORYNORMAL);
    QCOMPARE(c.locks.count("UNlockColumnAndSave"), 0);

    c.locks.grant = true;
    // With the lock granted, the colour reaches both the state and the button, followed by one
    // save.
    purple->trigger();
    QCOMPARE(c.state.column.columnCategories[7].categoryColor, CATEGORYPURPLE);
    QCOMPARE(c.column.button(7)->categoryColor(), CATEGORYPURPLE);
    QCOMPARE(c.locks.count("UNlockColumnAndSave"), 1);
}

void TestCategoryColumn::hintText()
{
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QLocale locale(QLocale::Turkish, QLocale::Turkey);
    // Lines are joined with CRLF. The date part uses the locale's short format and the time part
    // its long format, so the expectation is built with the same QLocale calls rather than typed
    // as text.
    QCOMPARE(columnTexts::categoryHint(7, QStringLiteral("/db/01-07-Category.fhc"), when, locale),
             QStringLiteral("Kategori No. 7\r\n/db/01-07-Category.fhc\r\n\r\nSon Değiştirme: "
                            "\r\n") +
                 locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                 locale.toString(when.time(), QLocale::LongFormat));
}

QTEST_MAIN(TestCategoryColumn)
#include "tst_categorycolumn.moc"
