/*
 * Tests the fixed page designs. It checks the catalogue of codes, names and field counts, the
 * exact bounds on a 969 x 728 page, and that every design fits without overlap at many page sizes.
 * It also checks which designs start with a headline field, how a freeform page is laid out from a
 * record in ten-thousandths, and the conversions between pixels and ten-thousandths. Every layout
 * goes through layOut, which builds the grid from the same width and height it passes on. boundsOf
 * puts the placements in field-number order so they compare directly with Bounds rows.
 */
#include "geometry/CoordinatesLibrary.h"
#include "geometry/LayoutEngine.h"
#include "geometry/PageDesign.h"
#include "pages/WorkedExample.h"

#include <QTest>

using namespace fh;

using test::Bounds;

class TestLayoutEngine : public QObject
{
    Q_OBJECT
private slots:
    void catalogue_data();
    void catalogue();
    void designCodeIsExact_data();
    void designCodeIsExact();
    void workedExampleGrid();
    void workedExample_data();
    void workedExample();
    void workedExampleDescriptionLine();
    void everyDesignFitsWithoutOverlap_data();
    void everyDesignFitsWithoutOverlap();
    void headlineDesigns();
    void undefinedCodesPlaceOnlyTheTitle_data();
    void undefinedCodesPlaceOnlyTheTitle();
    void freeform();
    void relativeValues_data();
    void relativeValues();
    void relativeRectangles();
};

namespace {

// The list is sized by the design's field count, and each placement goes to index field - 1. This
// expects the numbers 1 to that count, and a field without a placement stays a null QRect.
Bounds boundsOf(const PageLayout &layout)
{
    Bounds b(fieldCountOfDesign(layout.design));
    for (const FieldPlacement &p : layout.fields)
        b[p.field - 1] = p.bounds;
    return b;
}

// A default TPageDesignRecord is passed for every design.
PageLayout layOut(int design, int width, int height)
{
    return computePageLayout(design, computePageGrid(width, height), TPageDesignRecord(), width,
                             height);
}

// Overlap of the pixel areas, QRect's inclusive right/bottom edges aside.
bool overlaps(const QRect &a, const QRect &b)
{
    // The far edges are taken as left + width and top + height, so rectangles that only touch do
    // not overlap. For example, (0, 0, 10, 10) and (10, 0, 10, 10) fail the second test, since 10
    // < 10 is false.
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() &&
           a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
}

} // namespace

void TestLayoutEngine::catalogue_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("fields");
    const char *keywords[] = {"FREEFORM",
                              "ONE_FIELD",
                              "TWO_FIELDS_HORIZONTAL",
                              "TWO_FIELDS_VERTICAL",
                              "THREE_FIELDS_VERTICAL",
                              "THREE_FIELDS_HORIZONTAL",
                              "THREE_FIELDS_BIG_LEFT",
                              "THREE_FIELDS_BIG_RIGHT",
                              "THREE_FIELDS_BIG_TOP",
                              "THREE_FIELDS_BIG_BOTTOM",
                              "FOUR_FIELDS_SQUARES",
                              "FOUR_FIELDS_BIG_RIGHT",
                              "FOUR_FIELDS_BIG_LEFT",
                              "FOUR_FIELDS_THREE_TOP",
                              "FOUR_FIELDS_ONE_BIG_TOP",
                              "FIVE_FIELDS_THREE_TOP",
                              "FIVE_FIELDS_TWO_TOP",
                              "FIVE_FIELDS_SQUARES_BIG_RIGHT",
                              "FIVE_FIELDS_TWO_BIG_LEFT",
                              "FIVE_FIELDS_TWO_LEFT_TOP_BIG",
                              "FIVE_FIELDS_TWO_RIGHT_BOTTOM_BIG",
                              "FIVE_FIELDS_BIG_LEFT",
                              "SIX_FIELDS_TWO_COLUMNS",
                              "SEVEN_FIELDS_WEEK",
                              "NINE_FIELDS_THREE_COLUMNS"};
    // Keywords and counts share the index code - 1, with FREEFORM first at 64 fields.
    const int fields[] = {64, 1, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4,
                          4,  4, 5, 5, 5, 5, 5, 5, 5, 6, 7, 9};
    // Each row checks the name from the code, the code back from the name, and the field count.
    for (int code = 1; code <= 25; ++code)
        QTest::newRow(keywords[code - 1]) << code << keywords[code - 1] << fields[code - 1];
}

