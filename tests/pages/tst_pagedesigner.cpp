/*
 * Tests how PageDesigner places a page's title line, text fields and description lines for each
 * page design. Each test function gets a fresh PageArea with a scripted host and a lock service
 * that grants every lock. A test lays a page out through makePageDesign, then finds the controls
 * through PageElements and checks their rectangles, visibility, kept text and the per-field design
 * records. Faults collect in the host's errors list, which most tests expect to stay empty.
 */
#include "common/FakeLocks.h"
#include "common/ScriptedHost.h"
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "pages/WorkedExample.h"
#include "storage/AppState.h"
#include "storage/ProductInfo.h"

#include <QStackedWidget>
#include <QTest>

using namespace fh;

using test::Bounds;

class TestPageDesigner : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void placesTheWorkedExample_data();
    void placesTheWorkedExample();
    void fewerFieldsHideTheRest();
    void headingMovesIntoEmptyTitle();
    void headingStaysWhenTitleHasText();
    void headingNeedsTheLockForColours();
    void freeformFollowsTheRecords();
    void undefinedDesignPlacesOnlyTheTitle();
    void layoutIsStateless();
    void pageAboveLastCreatedIsCreated();
    void relayAllPagesFollowsTheTabs();
    void missingFieldEndsTheRun();

private:
    // Helpers that number pages and fields from 1; field() and description() only find controls,
    // returning null where none was made.
    void layOut(int page, int design) { area->designer().makePageDesign(page, design); }
    PageTextField *field(int page, int m) { return area->elements().findTextField(page, m); }
    PageLineEdit *description(int page, int m)
    {
        return area->elements().findDescriptionLine(page, m);
    }

    // Host, state and locks are members, so the area's pointers to them stay valid through the
    // whole test; init() reassigns each of them before building a new area.
    test::ScriptedHost host;
    AppState state;
    test::FakeLocks grantingLocks;
    PageArea *area = nullptr;
};

void TestPageDesigner::init()
{
    // Assignment keeps the addresses of host and state, which the new area and the locks are given
    // just below.
    host = test::ScriptedHost();
    state = AppState();
    state.host = &host;
    area = new PageArea(state);
    // Every lock request is granted unless a test installs another lock service.
    grantingLocks = test::FakeLocks(&state);
    area->setLockService(grantingLocks);
    // Notebook and designer get the same 969 by 728 size; the worked-example rectangles depend on
    // it, such as the title at (5, 4, 959, 36), which leaves 5 pixels on each side.
    area->notebook()->setGeometry(30, 30, 969, 728);
    area->designer().setPageArea(QSize(969, 728));
}

void TestPageDesigner::cleanup()
{
    // The area is the only object allocated in init(); everything else is a member reset by
    // assignment.
    delete area;
}

void TestPageDesigner::placesTheWorkedExample_data()
{
    // Each row gives a design and the expected field rectangles, one per field numbered from 1.
    test::addWorkedExampleRows();
}

void TestPageDesigner::placesTheWorkedExample()
{
    QFETCH(int, design);
    QFETCH(Bounds, expected);
    layOut(1, design);
    QCOMPARE(area->designer().designOfPage(1), design);
    PageLineEdit *title = area->elements().findTitleLine(1);
    QVERIFY(!title->isHidden());
    // The title's place is the same for every design.
    QCOMPARE(title->geometry(), QRect(5, 4, 959, 36));
    for (int m = 1; m <= expected.size(); ++m) {
        QVERIFY(!field(1, m)->isHidden());
        QCOMPARE(field(1, m)->geometry(), expected.at(m - 1));
        const QRect f = expected.at(m - 1);
        // One field, or the left field of two side by side, has its description hidden; every
        // other field's description sits in a 33-high strip, as wide as the field, whose top is 40
        // above the field's top.
        if (design == ONE_FIELD || (design == TWO_FIELDS_HORIZONTAL && m == 1)) {
            QVERIFY(description(1, m)->isHidden());
        } else {
            QVERIFY(!description(1, m)->isHidden());
            QCOMPARE(description(1, m)->geometry(), QRect(f.left(), f.top() - 40, f.width(), 33));
        }
    }
    // No field exists past the design's count, so this also checks that no extra field was
    // created.
    QVERIFY(!field(1, expected.size() + 1));
    QVERIFY(host.errors.isEmpty());
}

