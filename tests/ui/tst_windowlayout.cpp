/*
 * Checks the window layout code, from the geometry it computes to the widgets and timers that
 * react to drags. Pure functions turn a WindowLayoutInput into LayoutMetrics. The tests compare
 * the rectangles derived from those metrics, for named controls and for category buttons, against
 * fixed values at three window sizes. The drag tests drive WindowLayoutSplitter and
 * WindowLayoutTabBarEdge and watch their signals. LayoutTimers runs against an ActionLog target
 * that records each layout action by name, so the order of calls can be compared, and the last
 * tests check that font changes leave text fields that already hold text alone.
 */
#include "storage/AppState.h"
#include "ui/layout/FontSizes.h"
#include "ui/layout/LayoutTarget.h"
#include "ui/layout/LayoutTimers.h"
#include "ui/layout/WindowLayout.h"
#include "ui/layout/WindowLayoutSplitter.h"
#include "ui/layout/WindowLayoutTabBarEdge.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextEdit>
#include <QtTest>

using namespace fh;

// Registering these types lets QTest::addColumn and QFETCH carry LayoutMetrics and LayoutGuards
// values in data rows.
Q_DECLARE_METATYPE(fh::LayoutMetrics)
Q_DECLARE_METATYPE(fh::LayoutGuards)

namespace {

// Builds metrics for a window whose outer and client sizes are equal, so each row gives only one
// width and height; WindowLayoutInput fields not set here keep their defaults.
LayoutMetrics metricsFor(int width, int height, int columnWidth, int tabBarHeight, int screenHeight)
{
    WindowLayoutInput input;
    input.windowWidth = width;
    input.windowHeight = height;
    input.clientWidth = width;
    input.clientHeight = height;
    input.screenHeight = screenHeight;
    input.columnWidth = columnWidth;
    input.tabBarHeight = tabBarHeight;
    return windowLayoutMetrics(input);
}

// Records which layout actions ran, in order.
struct ActionLog : LayoutTarget
{
    // Each override appends its own name, so a test can compare the whole sequence of layout
    // actions against one QStringList.
    void finishRenames() override { calls << QStringLiteral("finishRenames"); }
    void relayoutWindow() override { calls << QStringLiteral("relayoutWindow"); }
    void relayAllPages() override { calls << QStringLiteral("relayAllPages"); }
    void relayCurrentPage() override { calls << QStringLiteral("relayCurrentPage"); }
    // The minimum width is stored rather than logged, so it never shows up in calls.
    void setMinimumWindowWidth(int width) override { minimumWidth = width; }

    // Handed to LayoutTimers together with the log itself; tests set its starting flag and modes
    // beforehand and read settingsChanged afterwards.
    AppState state;
    QStringList calls;
    int minimumWidth = 0;
};

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name, which QtTest then runs
// once per row.
class TestWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void controlRectangles_data();
    void controlRectangles();
    void everyNamedControlHasItsOwnRectangle();
    void controlsArePlacedByName_data();
    void controlsArePlacedByName();
    void categoryButtons_data();
    void categoryButtons();
    void everyControlStaysInsideTheWindow_data();
    void everyControlStaysInsideTheWindow();
    void splitterLimits_data();
    void splitterLimits();
    void tabBarEdgeLimits_data();
    void tabBarEdgeLimits();
    void splitterWidgetDrag();
    void tabBarEdgeDrag();
    void frameDragLaysOutTheShownPageOnly();
    void frozenModesChangeNothing_data();
    void frozenModesChangeNothing();
    void splitterDragDefersRelayout();
    void fontSizesSpareFieldsWithText();
    void fontNameSparesFieldsWithText();
};

