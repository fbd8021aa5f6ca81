/*
 * Data-driven QTest cases pin down ZoomHelper's layout arithmetic. They cover which size class a
 * window height falls in, and the page area, grid and category-column metrics that
 * computeLayoutMetrics derives. They also cover how PageGrid snaps coordinates to grid steps, and
 * which font size and text zoom each element kind gets. Most cases pass computeLayoutMetrics the
 * same fixed arguments except the window height and, for fonts and zoom, the screen height, so
 * each expected number depends on those alone.
 */
#include "pages/ZoomHelper.h"

#include <QTest>

using namespace fh;

class TestZoomHelper : public QObject
{
    Q_OBJECT
private slots:
    void sizeClassBorders_data();
    void sizeClassBorders();
    void metricsOfClientArea();
    void categoryColumn_data();
    void categoryColumn();
    void snapping();
    void emptyPageArea();
    void fontSizes_data();
    void fontSizes();
    void textZoom_data();
    void textZoom();
};

// Each pair of rows straddles one border: 751 is the lowest large height and 451 the lowest medium
// one, so the border value itself belongs to the smaller class.
void TestZoomHelper::sizeClassBorders_data()
{
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<int>("sizeClass");
    QTest::newRow("751 is large") << 751 << 0;
    QTest::newRow("750 is medium") << 750 << 1;
    QTest::newRow("451 is medium") << 451 << 1;
    QTest::newRow("450 is small") << 450 << 2;
}

// sizeClassOf and the sizeClass field of computeLayoutMetrics must agree for the same height.
void TestZoomHelper::sizeClassBorders()
{
    QFETCH(int, windowHeight);
    QFETCH(int, sizeClass);
    QCOMPARE(sizeClassOf(windowHeight), sizeClass);
    QCOMPARE(computeLayoutMetrics(windowHeight, 1000, 700, 1080, 50, 180).sizeClass, sizeClass);
}

void TestZoomHelper::metricsOfClientArea()
{
    // With window height 738 the page area is 760 by 592, and the grid splits both into 200 steps:
    // 760 / 200 = 3.8 and 592 / 200 = 2.96.
    const LayoutMetrics m = computeLayoutMetrics(738, 1000, 700, 1080, 50, 180);
    QCOMPARE(m.pageAreaWidth, 760);
    QCOMPARE(m.pageAreaHeight, 592);
    QCOMPARE(m.tabBarTop, 630);
    QCOMPARE(m.grid.gridStepX, 3.8);
    QCOMPARE(m.grid.gridStepY, 2.96);
    QCOMPARE(m.grid.fieldAreaLeft, 4);
    QCOMPARE(m.grid.titleTop, 3);
    QCOMPARE(m.grid.titleHeight, 30);
    QCOMPARE(m.grid.descriptionHeight, 27);
    QCOMPARE(m.grid.descriptionOffset, 33);
    QCOMPARE(m.columnLeft, 799);
}

void TestZoomHelper::categoryColumn_data()
{
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<int>("buttonHeight");
    QTest::addColumn<int>("buttonGap");
    // Page area height 592 in all rows.
    QTest::newRow("large") << 800 << 97 << 23 << 6;  // 598 div 25, 23*5 div 19
    QTest::newRow("medium") << 600 << 68 << 25 << 6; // 636 div 25, 25*5 div 19
    QTest::newRow("small") << 400 << 33 << 29 << 4;  // 686 div 23, 29*5 div 35
}

void TestZoomHelper::categoryColumn()
{
    QFETCH(int, windowHeight);
    const LayoutMetrics m = computeLayoutMetrics(windowHeight, 1000, 700, 1080, 50, 180);
    QTEST(m.categoryButtonTop, "buttonTop");
    QTEST(m.categoryButtonHeight, "buttonHeight");
    QTEST(m.categoryButtonGap, "buttonGap");
    QCOMPARE(m.categoryButtonWidth, 164);
    QCOMPARE(m.categoryButtonLeft, 817);
    QCOMPARE(m.selectedButtonLeft, 799);
}

void TestZoomHelper::snapping()
{
    // A snapped value is a rounded multiple of the step, never less than one step: snapX(0) rounds
    // 3.8 to 4 and snapY(0) rounds 2.96 to 3. snapX is clamped at the page width, snapY has no
    // upper clamp.
    const PageGrid g = computePageGrid(760, 592);
    QCOMPARE(g.snapX(0), 4);      // one grid step, never 0
    QCOMPARE(g.snapX(5000), 760); // [200 x 3.8]
    QCOMPARE(g.snapX(100), 99);   // 26 steps of 3.8 = 98.8
    QCOMPARE(g.snapY(0), 3);
    QCOMPARE(g.snapY(5000), 4999); // 1689 steps: no upper bound vertically
    QCOMPARE(g.snapY(-20), 3);     // never below one step
}