void TestPageDesigner::fewerFieldsHideTheRest()
{
    layOut(1, FOUR_FIELDS_SQUARES);
    for (int m = 1; m <= 4; ++m) {
        field(1, m)->setPlainText(QStringLiteral("text %1").arg(m));
        description(1, m)->setText(QStringLiteral("line %1").arg(m));
        // Every record is set to used and visible with an arbitrary rectangle, so the check below
        // sees them reset for the fields the smaller design drops.
        area->designer().record(1).field(m) = {1, 1, QRect(0, 0, 100, 100)};
    }
    // Going from four fields to one hides fields 2 to 4 and their lines but keeps their text,
    // while both of their record flags become 0.
    layOut(1, ONE_FIELD);
    QVERIFY(!field(1, 1)->isHidden());
    for (int m = 2; m <= 4; ++m) {
        QVERIFY(field(1, m)->isHidden());
        QVERIFY(description(1, m)->isHidden());
        QCOMPARE(field(1, m)->toPlainText(), QStringLiteral("text %1").arg(m));
        QCOMPARE(description(1, m)->text(), QStringLiteral("line %1").arg(m));
        QCOMPARE(area->designer().record(1).field(m).fieldUsed, 0);
        QCOMPARE(area->designer().record(1).field(m).descriptionVisible, 0);
    }
    // Field 1 is shown by the design, its record is left alone.
    QCOMPARE(area->designer().record(1).field(1).fieldUsed, 1);
}

void TestPageDesigner::headingMovesIntoEmptyTitle()
{
    layOut(1, FOUR_FIELDS_SQUARES);
    PageLineEdit *d1 = description(1, 1);
    d1->setText(QStringLiteral("Heading"));
    d1->setFontColor(Qt::red);
    d1->setBackgroundColor(QColor(255, 255, 224));
    // Description 1 is visible in the four-field design; one field hides it, and because the title
    // is empty its text and both colours move into the title while the line is reset to black on
    // white.
    layOut(1, ONE_FIELD);

    PageLineEdit *title = area->elements().findTitleLine(1);
    QCOMPARE(title->text(), QStringLiteral("Heading"));
    QCOMPARE(title->fontColor(), QColor(Qt::red));
    QCOMPARE(title->backgroundColor(), QColor(255, 255, 224));
    QVERIFY(d1->text().isEmpty());
    QCOMPARE(d1->fontColor(), QColor(Qt::black));
    QCOMPARE(d1->backgroundColor(), QColor(Qt::white));
    QVERIFY(d1->isHidden());
}

void TestPageDesigner::headingStaysWhenTitleHasText()
{
    layOut(1, FOUR_FIELDS_SQUARES);
    area->elements().findTitleLine(1)->setText(QStringLiteral("Title"));
    description(1, 1)->setText(QStringLiteral("Heading"));
    // The title already has text, so the heading stays in description 1, which is hidden because
    // the left field of two side by side shows no description.
    layOut(1, TWO_FIELDS_HORIZONTAL);
    QCOMPARE(area->elements().findTitleLine(1)->text(), QStringLiteral("Title"));
    QCOMPARE(description(1, 1)->text(), QStringLiteral("Heading"));
    QVERIFY(description(1, 1)->isHidden());
    QVERIFY(!description(1, 2)->isHidden());

    // Blank headings are not moved either.
    area->elements().findTitleLine(1)->clear();
    // Three spaces do not count as a heading to move.
    description(1, 1)->setText(QStringLiteral("   "));
    layOut(1, ONE_FIELD);
    QVERIFY(area->elements().findTitleLine(1)->text().isEmpty());
}