void TestWindowLayout::controlRectangles_data()
{
    QTest::addColumn<LayoutMetrics>("metrics");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");

    // Size class 0: 1400 x 900, column 180, tab bar 50.
    const LayoutMetrics large = metricsFor(1400, 900, 180, 50, 1080);
    // In all three size classes the notebook starts at (30, 30), its width is the window width
    // minus the column minus 60 (1400 − 180 − 60 = 1160), and it ends 8 px above the tab bar (30 +
    // 792 = 822, bar at 830); in the large and medium rows the splitter begins where the notebook
    // ends (30 + 1160 = 1190).
    QTest::newRow("large notebook") << large << "ntbNotebook" << QRect(30, 30, 1160, 792);
    QTest::newRow("large splitter") << large << "ImageSlider" << QRect(1190, 30, 8, 792);
    // Every tab bar starts at x 80, ends 50 px short of the notebook's right edge (80 + 1060 =
    // 1140 against 1190) and has its bottom 20 px above the window bottom (830 + 50 = 880); the
    // delete button starts one pixel past the bar's end (1141).
    QTest::newRow("large tab bar") << large << "AdvTabSet" << QRect(80, 830, 1060, 50);
    QTest::newRow("large new tab") << large << "ButtonNewTab" << QRect(35, 833, 44, 48);
    QTest::newRow("large delete tab") << large << "ButtonDeleteTab" << QRect(1141, 833, 44, 48);
    // The search row is right-aligned to the notebook: a 130 px box, then two square buttons as
    // tall as the box with 2 px gaps, so the quit button ends at the notebook's right edge (1165 +
    // 25 = 1190); the medium and small rows repeat this with heights 23 and 20.
    QTest::newRow("large search box") << large << "edtSearchBox" << QRect(1006, 2, 130, 25);
    QTest::newRow("large start search") << large << "JvPanelStartSearch" << QRect(1138, 2, 25, 25);
    QTest::newRow("large quit search") << large << "JvPanelQuitSearch" << QRect(1165, 2, 25, 25);
    QTest::newRow("large minimize field") << large << "pnlMinimizeField" << QRect(1095, 89, 44, 44);
    QTest::newRow("large freeform panel") << large << "pnlFreeform" << QRect(31, 32, 1158, 58);
    QTest::newRow("large freeform ok") << large << "ButtonFreeformOkay" << QRect(858, 3, 140, 50);
    QTest::newRow("large freeform cancel")
        << large << "ButtonFreeformCancel" << QRect(1008, 3, 140, 50);
    QTest::newRow("large freeform label") << large << "sttFreeformLabel" << QRect(514, 3, 334, 46);
    QTest::newRow("large freeform toggle")
        << large << "imgFreeformToggleDescription" << QRect(390, 3, 110, 50);
    // A name the layout does not know gets this fixed rectangle, which
    // everyNamedControlHasItsOwnRectangle uses to spot names left without their own rule.
    QTest::newRow("unknown name") << large << "btnNothing" << QRect(100, 100, 100, 100);

    // Size class 1: 1000 x 700, column 150, tab bar 40.
    const LayoutMetrics medium = metricsFor(1000, 700, 150, 40, 1080);
    QTest::newRow("medium notebook") << medium << "ntbNotebook" << QRect(30, 30, 790, 602);
    QTest::newRow("medium splitter") << medium << "ImageSlider" << QRect(820, 30, 8, 602);
    QTest::newRow("medium tab bar") << medium << "AdvTabSet" << QRect(80, 640, 690, 40);
    QTest::newRow("medium delete tab") << medium << "ButtonDeleteTab" << QRect(771, 633, 44, 48);
    QTest::newRow("medium search box") << medium << "edtSearchBox" << QRect(640, 1, 130, 23);
    QTest::newRow("medium start search") << medium << "JvPanelStartSearch" << QRect(772, 1, 23, 23);
    QTest::newRow("medium quit search") << medium << "JvPanelQuitSearch" << QRect(797, 1, 23, 23);

    // Size class 2: 800 x 450, column 120, tab bar 30.
    const LayoutMetrics small = metricsFor(800, 450, 120, 30, 768);
    QTest::newRow("small notebook") << small << "ntbNotebook" << QRect(30, 30, 620, 362);
    QTest::newRow("small tab bar") << small << "AdvTabSet" << QRect(80, 400, 520, 30);
    QTest::newRow("small new tab") << small << "ButtonNewTab" << QRect(35, 383, 44, 48);
    QTest::newRow("small search box") << small << "edtSearchBox" << QRect(476, 1, 130, 20);
    QTest::newRow("small quit search") << small << "JvPanelQuitSearch" << QRect(630, 1, 20, 20);
}