void TestLayoutEngine::catalogue()
{
    QFETCH(int, code);
    QFETCH(QString, keyword);
    QFETCH(int, fields);
    QCOMPARE(designName(code), keyword);
    QCOMPARE(designCode(keyword), code);
    QCOMPARE(fieldCountOfDesign(code), fields);
}

void TestLayoutEngine::designCodeIsExact_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    // designCode matches only the whole keyword with its exact letter case; every other text, the
    // empty one included, gives 0.
    QTest::newRow("letter case matters") << "freeform" << 0;
    QTest::newRow("undefined keyword") << "DESIGN_UNDEFINED" << 0;
    QTest::newRow("surrounding blank") << "FREEFORM " << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("exact") << "FREEFORM" << 1;
}

void TestLayoutEngine::designCodeIsExact()
{
    QFETCH(QString, text);
    QTEST(designCode(text), "code");
    // Outside the catalogue, code 0 has a name of its own, while 26 and -1 share another; both 0
    // and 26 give 0 fields.
    QCOMPARE(designName(0), QStringLiteral("Error! DESIGN_UNDEFINED"));
    QCOMPARE(designName(26), QStringLiteral("Error Design!"));
    QCOMPARE(designName(-1), QStringLiteral("Error Design!"));
    QCOMPARE(fieldCountOfDesign(0), 0);
    QCOMPARE(fieldCountOfDesign(26), 0);
}

void TestLayoutEngine::workedExampleGrid()
{
    const PageGrid g = computePageGrid(969, 728);
    // On this page the steps equal the size divided by 200: 969 / 200 = 4.845 and 728 / 200 =
    // 3.64.
    QCOMPARE(g.gridStepX, 4.845);
    QCOMPARE(g.gridStepY, 3.64);
    QCOMPARE(g.titleTop, 4);
    QCOMPARE(g.titleHeight, 36);
    QCOMPARE(g.descriptionHeight, 33);
    QCOMPARE(g.descriptionOffset, 40);
    QCOMPARE(g.fieldAreaLeft, 5);
    QCOMPARE(g.fieldAreaWidth, 959);
    QCOMPARE(g.fieldAreaTop, 55);
    // The field area leaves 5 pixels on the right (5 + 959 = 964) and 3 below (55 + 670 = 725).
    QCOMPARE(g.fieldAreaHeight, 670);
    // The title takes the field area's left and width, with the grid's title top and height.
    QCOMPARE(layOut(ONE_FIELD, 969, 728).title, QRect(5, 4, 959, 36));
}

void TestLayoutEngine::workedExample_data()
{
    test::addWorkedExampleRows();
}

void TestLayoutEngine::workedExample()
{
    QFETCH(int, design);
    QFETCH(Bounds, expected);
    // The QList comparison checks the number of fields as well as each rectangle.
    QCOMPARE(boundsOf(layOut(design, 969, 728)), expected);
}

void TestLayoutEngine::workedExampleDescriptionLine()
{
    const PageLayout layout = layOut(FOUR_FIELDS_SQUARES, 969, 728);
    QCOMPARE(layout.fields.first().field, 1);
    QVERIFY(layout.fields.first().descriptionVisible);
    // The line sits one offset, 40, above its field's top of 91, so at 51, and has the grid's
    // description height of 33.
    QCOMPARE(layout.fields.first().descriptionBounds, QRect(5, 51, 470, 33));
    // For this four-field design the first hidden field is 5, one past the last field placed.
    QCOMPARE(layout.firstHiddenField, 5);
}

void TestLayoutEngine::everyDesignFitsWithoutOverlap_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const QSize sizes[] = {{969, 728},  {760, 592},   {400, 300},   {640, 360},   {1024, 600},
                           {1366, 700}, {1900, 1000}, {2500, 1300}, {3800, 2000}, {700, 1200},
                           {333, 777},  {1201, 401},  {599, 599}};
    // Runs from ONE_FIELD to NINE_FIELDS_THREE_COLUMNS, so FREEFORM is left out. The sizes include
    // portrait, square and very small pages, and each row name joins the design name with its size
    // so every name is unique.
    for (int design = ONE_FIELD; design <= NINE_FIELDS_THREE_COLUMNS; ++design) {
        for (const QSize &s : sizes) {
            const QByteArray name = designName(design).toLatin1() + ' ' +
                                    QByteArray::number(s.width()) + 'x' +
                                    QByteArray::number(s.height());
            QTest::newRow(name.constData()) << design << s.width() << s.height();
        }
    }
}

