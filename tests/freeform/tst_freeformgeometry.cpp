// The geometry of the freeform editor on fixed grids: minimum sizes, the drag
// zones, the drag rules with their limits, the neighbour rule, snapping on
// release, the free spot for a new field, the split and the renumbering.
#include "freeform/FreeformGeometry.h"
#include "pages/ZoomHelper.h"

#include <QTest>

using namespace fh;
using namespace fh::freeform;

// Lets DragZone values travel through QTest data columns; without it, addColumn<DragZone> and
// QFETCH of a DragZone would not compile.
Q_DECLARE_METATYPE(fh::freeform::DragZone)

namespace {

// 800 x 600: steps of 4 and 3 pixels; field area (4, 45, 792, 552); the
// description line is 27 high, 33 above its field; the minimum shape 92 x 63.
PageGrid grid800()
{
    // Every table below takes its pixel numbers from this grid, so a change in computePageGrid
    // shows first in gridOfTheTests and then in every row traced through it.
    return computePageGrid(800, 600);
}

// In the order minTop, minLeft, maxRight, maxBottom, as the dragSteps rows bear out: a top edge
// moved to 30 passes 40, a right edge moved to 550 passes 500, and a bottom moved to 450 passes
// 400.
const ShapeLimits kLimits{40, 0, 500, 400};
// The same numbers that minimumShapeSize gives for grid800, which gridOfTheTests checks, so the
// drag, insert and split tests can take them as a constant.
const MinimumShape kMinimum{92, 63};

PageItem field(int number, const QRect &rect)
{
    return {ElementKind::TextField, number, rect};
}

PageItem line(int number, const QRect &rect)
{
    return {ElementKind::DescriptionLine, number, rect};
}

// Numbered 0 and put first in every item list of the neighbour tests.
PageItem title800()
{
    return {ElementKind::TitleLine, 0, QRect(4, 3, 792, 30)};
}

} // namespace

class TestFreeformGeometry : public QObject
{
    Q_OBJECT
private slots:
    // The other tables rest on these figures, so this test should fail first when the grid
    // changes, before the rows traced through it.
    void gridOfTheTests()
    {
        const PageGrid g = grid800();
        QCOMPARE(QRect(g.fieldAreaLeft, g.fieldAreaTop, g.fieldAreaWidth, g.fieldAreaHeight),
                 QRect(4, 45, 792, 552));
        QCOMPARE(g.descriptionOffset, 33);
        QCOMPARE(g.descriptionHeight, 27);
        const MinimumShape minimum = minimumShapeSize(g);
        QCOMPARE(minimum.width, kMinimum.width);
        QCOMPARE(minimum.height, kMinimum.height);
    }