void TestWindowLayout::controlRectangles()
{
    QFETCH(LayoutMetrics, metrics);
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    QCOMPARE(controlRectangle(metrics, name), expected);
}

void TestWindowLayout::everyNamedControlHasItsOwnRectangle()
{
    const LayoutMetrics metrics = metricsFor(1400, 900, 180, 50, 1080);
    // The whole table and the per-name lookup must agree, and the table must hold one entry per
    // known name with none falling back to the unknown-name rectangle.
    const QHash<QString, QRect> all = fh::controlRectangles(metrics);
    QCOMPARE(all.size(), controlRectangleNames().size());
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        QVERIFY2(it.value() != QRect(100, 100, 100, 100), qPrintable(it.key()));
        QCOMPARE(it.value(), controlRectangle(metrics, it.key()));
    }
}

void TestWindowLayout::controlsArePlacedByName_data()
{
    QTest::addColumn<bool>("sizingActive");
    QTest::newRow("after a resize") << false;
    QTest::newRow("during a frame drag the notebook waits") << true;
}

void TestWindowLayout::controlsArePlacedByName()
{
    QFETCH(bool, sizingActive);
    QWidget window;
    // This geometry marks each control beforehand, so afterwards the test can tell which controls
    // placeWindowControls moved and which it left untouched.
    const QRect before(1, 2, 3, 4);
    QHash<QString, QWidget *> controls;
    for (const QString &name : controlRectangleNames()) {
        auto *control = new QWidget(&window);
        control->setObjectName(name);
        control->setGeometry(before);
        controls.insert(name, control);
    }
    const LayoutMetrics metrics = metricsFor(1000, 700, 150, 40, 1080);
    placeWindowControls(&window, metrics, sizingActive);
    // Only these six are placed every time, plus the notebook unless a frame drag is in progress;
    // every other named control, JvPanelQuitSearch among them, must keep its original geometry.
    const QStringList placed = {"ImageSlider",     "AdvTabSet",    "ButtonNewTab",
                                "ButtonDeleteTab", "edtSearchBox", "JvPanelStartSearch"};
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        const bool expectPlaced = placed.contains(it.key()) ||
                                  (it.key() == QLatin1String("ntbNotebook") && !sizingActive);
        QCOMPARE(it.value()->geometry(),
                 expectPlaced ? controlRectangle(metrics, it.key()) : before);
    }
}

void TestWindowLayout::categoryButtons_data()
{
    QTest::addColumn<LayoutMetrics>("metrics");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("current");
    QTest::addColumn<QRect>("expected");
    const LayoutMetrics large = metricsFor(1400, 900, 180, 50, 1080);
    const LayoutMetrics medium = metricsFor(1000, 700, 150, 40, 1080);
    const LayoutMetrics small = metricsFor(800, 450, 120, 30, 768);
    // The current button sits further left than the others: 18 px at large (1199 against 1217), 15
    // px at medium (829 against 844) and 12 px at small (659 against 671); rows step 39 px at
    // large (97 to 136) and 31 px at medium (68 to 130 over two steps).
    QTest::newRow("large, current stands out") << large << 2 << 2 << QRect(1199, 136, 164, 31);
    QTest::newRow("large, other") << large << 1 << 2 << QRect(1217, 97, 164, 31);
    QTest::newRow("medium, first current") << medium << 1 << 1 << QRect(829, 68, 137, 25);
    QTest::newRow("medium, third") << medium << 3 << 1 << QRect(844, 130, 137, 25);
    QTest::newRow("small, current 5") << small << 5 << 5 << QRect(659, 113, 110, 18);
    // Smaller than the rule alone makes them: the last one ends inside the window.
    QTest::newRow("small, last") << small << 20 << 5 << QRect(671, 413, 110, 18);
}

void TestWindowLayout::everyControlStaysInsideTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("columnWidth");
    // Sizes go down to 480 x 345 with wide columns; the test body pairs each with a 40 px tab bar
    // and a 1080 px screen.
    QTest::newRow("480x345, the smallest") << QSize(480, 345) << 180;
    QTest::newRow("640x480") << QSize(640, 480) << 180;
    QTest::newRow("800x451") << QSize(800, 451) << 150;
    QTest::newRow("1100x750") << QSize(1100, 750) << 200;
    QTest::newRow("1600x1000") << QSize(1600, 1000) << 220;
}