void TestZoomHelper::emptyPageArea()
{
    // These arguments leave a negative page width; both grid steps are then expected to be 0, and
    // snapping returns 0 in both directions.
    const LayoutMetrics m = computeLayoutMetrics(300, 200, 100, 1080, 150, 180);
    QVERIFY(m.pageAreaWidth < 0);
    QCOMPARE(m.grid.gridStepX, 0.0);
    QCOMPARE(m.grid.gridStepY, 0.0);
    QCOMPARE(m.snapX(50), 0);
    QCOMPARE(m.snapY(50), 0);
}

void TestZoomHelper::fontSizes_data()
{
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("userSize");
    QTest::addColumn<int>("expected");
    // Text field sizes round half to even (7.5 to 8, 10.5 to 10), are capped at 11 and raised to
    // at least 8. The explicit text field, description and tab rows each expect userSize plus 5,
    // while the search box row keeps its computed size.
    QTest::newRow("text field, 768 screen: 7.5 to even 8") << 700 << 768 << "TextField" << 0 << 8;
    QTest::newRow("text field, 1080 screen: 10.5 to even 10")
        << 700 << 1080 << "TextField" << 0 << 10;
    QTest::newRow("text field, 1440 screen: limited to 11")
        << 700 << 1440 << "TextField" << 0 << 11;
    QTest::newRow("text field, tiny screen: at least 8") << 300 << 400 << "TextField" << 0 << 8;
    QTest::newRow("explicit text field size") << 700 << 1080 << "TextField" << 3 << 8;
    QTest::newRow("title, large window 1024") << 1024 << 1080 << "Title" << 0 << 19;
    QTest::newRow("title, medium window 512") << 512 << 1080 << "Title" << 0 << 8; // 17 x 0.5
    QTest::newRow("title, small tiny window") << 100 << 1080 << "Title" << 0 << 5; // at least 5
    QTest::newRow("description, large window 1024") << 1024 << 1080 << "Description" << 0 << 18;
    QTest::newRow("description explicit") << 1024 << 1080 << "Description" << 1 << 6;
    QTest::newRow("category 1024") << 1024 << 1080 << "Category" << 0 << 12;
    QTest::newRow("tabs large") << 800 << 1080 << "AdvTabSet" << 0 << 11;
    QTest::newRow("tabs medium") << 600 << 1080 << "AdvTabSet" << 0 << 9;
    QTest::newRow("tabs small") << 400 << 1080 << "AdvTabSet" << 0 << 7;
    QTest::newRow("tabs explicit") << 400 << 1080 << "AdvTabSet" << 26 << 31;
    QTest::newRow("search box ignores the setting") << 400 << 1080 << "edtSearchBox" << 10 << 7;
    // An unknown kind yields 0 even when a user size is given.
    QTest::newRow("unknown kind") << 800 << 1080 << "Other" << 4 << 0;
}

void TestZoomHelper::fontSizes()
{
    QFETCH(int, windowHeight);
    QFETCH(int, screenHeight);
    QFETCH(QString, kind);
    QFETCH(int, userSize);
    const LayoutMetrics m = computeLayoutMetrics(windowHeight, 1000, 700, screenHeight, 50, 180);
    QTEST(fontSizeFor(m, kind, userSize), "expected");
}

void TestZoomHelper::textZoom_data()
{
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("zoom");
    // A window as high as the screen gives 100, and 756 of 1080 gives 85. In the large class a
    // zoom above 90 is raised to 100, and the medium row rounds a half down to the even value.
    QTest::newRow("as high as the screen") << 1080 << 1080 << 100;
    QTest::newRow("70 percent of the screen") << 756 << 1080 << 85;
    QTest::newRow("large class above 90 becomes 100") << 900 << 1080 << 100; // e 83, z 92
    QTest::newRow("medium class keeps 96") << 700 << 768 << 96;              // e 91, 4.5 -> 4
    QTest::newRow("small class half of the screen") << 400 << 800 << 75;
}

void TestZoomHelper::textZoom()
{
    QFETCH(int, windowHeight);
    QFETCH(int, screenHeight);
    QTEST(computeLayoutMetrics(windowHeight, 1000, 700, screenHeight, 50, 180).textZoomPercent,
          "zoom");
}

QTEST_APPLESS_MAIN(TestZoomHelper)
#include "tst_zoomhelper.moc"