    void minimumSizeBySizeClass_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("sizeClass");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("large window") << 1024 << 800 << 0 << 90 << 73;
        QTest::newRow("medium window") << 900 << 600 << 1 << 76 << 52;
        QTest::newRow("small window") << 640 << 420 << 2 << 46 << 33;
    }

    // Only the window size differs between rows; it picks the size class, and the minimum comes
    // from that class's grid rather than from grid800. The large window gives 90 x 73, against 92
    // x 63 for 800 x 600.
    void minimumSizeBySizeClass()
    {
        QFETCH(int, windowWidth);
        QFETCH(int, windowHeight);
        QFETCH(int, sizeClass);
        const LayoutMetrics m =
            computeLayoutMetrics(windowHeight, windowWidth, windowHeight, 1080, 50, 180);
        QCOMPARE(m.sizeClass, sizeClass);
        const MinimumShape minimum = minimumShapeSize(m.grid);
        QTEST(minimum.width, "width");
        QTEST(minimum.height, "height");
    }

    void overlayInvariant_data()
    {
        QTest::addColumn<bool>("description");
        QTest::addColumn<QRect>("shape");
        QTest::newRow("without description line") << false << QRect(95, 195, 210, 110);
        QTest::newRow("over the description line") << true << QRect(95, 162, 210, 143);
    }

    // The shape is the field grown by 5 on every side, giving (95, 195, 210, 110). Over a
    // description line its top also rises by the offset, 200 - 33 - 5 = 162, and its height grows
    // by the same 33 to 143.
    void overlayInvariant()
    {
        QFETCH(bool, description);
        QTEST(shapeAroundField(QRect(100, 200, 200, 100), description, grid800()), "shape");
    }

    void hitTestZones_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<DragZone>("zone");
        const QSize s(200, 100);
        QTest::newRow("top left corner") << s << QPoint(20, 20) << TopLeft;
        QTest::newRow("top edge") << s << QPoint(21, 10) << Top;
        // The bands are probed from the right: at x = 21 a 46-wide shape is 25 from its right edge
        // and still in the right band, while a 47-wide shape is 26 away and gives Body.
        QTest::newRow("top right, 25 px wide") << QSize(46, 100) << QPoint(21, 10) << TopRight;
        QTest::newRow("right edge") << QSize(46, 100) << QPoint(21, 50) << Right;
        QTest::newRow("body 26 px from the right") << QSize(47, 100) << QPoint(21, 50) << Body;
        QTest::newRow("bottom right") << s << QPoint(195, 95) << BottomRight;
        QTest::newRow("bottom edge") << s << QPoint(100, 85) << Bottom;
        QTest::newRow("bottom left") << s << QPoint(5, 95) << BottomLeft;
        QTest::newRow("left edge") << s << QPoint(3, 50) << Left;
        // In a 40-wide shape the point at x = 20 lies in both side bands, and the left one wins.
        QTest::newRow("narrow shape takes the left") << QSize(40, 100) << QPoint(20, 50) << Left;
        QTest::newRow("outside") << s << QPoint(300, 50) << NoZone;
    }

    void hitTestZones()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, point);
        QTEST(hitTest(size, point), "zone");
    }

    void dragSteps_data()
    {
        QTest::addColumn<DragZone>("zone");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QRect>("result");
        // From (100, 100, 200, 100) inside the limits (40, 0, 500, 400).
        QTest::newRow("move") << Body << 10 << 5 << QRect(110, 105, 200, 100);
        // A move that would carry an edge past a limit is refused whole: the rectangle stays where
        // it was and is not clamped to the limit.
        QTest::newRow("jerk past the right limit") << Body << 250 << 0 << QRect(100, 100, 200, 100);
        // Shrinking below the minimum is clamped instead: the right edge stays at 300 and the left
        // stops where the width is 92, at 300 - 92 = 208.
        QTest::newRow("left edge below minimum") << Left << 150 << 0 << QRect(208, 100, 92, 100);
        QTest::newRow("right edge below minimum") << Right << -150 << 0 << QRect(100, 100, 92, 100);
        QTest::newRow("top edge past the limit") << Top << -70 << 0 << QRect(100, 100, 200, 100);
        QTest::newRow("corner grows") << BottomRight << 30 << 20 << QRect(100, 100, 230, 120);
        QTest::newRow("bottom past the limit") << Bottom << 0 << 250 << QRect(100, 100, 200, 100);
        // Both minimums clamp in one step, with the far edges kept: x = 300 - 92 = 208 and y = 200
        // - 63 = 137.
        QTest::newRow("corner below both minimums")
            << TopLeft << 150 << 80 << QRect(208, 137, 92, 63);
    }

    void dragSteps()
    {
        QFETCH(DragZone, zone);
        QFETCH(int, dx);
        QFETCH(int, dy);
        // Each row starts from the same rectangle, so the rows do not build on one another.
        QTEST(dragShape(zone, QRect(100, 100, 200, 100), dx, dy, kLimits, kMinimum), "result");
    }

    void limitsBySide_data()
    {
        QTest::addColumn<QList<QRect>>("fields"); // field 2, 3, ... (field 1 is the selected)
        QTest::addColumn<bool>("description");
        QTest::addColumn<QList<int>>("limits"); // minTop, minLeft, maxRight, maxBottom
        // The selected field (100, 200, 200, 100); gaps 12 and 9 grid pixels.
        QTest::newRow("field area only") << QList<QRect>{} << false << QList<int>{43, -1, 801, 602};
        // In the field-area rows, maxRight 801 and maxBottom 602 are the area's far edges, 796 and
        // 597, plus the frame of 5. minLeft -1 is 4 - 5.
        QTest::newRow("field area, description line")
            << QList<QRect>{} << true << QList<int>{37, -1, 801, 602};
        // Each limit keeps the field itself a full gap from the neighbour, with the shape's frame
        // of 5 added back. The left neighbour ends at 54, giving 54 + 12 - 5 = 61.
        QTest::newRow("left") << QList<QRect>{{4, 200, 50, 100}} << false
                              << QList<int>{43, 61, 801, 602};
        // The right neighbour starts at 400, giving 400 - 12 + 5 = 393.
        QTest::newRow("right") << QList<QRect>{{400, 200, 200, 100}} << false
                               << QList<int>{43, -1, 393, 602};
        // The upper neighbour ends at 110, giving 110 + 9 - 5 = 114.
        QTest::newRow("upper") << QList<QRect>{{100, 60, 200, 50}} << false
                               << QList<int>{114, -1, 801, 602};
        // The lower neighbour starts at 433, giving 433 - 9 + 5 = 429.
        QTest::newRow("lower") << QList<QRect>{{100, 433, 200, 50}} << false
                               << QList<int>{43, -1, 801, 429};
        // At x 400 to 500 and y 60 to 110, this field shares neither the selected field's columns
        // (100 to 300) nor its rows (200 to 300), so it limits no side.
        QTest::newRow("diagonal is no neighbour")
            << QList<QRect>{{400, 60, 100, 50}} << false << QList<int>{43, -1, 801, 602};
    }

    void limitsBySide()
    {
        QFETCH(QList<QRect>, fields);
        QFETCH(bool, description);
        QFETCH(QList<int>, limits);
        const PageGrid g = grid800();
        const QRect selected(100, 200, 200, 100);
        std::vector<PageItem> items{title800()};
        // The line sits one description offset above its field, at 200 - 33 = 167, and is 27 high.
        if (description)
            items.push_back(line(1, QRect(100, 167, 200, 27)));
        items.push_back(field(1, selected));
        for (int i = 0; i < fields.size(); ++i)
            items.push_back(field(i + 2, fields.at(i)));
        // The 1 names the selected field, the one numbered 1 in items.
        const ShapeLimits l = computeShapeLimits(shapeAroundField(selected, description, g), 1,
                                                 description, items, g);
        QCOMPARE((QList<int>{l.minTop, l.minLeft, l.maxRight, l.maxBottom}), limits);
    }

    // Downward, a field with a description line stops the shape at the line.
    void lowerNeighbourIsTheDescriptionLine()
    {
        const PageGrid g = grid800();
        const QRect selected(100, 200, 200, 100);
        const std::vector<PageItem> items{title800(), line(2, QRect(100, 400, 200, 27)),
                                          field(1, selected), field(2, QRect(100, 433, 200, 50))};
        const ShapeLimits l =
            computeShapeLimits(shapeAroundField(selected, false, g), 1, false, items, g);
        // The lower field's line at y 400 stops the shape before the field at 433 does: 400 - 9 +
        // 5 = 396.
        QCOMPARE(l.maxBottom, 396);
    }

    // Dragged step by step towards a neighbour, the field keeps three grid
    // steps (12 px) away once it snaps.
    void dragStopsShortOfTheNeighbour()
    {
        const PageGrid g = grid800();
        const QRect neighbour(400, 200, 200, 100);
        const std::vector<PageItem> items{title800(), field(1, QRect(100, 200, 200, 100)),
                                          field(2, neighbour)};
        QRect shape = shapeAroundField(QRect(100, 200, 200, 100), false, g);
        // The limits are recomputed before each 5-pixel step. From x = 95 the shape's right edge
        // (x + 210) reaches 390 at x = 180. The next step would end at 395, past the limit of 393,
        // so it is refused, and so is every later step.
        for (int step = 0; step < 60; ++step) {
            const ShapeLimits limits = computeShapeLimits(shape, 1, false, items, g);
            shape = dragShape(Body, shape, 5, 0, limits, kMinimum);
        }
        QCOMPARE(shape, QRect(180, 195, 210, 110));
        // The release snaps the shape and derives the field inside it. The field's right edge,
        // 384, leaves 16 pixels to the neighbour, so the check asks for at least 12 rather than an
        // exact distance.
        const FittedShape fit = fitOnRelease(shape, QRect(), false, g);
        QCOMPARE(fit.geometry.field, QRect(184, 201, 200, 99));
        QVERIFY(neighbour.x() - (fit.geometry.field.x() + fit.geometry.field.width()) >= 12);
    }

    void neighbourTieBreak_data()
    {
        QTest::addColumn<QList<QRect>>("candidates");
        QTest::addColumn<int>("expected");
        // Reference (100, 200, 100, 50): candidates above with equal bottoms.
        QTest::newRow("nearer bottom wins")
            << QList<QRect>{{100, 100, 100, 50}, {100, 120, 100, 40}} << 1;
        // With equal bottoms, a candidate spanning the reference's whole width (90 to 290 covers
        // 100 to 200) beats one whose centre, 150, equals the reference's. The next row shows that
        // their order does not matter.
        QTest::newRow("spanning beats centre")
            << QList<QRect>{{120, 100, 60, 50}, {90, 100, 200, 50}} << 1;
        QTest::newRow("spanning first stays")
            << QList<QRect>{{90, 100, 200, 50}, {120, 100, 60, 50}} << 0;
        // The centres are 80 and 165 against the reference's 150, at distances of 70 and 15.
        QTest::newRow("closer centre") << QList<QRect>{{40, 100, 80, 50}, {140, 100, 50, 50}} << 1;
        // The centres 120 and 180 are both 30 from 150, and the tie goes to the earlier item.
        QTest::newRow("equal centres keep the first")
            << QList<QRect>{{110, 100, 20, 50}, {170, 100, 20, 50}} << 0;
    }

    void neighbourTieBreak()
    {
        QFETCH(QList<QRect>, candidates);
        std::vector<PageItem> items;
        for (int i = 0; i < candidates.size(); ++i)
            items.push_back(field(i + 1, candidates.at(i)));
        QTEST(findNeighbour(items, QRect(100, 200, 100, 50), Side::Upper, 0, {}), "expected");
    }

    void snapOnRelease_data()
    {
        QTest::addColumn<bool>("description");
        QTest::addColumn<QRect>("field");
        QTest::addColumn<QRect>("shape");
        // The released shape (97, 201, 213, 107) snaps to (99, 202, 214, 106), and the field is
        // that shape shrunk by 5 on every side.
        QTest::newRow("without description line")
            << false << QRect(104, 207, 204, 96) << QRect(99, 202, 214, 106);
        // With a description line, the line takes the top 27 rows of the shrunk area and the field
        // starts one offset lower: 207 + 33 = 240, and it is 96 - 33 = 63 high.
        QTest::newRow("with description line")
            << true << QRect(104, 240, 204, 63) << QRect(99, 202, 214, 106);
    }

    void snapOnRelease()
    {
        QFETCH(bool, description);
        const FittedShape fit =
            fitOnRelease(QRect(97, 201, 213, 107), QRect(0, 0, 10, 27), description, grid800());
        QTEST(fit.geometry.field, "field");
        QTEST(fit.shape, "shape");
        if (description)
            QCOMPARE(fit.geometry.description, QRect(104, 207, 204, 27));
    }

    void pointFree_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("free");
        // Against the rectangle (100, 100, 50, 50), the points (105, 105) and (150, 120) still
        // count as free, while (106, 106) does not.
        QTest::newRow("on the top left corner") << QPointF(105, 105) << true;
        QTest::newRow("just inside") << QPointF(106, 106) << false;
        QTest::newRow("on the right edge") << QPointF(150, 120) << true;
        QTest::newRow("outside") << QPointF(300, 300) << true;
    }

    void pointFree()
    {
        QFETCH(QPointF, point);
        QTEST(isPointFree(point.x(), point.y(), {QRect(100, 100, 50, 50)}), "free");
    }

    void insertSpot_data()
    {
        QTest::addColumn<QList<QRect>>("shapes");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QRect>("field");
        // On an empty page the field lands at the field area's left, 4, and one description offset
        // below its top, 45 + 33 = 78. It is 92 wide and 63 - 33 = 30 high.
        QTest::newRow("empty page: top left") << QList<QRect>{} << true << QRect(4, 78, 92, 30);
        // The blocking shapes start at x = -1, the field area's left less the frame of 5, so they
        // cover the area from its first pixel.
        QTest::newRow("left half taken")
            << QList<QRect>{{-1, 40, 410, 570}} << true << QRect(420, 78, 92, 30);
        QTest::newRow("top row taken")
            << QList<QRect>{{-1, 40, 802, 160}} << true << QRect(4, 243, 92, 30);
        // One shape over the whole area leaves no spot, and the optional comes back empty.
        QTest::newRow("full page") << QList<QRect>{{-1, 40, 802, 570}} << false << QRect();
    }

    void insertSpot()
    {
        QFETCH(QList<QRect>, shapes);
        QFETCH(bool, found);
        const PageGrid g = grid800();
        // The shapes already on the page go in and a point comes out; insertedFieldBounds turns
        // that point into the new field's rectangle.
        const std::optional<QPointF> spot =
            findInsertSpot(std::vector<QRect>(shapes.begin(), shapes.end()), g, kMinimum);
        QCOMPARE(spot.has_value(), found);
        if (found)
            QTEST(insertedFieldBounds(*spot, g, kMinimum), "field");
    }

    // A crowded page of many small shapes still finds the gap left open.
    void insertSpotOnACrowdedPage()
    {
        const PageGrid g = grid800();
        std::vector<QRect> shapes;
        // Seven columns of 115 and five rows of 112 cover the area, except for row 3, column 4,
        // whose rectangle is the gap below.
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 7; ++column) {
                if (row == 3 && column == 4)
                    continue;
                shapes.emplace_back(-1 + column * 115, 40 + row * 112, 115, 112);
            }
        }
        const std::optional<QPointF> spot = findInsertSpot(shapes, g, kMinimum);
        QVERIFY(spot);
        const QRect bounds = insertedFieldBounds(*spot, g, kMinimum);
        const QRect gap(-1 + 4 * 115, 40 + 3 * 112, 115, 112);
        // On failure, the message prints the bounds that were found.
        QVERIFY2(gap.contains(bounds), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                      .arg(bounds.x())
                                                      .arg(bounds.y())
                                                      .arg(bounds.width())
                                                      .arg(bounds.height())));
    }

    void split_data()
    {
        QTest::addColumn<QRect>("field");
        QTest::addColumn<bool>("description");
        QTest::addColumn<bool>("possible");
        QTest::addColumn<bool>("upperLower");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("second");
        // Side by side, the halves are 12 apart: 100 + 132 + 12 = 244, and the second half ends at
        // 376, the field's right edge.
        QTest::newRow("1.5 high, 3 wide: left and right")
            << QRect(100, 100, 276, 94) << false << true << false << QRect(100, 100, 132, 94)
            << QRect(244, 100, 132, 94);
        // One above the other, the halves are 9 apart: 100 + 74 + 9 = 183.
        QTest::newRow("2.5 high, 3 wide: upper and lower")
            << QRect(100, 100, 276, 157) << false << true << true << QRect(100, 100, 276, 74)
            << QRect(100, 183, 276, 74);
        // The lower half gets its own description line in between, so the gap grows to 9 + 33 =
        // 42: the upper half ends at 191 and the lower starts at 233.
        QTest::newRow("upper and lower with description lines")
            << QRect(100, 133, 276, 157) << true << true << true << QRect(100, 133, 276, 58)
            << QRect(100, 233, 276, 58);
        // Here possible is false, and the test returns before reading the other expected columns.
        QTest::newRow("too small")
            << QRect(100, 100, 150, 100) << false << false << false << QRect() << QRect();
        // At 150 wide the field cannot be cut left and right, so it is cut upper and lower: 100 +
        // 96 + 9 = 205.
        QTest::newRow("large in one direction")
            << QRect(100, 100, 150, 200) << false << true << true << QRect(100, 100, 150, 96)
            << QRect(100, 205, 150, 96);
    }

    void split()
    {
        QFETCH(QRect, field);
        QFETCH(bool, description);
        QFETCH(bool, possible);
        const PageGrid g = grid800();
        // The shape is built from the field just as in overlayInvariant, and the check at the end
        // demands the same relation after the split.
        const QRect shape = shapeAroundField(field, description, g);
        const SplitResult result = splitField(field, description, shape, g, kMinimum);
        QCOMPARE(result.possible, possible);
        if (!possible)
            return;
        QTEST(result.upperLower, "upperLower");
        QTEST(result.field, "first");
        QTEST(result.newField, "second");
        // The shape stays the field grown by its frame.
        QCOMPARE(result.shape, shapeAroundField(result.field, description, g));
    }

    void renumbering_data()
    {
        QTest::addColumn<QList<int>>("keys");       // -1000000: hidden
        QTest::addColumn<QList<int>>("orderAfter"); // original numbers by new number
        QTest::addColumn<bool>("wrong");
        const int hidden = -1000000;
        // The keys here are x + 10 * y. The second field's 1400 is below the first's 1500, so it
        // gets the first number: a smaller key means an earlier number.
        QTest::newRow("(500,100) before (0,140)")
            << QList<int>{500 + 1000, 0 + 1400} << QList<int>{2, 1} << false;
        QTest::newRow("in order") << QList<int>{10, 20, 30} << QList<int>{1, 2, 3} << false;
        QTest::newRow("reversed") << QList<int>{300, 200, 100} << QList<int>{3, 2, 1} << false;
        // Visible fields sort by key (50, 100, 200 gives 5, 1, 3), and both hidden fields follow
        // them.
        QTest::newRow("hidden fields go last")
            << QList<int>{100, hidden, 200, hidden, 50} << QList<int>{5, 1, 3, 4, 2} << false;
        // The sort is stable: the two keys of 70 keep field 1 before field 2.
        QTest::newRow("equal keys keep their order")
            << QList<int>{70, 70, 10} << QList<int>{3, 1, 2} << false;
        // A negative key sets coordinatesWrong, and in this row the order stays as it was.
        QTest::newRow("negative first key") << QList<int>{-5, 10} << QList<int>{1, 2} << true;
    }

    void renumbering()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, orderAfter);
        QFETCH(bool, wrong);
        // Sixty-four slots; those past the given keys stay default-constructed.
        std::vector<FieldSlot> fieldSlots(64);
        // The middle value is false only for the hidden marker.
        for (int i = 0; i < keys.size(); ++i)
            fieldSlots[std::size_t(i)] = {true, keys.at(i) != -1000000, keys.at(i)};
        const Renumbering plan = renumberByPosition(fieldSlots);
        QList<int> labels;
        for (int i = 1; i <= keys.size(); ++i)
            labels << i;
        // The swaps hold 1-based numbers and are applied in order to the labels 1 to n. The final
        // list gives, for each new number, the original number that moved there.
        for (const auto &[a, b] : plan.swaps)
            labels.swapItemsAt(a - 1, b - 1);
        QCOMPARE(labels, orderAfter);
        QCOMPARE(plan.coordinatesWrong, wrong);
    }

    void recordInTenThousandths()
    {
        TFieldRecord record;
        arrangeFieldRecord(record, true, true, QRect(100, 200, 300, 150), QSize(800, 600));
        QCOMPARE(int(record.fieldUsed), 1);
        QCOMPARE(int(record.descriptionVisible), 1);
        // Each value is in ten-thousandths of the page side it measures: 100 of 800 gives 1250,
        // 200 of 600 gives 3333 (from 3333.3), 300 of 800 gives 3750, and 150 of 600 gives 2500.
        QCOMPARE(record.relativeRect, QRect(1250, 3333, 3750, 2500));
        // An unused field keeps its stored rectangle; only the flags change.
        arrangeFieldRecord(record, false, false, QRect(), QSize(800, 600));
        QCOMPARE(int(record.fieldUsed), 0);
        QCOMPARE(record.relativeRect, QRect(1250, 3333, 3750, 2500));
    }
};

QTEST_MAIN(TestFreeformGeometry)
#include "tst_freeformgeometry.moc"