void TestWindowLayout::everyControlStaysInsideTheWindow()
{
    QFETCH(QSize, size);
    QFETCH(int, columnWidth);
    const LayoutMetrics m = metricsFor(size.width(), size.height(), columnWidth, 40, 1080);
    const QRect window(QPoint(0, 0), size);
    // Twenty categories are checked with the first one current; QRect::bottom() is y + height − 1,
    // so each button must end more than 8 px above the window bottom and keep at least 8 px of
    // height.
    for (int category = 1; category <= 20; ++category) {
        const QRect button = categoryButtonRectangle(m, category, 1);
        QVERIFY2(window.contains(button) && button.bottom() < size.height() - 8,
                 qPrintable(QStringLiteral("category %1").arg(category)));
        QVERIFY(button.height() >= 8);
    }
    for (const char *name :
         {"edtSearchBox", "JvPanelStartSearch", "AdvTabSet", "ButtonNewTab", "ButtonDeleteTab"})
        QVERIFY2(window.contains(controlRectangle(m, QLatin1String(name))), name);
    // Room for the search box's hint.
    QVERIFY(controlRectangle(m, QStringLiteral("edtSearchBox")).width() >= 120);
}

void TestWindowLayout::categoryButtons()
{
    QFETCH(LayoutMetrics, metrics);
    QFETCH(int, category);
    QFETCH(int, current);
    QFETCH(QRect, expected);
    QCOMPARE(categoryButtonRectangle(metrics, category, current), expected);
}

void TestWindowLayout::splitterLimits_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("expectedLeft");
    // Window 1010 wide outside, 1000 inside: right limit 880, left limit 780.
    QTest::newRow("free move right") << 820 << 20 << 840;
    QTest::newRow("free move left") << 820 << -30 << 790;
    // A move that would land past the right limit (820 + 100 = 920 > 880) is ignored and the old
    // position kept, whereas a start already beyond the limit is clamped back to 880 and a move
    // past the left limit (820 − 100 = 720) is clamped to 780.
    QTest::newRow("jump past the right limit stays") << 820 << 100 << 820;
    QTest::newRow("beyond the right limit is pulled back") << 900 << 5 << 880;
    QTest::newRow("left limit: column at most a quarter minus 60") << 820 << -100 << 780;
}

void TestWindowLayout::splitterLimits()
{
    QFETCH(int, left);
    QFETCH(int, dx);
    QFETCH(int, expectedLeft);
    const int newLeft = splitterLeftAfterMove(left, dx, 1010, 1000);
    QCOMPARE(newLeft, expectedLeft);
    // For the 1000 px client the column is capped at 1000 / 4 − 60 = 190 and kept at least 100 −
    // (1010 − 1000) = 90, and in each row the notebook is 30 px narrower than the splitter's x.
    QVERIFY(columnWidthForSplitter(newLeft, 1000) <= 1000 / 4 - 60);
    QVERIFY(columnWidthForSplitter(newLeft, 1000) >= 100 - (1010 - 1000));
    QCOMPARE(notebookWidthForSplitter(newLeft), newLeft - 30);
}

void TestWindowLayout::tabBarEdgeLimits_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("expectedTop");
    // Window 700 high, bar bottom at 660: the top stays below 520.
    QTest::newRow("free move up") << 600 << -30 << 570;
    // As with the splitter, a move that would cross the limit (600 − 100 = 500) is dropped rather
    // than clamped, but a start already above it is pulled down to 520; downwards the top stops at
    // 660 − 30 = 630 so the bar keeps 30 px.
    QTest::newRow("jump above the limit stays") << 600 << -100 << 600;
    QTest::newRow("above the limit is pulled down") << 510 << 0 << 520;
    QTest::newRow("never lower than 30 px") << 620 << 30 << 630;
}