void TestLayoutEngine::everyDesignFitsWithoutOverlap()
{
    QFETCH(int, design);
    QFETCH(int, width);
    QFETCH(int, height);
    const PageLayout layout = layOut(design, width, height);
    const QRect area(0, 0, width, height);

    QCOMPARE(layout.fields.size(), fieldCountOfDesign(design));
    QList<QRect> occupied{layout.title};
    QList<int> numbers;
    for (const FieldPlacement &p : layout.fields) {
        numbers << p.field;
        QVERIFY2(p.visible && p.bounds.width() > 0 && p.bounds.height() > 0,
                 qPrintable(QStringLiteral("field %1 empty").arg(p.field)));
        QVERIFY2(area.contains(p.bounds),
                 qPrintable(QStringLiteral("field %1 outside the page area").arg(p.field)));
        occupied << p.bounds;
        if (p.descriptionVisible) {
            QVERIFY(area.contains(p.descriptionBounds));
            occupied << p.descriptionBounds;
        }
    }
    // After sorting, the numbers must be exactly 1, 2, ... n, so a duplicate or a gap fails.
    std::sort(numbers.begin(), numbers.end());
    for (int m = 1; m <= numbers.size(); ++m)
        QCOMPARE(numbers.at(m - 1), m);
    // Every pair among the title, all field bounds and the visible description lines must be
    // disjoint. The message gives their positions in occupied, where the title is 0.
    for (int i = 0; i < occupied.size(); ++i) {
        for (int j = i + 1; j < occupied.size(); ++j) {
            QVERIFY2(!overlaps(occupied.at(i), occupied.at(j)),
                     qPrintable(QStringLiteral("rectangles %1 and %2 overlap").arg(i).arg(j)));
        }
    }
}

void TestLayoutEngine::headlineDesigns()
{
    const QList<int> withHeadline{ONE_FIELD, TWO_FIELDS_HORIZONTAL, THREE_FIELDS_HORIZONTAL,
                                  THREE_FIELDS_BIG_TOP, FOUR_FIELDS_ONE_BIG_TOP};
    for (int design = ONE_FIELD; design <= NINE_FIELDS_THREE_COLUMNS; ++design) {
        const PageLayout layout = layOut(design, 969, 728);
        for (const FieldPlacement &p : layout.fields) {
            // Only field 1 of the listed designs is a headline. A headline shows no description
            // line and its top is the field area's top, 55 on this page, while every other field
            // shows a description line.
            const bool headline = p.field == 1 && withHeadline.contains(design);
            QCOMPARE(p.headline, headline);
            QCOMPARE(p.descriptionVisible, !headline);
            if (headline)
                QCOMPARE(p.bounds.top(), 55);
        }
    }
}

void TestLayoutEngine::undefinedCodesPlaceOnlyTheTitle_data()
{
    QTest::addColumn<int>("design");
    QTest::newRow("undefined") << 0;
    QTest::newRow("above the catalogue") << 26;
    QTest::newRow("negative") << -3;
}

void TestLayoutEngine::undefinedCodesPlaceOnlyTheTitle()
{
    QFETCH(int, design);
    const PageLayout layout = layOut(design, 969, 728);
    // Codes 0, 26 and -3 still place the title where it usually goes, but no fields, and
    // firstHiddenField stays 0.
    QCOMPARE(layout.title, QRect(5, 4, 959, 36));
    QVERIFY(layout.fields.isEmpty());
    QCOMPARE(layout.firstHiddenField, 0);
}