void TestPageDesigner::headingNeedsTheLockForColours()
{
    // A lock service that refuses; count() tells how often each lock was asked for.
    test::FakeLocks refusingLocks(&state);
    refusingLocks.grant = false;
    area->setLockService(refusingLocks);
    layOut(1, FOUR_FIELDS_SQUARES);
    description(1, 1)->setText(QStringLiteral("Heading"));
    description(1, 1)->setFontColor(Qt::red);
    layOut(1, ONE_FIELD);
    // One request for the category lock, refused: the text still moves to the title, but the title
    // keeps its black font colour.
    QCOMPARE(refusingLocks.count("lockActualCategory"), 1);
    QCOMPARE(area->elements().findTitleLine(1)->text(), QStringLiteral("Heading"));
    QCOMPARE(area->elements().findTitleLine(1)->fontColor(), QColor(Qt::black));
}

void TestPageDesigner::freeformFollowsTheRecords()
{
    layOut(1, FOUR_FIELDS_SQUARES);
    // r is a reference, so the assignments below and the flag check at the end act on the
    // designer's own record.
    TPageDesignRecord &r = area->designer().record(1);
    // Field 3's first value is read back as descriptionVisible, so each record holds the
    // description flag, then the field flag, then a rectangle.
    r.field(1) = {1, 1, QRect(0, 1000, 5000, 4000)};
    r.field(2) = {0, 1, QRect(9500, 0, 2000, 100)};
    r.field(3) = {1, 0, QRect(0, 0, 5000, 5000)};
    r.field(4) = {0, 0, QRect()};
    field(1, 3)->setPlainText(QStringLiteral("kept but hidden"));
    // The expected rectangles match record units of one ten-thousandth of the 1000 by 800
    // notebook: 5000 wide gives 500 and a top of 1000 gives 80.
    area->notebook()->resize(1000, 800);
    layOut(1, FREEFORM);

    QCOMPARE(field(1, 1)->geometry(), QRect(0, 80, 500, 320));
    QVERIFY(!field(1, 1)->isHidden());
    QVERIFY(!description(1, 1)->isHidden());
    // From x 950, field 2 would be 200 wide; the expected width of 50 ends it at the notebook's
    // right edge of 1000, and the expected height of 40 exceeds the scaled 8.
    QCOMPARE(field(1, 2)->geometry(), QRect(950, 0, 50, 40));
    QVERIFY(description(1, 2)->isHidden());
    // Field 3's field flag is off, so field and description are both hidden even though its
    // description flag is on; its text is kept.
    QVERIFY(field(1, 3)->isHidden());
    QVERIFY(description(1, 3)->isHidden());
    QCOMPARE(field(1, 3)->toPlainText(), QStringLiteral("kept but hidden"));
    // Field 4's empty record hides it.
    QVERIFY(field(1, 4)->isHidden());
    // FREEFORM creates no fields and leaves the flags alone.
    QVERIFY(!field(1, 5));
    QCOMPARE(r.field(3).descriptionVisible, 1);
}

void TestPageDesigner::undefinedDesignPlacesOnlyTheTitle()
{
    layOut(1, FOUR_FIELDS_SQUARES);
    // Field 2's rectangle under the four-field design, which the loop expects to stay untouched.
    const QRect before = field(1, 2)->geometry();
    // For 0 and 26 the page still records the number and shows its title, but the fields keep the
    // places and visibility the four-field design gave them, and no error is reported.
    for (int design : {0, 26}) {
        layOut(1, design);
        QCOMPARE(area->designer().designOfPage(1), design);
        QVERIFY(!area->elements().findTitleLine(1)->isHidden());
        QVERIFY(!field(1, 4)->isHidden());
        QCOMPARE(field(1, 2)->geometry(), before);
    }
    QVERIFY(host.errors.isEmpty());
}