void TestWindowLayout::tabBarEdgeLimits()
{
    QFETCH(int, top);
    QFETCH(int, dy);
    QFETCH(int, expectedTop);
    QCOMPARE(tabBarTopAfterMove(top, 660, dy, 700), expectedTop);
    // In every row the notebook height is the bar's top minus 30.
    QCOMPARE(notebookHeightForTabBar(expectedTop), expectedTop - 30);

    // An offset of 6 px into the bar still hits the edge and 7 does not; with the second or third
    // guard flag set (the rows of frozenModesChangeNothing_data name them maximize and freeform),
    // even offset 0 is no hit.
    QVERIFY(tabBarEdgeHit(6, LayoutGuards{}));
    QVERIFY(!tabBarEdgeHit(7, LayoutGuards{}));
    QVERIFY(!tabBarEdgeHit(0, LayoutGuards{false, true, false}));
    QVERIFY(!tabBarEdgeHit(0, LayoutGuards{false, false, true}));
}

void TestWindowLayout::splitterWidgetDrag()
{
    QWidget window;
    window.resize(1000, 700);
    AppState state;
    WindowLayoutSplitter splitter(state, &window);
    splitter.setGeometry(820, 30, kSplitterWidth, 600);
    QSignalSpy widths(&splitter, &WindowLayoutSplitter::columnWidthChanged);
    QSignalSpy finished(&splitter, &WindowLayoutSplitter::dragFinished);

    // The drag is relative: moving from x 500 to 480 shifts the splitter 20 px left of its 820
    // start, and the y change is ignored.
    splitter.beginDrag(QPoint(500, 300));
    splitter.dragTo(QPoint(480, 310));
    QCOMPARE(splitter.x(), 800);
    QCOMPARE(widths.size(), 1);
    // The signal carries the column width and the notebook width (800 − 30 = 770); the column
    // grows by exactly the 20 px the splitter moved left, and by 40 px at the 780 left limit,
    // which dragFinished reports as 190.
    QCOMPARE(widths.first(), (QVariantList{170, 770}));
    splitter.dragTo(QPoint(200, 310)); // far past the left limit
    QCOMPARE(splitter.x(), 780);
    splitter.endDrag();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), 190);
    // A 190 px column gives a 490 px minimum window width, and splitterDragDefersRelayout sees 200
    // give 500.
    QCOMPARE(minimumWindowWidth(190), 490);
    QVERIFY(!splitter.isDragging());
}

void TestWindowLayout::tabBarEdgeDrag()
{
    QWidget window;
    window.resize(1000, 700);
    QTabBar bar(&window);
    bar.setMovable(true);
    bar.setGeometry(80, 620, 690, 40);
    AppState state;
    WindowLayoutTabBarEdge edge(state, &bar);
    QSignalSpy started(&edge, &WindowLayoutTabBarEdge::dragStarted);
    QSignalSpy heights(&edge, &WindowLayoutTabBarEdge::notebookHeightChanged);
    QSignalSpy released(&edge, &WindowLayoutTabBarEdge::released);
    // Moves carry no pressed button and only the press reports the left button as held, so the
    // edge has to keep its own drag state between press and release.
    const auto send = [&](QEvent::Type type, int y, int globalY) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(100, y), QPointF(300, globalY), button,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &event);
    };

    send(QEvent::MouseMove, 20, 640); // inside the bar: tabs can be dragged
    QVERIFY(bar.isMovable());
    send(QEvent::MouseMove, 3, 623); // on the edge
    QVERIFY(!bar.isMovable());
    QCOMPARE(bar.cursor().shape(), Qt::SizeVerCursor);
    send(QEvent::MouseButtonPress, 3, 623);
    QCOMPARE(started.size(), 1);
    // The local y stays 3 during the drag while the global y changes, so the edge follows the
    // global position: 623 to 593 lifts the top 30 px to 590, the bottom stays at 660, and the
    // heights become 70 for the bar and 590 − 30 = 560 for the notebook.
    send(QEvent::MouseMove, 3, 593);
    QCOMPARE(bar.geometry(), QRect(80, 590, 690, 70));
    QCOMPARE(heights.last().first().toInt(), 560);
    // A jump to global y 800 would push the top to 797, below 630, so it is clamped and the bar
    // stays 30 px high.
    send(QEvent::MouseMove, 3, 800); // far down: the bar keeps 30 px
    QCOMPARE(bar.geometry(), QRect(80, 630, 690, 30));
    send(QEvent::MouseButtonRelease, 3, 800);
    QCOMPARE(released.size(), 1);
    // The second released value matches the 30 px height the bar ends with.
    QCOMPARE(released.first(), (QVariantList{true, 30}));
    QVERIFY(!edge.isDragging());
}