void TestLayoutEngine::freeform()
{
    TPageDesignRecord record;
    // The rectangles are in ten-thousandths of the page size: at 1000 x 800, (0, 1000, 5000, 4000)
    // gives (0, 80, 500, 320).
    record.field(1) = {1, 1, QRect(0, 1000, 5000, 4000)};
    record.field(2) = {0, 1, QRect(9500, 0, 2000, 100)};
    record.field(3) = {1, 0, QRect(100, 100, 1000, 1000)};
    const PageGrid grid = computePageGrid(1000, 800);
    const PageLayout layout = computePageLayout(FREEFORM, grid, record, 1000, 800);
    // All 64 freeform slots get a placement, whether used or not.
    QCOMPARE(layout.fields.size(), 64);
    QCOMPARE(layout.firstHiddenField, 0);

    const FieldPlacement &f1 = layout.fields.at(0);
    QVERIFY(f1.visible);
    QCOMPARE(f1.bounds, QRect(0, 80, 500, 320));
    QVERIFY(f1.descriptionVisible);
    QCOMPARE(f1.descriptionBounds, QRect(0, 80 - grid.descriptionOffset, 500, 36));

    // An x of 9500 gives 950, a width of 2000 would give 200, and a height of 100 would give only
    // 8 pixels.
    const FieldPlacement &f2 = layout.fields.at(1);
    QCOMPARE(f2.bounds, QRect(950, 0, 50, 40)); // cut at the right edge, raised to a twentieth
    QVERIFY(!f2.descriptionVisible);

    QVERIFY(!layout.fields.at(2).visible); // unused even with a rectangle
    QVERIFY(!layout.fields.at(63).visible);
}

void TestLayoutEngine::relativeValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("clamp");
    QTest::addColumn<int>("relative");
    QTest::addColumn<int>("pixels"); // of value as ten-thousandths of 969
    // toRelative turns pixels of 969 into rounded ten-thousandths: 30 gives 309.6, which rounds to
    // 310, and -5 gives -51.6, which rounds to -52. With clamping on, results stay within 0 to
    // 10000. toPixels reads the same value as ten-thousandths of 969: 12000 gives 1162.8, so 1163,
    // and -5 gives -0.48, which rounds to 0.
    QTest::newRow("zero") << 0 << true << 0 << 0;
    QTest::newRow("negative, clamped") << -5 << true << 0 << 0;
    QTest::newRow("negative, unclamped") << -5 << false << -52 << 0;
    QTest::newRow("beyond the reference, clamped") << 12000 << true << 10000 << 969;
    QTest::newRow("beyond the reference, unclamped") << 12000 << false << 123839 << 1163;
    QTest::newRow("thirty pixels") << 30 << false << 310 << 3;
    QTest::newRow("half to even") << 5000 << false << 51600 << 484; // 484.5 -> 484
}

void TestLayoutEngine::relativeValues()
{
    QFETCH(int, value);
    QFETCH(bool, clamp);
    QTEST(toRelative(value, 969, clamp), "relative");
    QTEST(toPixels(value, 969, clamp), "pixels");
}

void TestLayoutEngine::relativeRectangles()
{
    // Clamped, the width stops at the page edge, 1000 - 950 = 50; unclamped, it stays 200. The
    // height of 100, only 8 pixels, is raised to 40 either way.
    QCOMPARE(toPixelRect(QRect(9500, 0, 2000, 100), 1000, 800, true), QRect(950, 0, 50, 40));
    QCOMPARE(toPixelRect(QRect(9500, 0, 2000, 100), 1000, 800, false), QRect(950, 0, 200, 40));
    // 30 of 969 pixels gives 309.6, which rounds to 310.
    QCOMPARE(toRelativeRect(QRect(0, 0, 30, 400), 969, 800, false).width(), 310);
    // Minimum size in ten-thousandths: round(969 / 20) = 48, round(800 / 20) = 40.
    QCOMPARE(toRelativeRect(QRect(10, 10, 1, 1), 969, 800, false), QRect(103, 125, 48, 40));
    // Clamped, the far edges stop at 10000: the width becomes 10000 - 9288 = 712 and the height
    // 10000 - 8750 = 1250, instead of 2064 and 2500.
    QCOMPARE(toRelativeRect(QRect(900, 700, 200, 200), 969, 800, true),
             QRect(9288, 8750, 712, 1250));
    // A field as wide as the notebook survives the round trip.
    const QRect pixels(5, 91, 959, 634);
    // The width of 959 becomes 9897 ten-thousandths, which maps back to 959.02 and so to 959.
    QCOMPARE(toPixelRect(toRelativeRect(pixels, 969, 728, false), 969, 728, true), pixels);
}

QTEST_APPLESS_MAIN(TestLayoutEngine)
#include "tst_layoutengine.moc"