void TestPageDesigner::layoutIsStateless()
{
    // The loop steps design numbers one by one from ONE_FIELD to NINE_FIELDS_THREE_COLUMNS, so it
    // covers every value between them.
    for (int design = ONE_FIELD; design <= NINE_FIELDS_THREE_COLUMNS; ++design) {
        layOut(1, design);
        Bounds first;
        for (int m = 1; m <= fieldCountOfDesign(design); ++m)
            first << field(1, m)->geometry();
        // The nine-field design in between must leave no trace: each design comes back with the
        // same rectangles and its fields shown, while every field above its count, up to 9, is
        // hidden.
        layOut(1, NINE_FIELDS_THREE_COLUMNS);
        layOut(1, design);
        for (int m = 1; m <= fieldCountOfDesign(design); ++m) {
            QCOMPARE(field(1, m)->geometry(), first.at(m - 1));
            QVERIFY(!field(1, m)->isHidden());
        }
        for (int m = fieldCountOfDesign(design) + 1; m <= 9; ++m)
            QVERIFY(field(1, m)->isHidden());
    }
}

void TestPageDesigner::pageAboveLastCreatedIsCreated()
{
    // Page 3 does not exist yet; laying it out also creates page 2, and page 3 ends up as widget 2
    // because the notebook counts from index 0.
    layOut(3, THREE_FIELDS_VERTICAL);
    QCOMPARE(area->notebook()->count(), 3);
    QCOMPARE(area->elements().lastCreatedPage(), 3);
    QVERIFY(!field(3, 3)->isHidden());
    QCOMPARE(field(3, 1)->parentWidget(), area->notebook()->widget(2));
    QVERIFY(host.errors.isEmpty());
}

void TestPageDesigner::relayAllPagesFollowsTheTabs()
{
    PageTabs &tabs = area->tabs();
    // Three pages on the tabs, so relayAllPages lays out pages 1 to 3 again, each with its own
    // design.
    tabs.setPageCount(3);
    layOut(1, ONE_FIELD);
    layOut(2, TWO_FIELDS_VERTICAL);
    layOut(3, NINE_FIELDS_THREE_COLUMNS);
    // Every expectation below is derived from computePageGrid for the new 760 by 592 area. Field 1
    // fills the field area, each of two vertical fields is half the field area less three grid
    // steps, snapped, and field 9 ends at the field area's bottom.
    area->designer().setPageArea(QSize(760, 592));
    area->relayAllPages();
    const PageGrid g = computePageGrid(760, 592);
    QCOMPARE(field(1, 1)->geometry(),
             QRect(g.fieldAreaLeft, g.fieldAreaTop, g.fieldAreaWidth, g.fieldAreaHeight));
    QCOMPARE(field(2, 1)->geometry().width(), g.snapX((g.fieldAreaWidth - 3 * g.gridStepX) / 2));
    QCOMPARE(field(3, 9)->geometry().bottom() + 1, g.fieldAreaTop + g.fieldAreaHeight);
    QCOMPARE(area->designer().designOfPage(3), int(NINE_FIELDS_THREE_COLUMNS));
}

void TestPageDesigner::missingFieldEndsTheRun()
{
    // The factory makes two text fields and then returns null, so the four-field design fails at
    // field 3.
    area->elements().setTextFieldFactory([](QWidget *parent) -> PageTextField * {
        static int made = 0;
        return ++made <= 2 ? new PageTextField(parent) : nullptr;
    });
    layOut(1, FOUR_FIELDS_SQUARES);
    // Expected errors, in order: the creation fault, the message naming page 1 and field 3, then
    // the fault of makePageDesign itself.
    QCOMPARE(
        host.errors,
        (QStringList{faultReportText(QStringLiteral("createTextFieldRichEdit")),
                     QStringLiteral("Fatal Error! Could not create Field for Page 1, Feldnr: 3"),
                     faultReportText(QStringLiteral("makePageDesign"))}));
    // The fields placed before stay placed.
    QCOMPARE(field(1, 1)->geometry(), QRect(5, 91, 470, 288));
    // Both are 470 wide: the first at x 5, the second at 494, which ends at 964, 5 short of 969.
    QCOMPARE(field(1, 2)->geometry(), QRect(494, 91, 470, 288));
    QVERIFY(!field(1, 2)->isHidden());
    QVERIFY(!field(1, 3));
}

QTEST_MAIN(TestPageDesigner)
#include "tst_pagedesigner.moc"