void TestWindowLayout::frameDragLaysOutTheShownPageOnly()
{
    ActionLog log;
    LayoutTimers timers(log.state, log);
    QCOMPARE(timers.antiFlickerTimer().interval(), 20);
    QCOMPARE(timers.resizeRefreshTimer().interval(), 250);

    timers.enterSizeMove();
    QVERIFY(timers.windowSizingActive());
    QVERIFY(timers.formResize());
    // syncAntiFlicker starts the timer only while a frame drag is active; the repeated call keeps
    // the same timer id, and after exitSizeMove the call leaves the timer stopped.
    timers.syncAntiFlicker();
    QVERIFY(timers.antiFlickerTimer().isActive());
    const int timerId = timers.antiFlickerTimer().timerId();
    timers.syncAntiFlicker(); // a running timer is not started again
    QCOMPARE(timers.antiFlickerTimer().timerId(), timerId);
    timers.antiFlickerTimeout();
    QVERIFY(!timers.antiFlickerTimer().isActive());
    // In the combined log of the drag, the only relayCurrentPage comes before the last entry,
    // relayAllPages, and finishRenames appears twice.
    timers.exitSizeMove();
    QVERIFY(!timers.windowSizingActive());
    timers.syncAntiFlicker();
    QVERIFY(!timers.antiFlickerTimer().isActive());

    // The notebook follows the frame with the window's one layout.
    QCOMPARE(log.calls,
             (QStringList{"finishRenames", "finishRenames", "relayoutWindow", "relayCurrentPage",
                          "relayoutWindow", "relayoutWindow", "relayAllPages"}));
    QVERIFY(log.state.settingsChanged);

    log.calls.clear();
    // Outside a frame drag, one resize finishes renames and lays out the window and every page at
    // once.
    QVERIFY(timers.formResize());
    QCOMPARE(log.calls, (QStringList{"finishRenames", "relayoutWindow", "relayAllPages"}));
}

void TestWindowLayout::frozenModesChangeNothing_data()
{
    QTest::addColumn<LayoutGuards>("guards");
    QTest::newRow("starting") << LayoutGuards{true, false, false};
    QTest::newRow("maximize mode") << LayoutGuards{false, true, false};
    QTest::newRow("freeform mode") << LayoutGuards{false, false, true};
}

void TestWindowLayout::frozenModesChangeNothing()
{
    QFETCH(LayoutGuards, guards);
    ActionLog log;
    log.state.starting = guards.starting;
    log.state.modes().setMaximize(guards.maximizeMode);
    log.state.modes().setFreeform(guards.freeformMode);
    LayoutTimers timers(log.state, log);
    // With any single guard set, formResize reports false, exitSizeMove is called without a
    // matching enterSizeMove, and neither call adds a layout action or marks settings changed.
    QVERIFY(!timers.formResize());
    timers.exitSizeMove();
    QCOMPARE(log.calls, QStringList());
    QVERIFY(!log.state.settingsChanged);
}

void TestWindowLayout::splitterDragDefersRelayout()
{
    ActionLog log;
    // The fourth argument becomes the 7 ms resize refresh interval.
    LayoutTimers timers(log.state, log, 5, 7);
    QCOMPARE(timers.resizeRefreshTimer().interval(), 7);
    // Each splitter step only arms the refresh timer: a second call keeps the same timer id and
    // nothing is logged until the timeout, which then lays out the window and the current page.
    timers.splitterMoved();
    QVERIFY(timers.resizeRefreshTimer().isActive());
    const int timerId = timers.resizeRefreshTimer().timerId();
    timers.splitterMoved();
    QCOMPARE(timers.resizeRefreshTimer().timerId(), timerId);
    QCOMPARE(log.calls, QStringList());
    timers.resizeRefreshTimeout();
    QVERIFY(!timers.resizeRefreshTimer().isActive());
    // One layout of the window, not one per step.
    QCOMPARE(log.calls, (QStringList{"relayoutWindow", "relayCurrentPage"}));

    log.calls.clear();
    // Releasing the splitter with a 200 px column lays out all pages and sets a 500 px minimum
    // window width.
    timers.splitterReleased(200);
    QCOMPARE(log.calls, (QStringList{"relayoutWindow", "relayAllPages"}));
    QCOMPARE(log.minimumWidth, 500);
    QVERIFY(log.state.settingsChanged);

    log.calls.clear();
    log.state.settingsChanged = false;
    // The starting flag does not hold back a tab bar edge release: it still lays out the window
    // and marks settings changed, though it lays out no page.
    log.state.starting = true;
    timers.tabBarEdgeReleased();
    QCOMPARE(log.calls, (QStringList{"relayoutWindow"}));
    QVERIFY(log.state.settingsChanged);
}

void TestWindowLayout::fontSizesSpareFieldsWithText()
{
    // Four fields cover no text, blanks only, a word and a lone newline; the checks below expect
    // the first two to count as empty and the last two as holding text.
    QTextEdit empty;
    QTextEdit blankLine;
    blankLine.setPlainText(QStringLiteral("   "));
    QTextEdit filled;
    filled.setPlainText(QStringLiteral("Notes"));
    QTextEdit twoLines;
    twoLines.setPlainText(QStringLiteral("\n"));
    // Read before applyFontSizes so the test can show that fields holding text keep their font.
    const int filledSize = filled.font().pointSize();
    QLineEdit title;
    QLineEdit search;
    QWidget button;

    FontTargets targets;
    // The nullptr entry is skipped: five fields are listed but only four zoom calls arrive, and
    // the zoom reaches fields holding text too.
    targets.textFields = {&empty, &blankLine, &filled, &twoLines, nullptr};
    targets.titles = {&title};
    targets.categoryButtons = {&button};
    targets.searchBox = &search;
    QList<int> zooms;
    targets.setTextZoom = [&](QTextEdit *, int percent) { zooms << percent; };
    // Watching the empty field shows that the size change does not count as an edit.
    QSignalSpy changes(&empty, &QTextEdit::textChanged);

    FontSizes sizes;
    sizes.textField = 11;
    sizes.title = 17;
    sizes.category = 13;
    sizes.searchBox = 7;
    applyFontSizes(sizes, 85, targets);

    QCOMPARE(zooms, (QList<int>{85, 85, 85, 85}));
    QCOMPARE(empty.font().pointSize(), 11);
    // The current char format also gets the size, so text typed into the empty field starts at 11
    // pt.
    QCOMPARE(empty.currentCharFormat().fontPointSize(), 11.0);
    QCOMPARE(blankLine.font().pointSize(), 11);
    QCOMPARE(filled.font().pointSize(), filledSize);
    QCOMPARE(twoLines.font().pointSize(), filledSize);
    QCOMPARE(title.font().pointSize(), 17);
    QCOMPARE(button.font().pointSize(), 13);
    QCOMPARE(search.font().pointSize(), 7);
    QCOMPARE(changes.size(), 0);
}

void TestWindowLayout::fontNameSparesFieldsWithText()
{
    QTextEdit empty;
    QTextEdit filled;
    filled.setPlainText(QStringLiteral("Notes"));
    const QString filledFamily = filled.font().family();
    QLineEdit description;
    QWidget okButton;
    FontTargets targets;
    targets.textFields = {&empty, &filled};
    targets.descriptions = {&description};
    targets.freeformButtons = {&okButton};

    // The font name follows the same rule as the sizes: the empty field and the other controls
    // take the family, the field holding Notes keeps its own, and the name must then appear in
    // mainFontNames.
    applyFontName(QStringLiteral("Courier New"), targets);

    QCOMPARE(empty.font().family(), QStringLiteral("Courier New"));
    QCOMPARE(filled.font().family(), filledFamily);
    QCOMPARE(description.font().family(), QStringLiteral("Courier New"));
    QCOMPARE(okButton.font().family(), QStringLiteral("Courier New"));
    QVERIFY(mainFontNames().contains(QStringLiteral("Courier New")));
}

// QTEST_MAIN builds a QApplication, which the widget tests need; the moc include is required
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
