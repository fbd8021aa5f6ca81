// Freeform mode through the real window on real folders: entered from the
// menus and its key, shapes dragged and resized with the mouse, OK stores a
// FREEFORM page that survives the save and the next start byte for byte;
// Cancel, a category switch and the exit give the page back as it was.
#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "ProgramFiles.h"
#include "ProgramRun.h"
#include "app/ExitController.h"
#include "freeform/FreeformEditor.h"
#include "freeform/FreeformGeometry.h"
#include "freeform/FreeformPanel.h"
#include "freeform/FreeformShape.h"
#include "freeform/FreeformToolButton.h"
#include "geometry/CoordinatesLibrary.h"
#include "geometry/LayoutEngine.h"
#include "geometry/Rounding.h"
#include "pages/NotebookMenu.h"
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryLocks.h"
#include "storage/DurableFile.h"
#include "ui/column/CategoryButton.h"
#include "ui/column/CategoryColumn.h"

using namespace fh;

namespace {

// Builds a one-paragraph RTF document around text. The text goes through toLatin1, so it should
// stay plain ASCII, as the "Alan m" texts here do; the tests later read it back with toPlainText
// and compare it exactly.
QByteArray fieldRtf(const QString &text)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n\\pard\\f0\\fs20 " +
           text.toLatin1() + "\\par\r\n}\r\n";
}

// A one-page category in the FOUR_FIELDS_SQUARES design with four fields. Field m gets the visible
// description "Baslik m" and the text "Alan m", so every field is told apart by its own strings.
// The cancel, renumber and exit tests rely on that to see which field's content ended up where. No
// rect is set, because the fixed design places the fields.
CategoryModel squaresPage()
{
    CategoryPage page;
    page.caption = QStringLiteral("Kareler");
    page.design = designName(FOUR_FIELDS_SQUARES);
    // Fields are numbered from 1 in the order they are appended, which matches the m used by
    // field() and line() lookups below.
    for (int m = 1; m <= 4; ++m) {
        CategoryField field;
        field.descriptionVisible = true;
        field.descriptionText = QStringLiteral("Baslik %1").arg(m);
        field.setRtf(fieldRtf(QStringLiteral("Alan %1").arg(m)));
        page.fields << field;
    }
    CategoryModel model;
    model.pages << page;
    return model;
}

// A one-page FREEFORM category with one empty field per rect, in the given order. The descriptions
// flag applies to every field alike.
CategoryModel freeformPage(const QList<RelativeRect> &rects, bool descriptions)
{
    CategoryPage page;
    page.caption = QStringLiteral("Serbest");
    page.design = designName(FREEFORM);
    for (const RelativeRect &rect : rects) {
        CategoryField field;
        field.descriptionVisible = descriptions;
        field.rect = rect;
        page.fields << field;
    }
    CategoryModel model;
    model.pages << page;
    return model;
}

// A drag as the mouse makes it: a press, then moves in steps across the
// screen; the button is still held at the end (screen position returned).
QPoint pressAndMove(FreeformShape *shape, QPoint from, QPoint by, int steps)
{
    // The start is taken in screen coordinates before anything moves. The shape itself moves
    // during the drag, so each step is mapped back from the screen into the shape's current local
    // coordinates.
    const QPoint start = shape->mapToGlobal(from);
    QTest::mousePress(shape, Qt::LeftButton, {}, from);
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(shape, shape->mapFromGlobal(start + by * i / steps));
    // The returned screen point is where the button must be released. release() maps it into the
    // shape's coordinates as they are at that moment.
    return start + by;
}

// Releases at a screen point. The point is converted with the shape's position at release time,
// because the shape may have moved since the press.
void release(FreeformShape *shape, QPoint at)
{
    QTest::mouseRelease(shape, Qt::LeftButton, {}, shape->mapFromGlobal(at));
}

// A full drag: press, n moves, then release at the final screen point.
void drag(FreeformShape *shape, QPoint from, QPoint by, int steps)
{
    release(shape, pressAndMove(shape, from, by, steps));
}

// Clicks the shape's centre, which is its move zone (see cursorsShowTheZones). There is no move
// between press and release, so the shape is only selected, not moved.
void select(FreeformShape *shape)
{
    QTest::mouseClick(shape, Qt::LeftButton, {}, shape->rect().center());
}

} // namespace

// Every test writes category 1 afresh and starts its own program run on the same temporary root.
// The settings and data files written by initTestCase are therefore shared, but no window state
// carries over from one test to the next.
class TestFreeform : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    // Path of a category file under the documents folder, with the number zero-padded to two
    // digits. Category 1 gives a name ending in 01-01-Category.fhc. The default is category 1,
    // which is the only one the tests write.
    QString categoryFile(int category = 1) const
    {
        return m_root.filePath(QStringLiteral("documents/Folioharbour Lite/01-%1-Category.fhc")
                                   .arg(category, 2, 10, QLatin1Char('0')));
    }

    // Always writes category 1. The owner write permission is restored first: while the freeform
    // mode holds its lock the program leaves the file read-only (see the isReadOnly checks), and
    // an earlier test may have left it that way. Returns false if the open fails or nothing is
    // written.
    bool writeCategory(const CategoryModel &model)
    {
        QFile file(categoryFile());
        QFile::setPermissions(categoryFile(),
                              QFile::permissions(categoryFile()) | QFileDevice::WriteOwner);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(writeCategoryContent(model)) > 0;
    }

    // The program started on a category 1 that holds model, its window on screen.
    std::unique_ptr<test::ProgramRun> startWith(const CategoryModel &model)
    {
        // Returns null both when the write fails and when the start fails, so a single
        // QVERIFY(run) in the caller covers both.
        return writeCategory(model) ? startAgain() : nullptr;
    }

    std::unique_ptr<test::ProgramRun> startAgain()
    {
        // A new program run on the same folders. It is null unless the program starts and its
        // window is exposed; the mouse tests need an exposed window for mapToGlobal to give real
        // screen positions.
        auto run = std::make_unique<test::ProgramRun>(test::programFolders(m_root));
        if (!run->start() || !QTest::qWaitForWindowExposed(&run->window))
            return nullptr;
        return run;
    }

    // The page number of the selected tab. It is the notebook index plus one (compare the editor's
    // page check after a reload), and it can differ from the tab index once tabs have moved.
    static int page(MainWindow &window) { return window.pageArea().tabs().selectedPageNumber(); }

    // Text field m of the selected page, or null when the page has no such field.
    static PageTextField *field(MainWindow &window, int m)
    {
        return window.pageArea().elements().findTextField(page(window), m);
    }

    static PageLineEdit *line(MainWindow &window, int m)
    {
        return window.pageArea().elements().findDescriptionLine(page(window), m);
    }

    static QWidget *shown(MainWindow &window)
    {
        return window.pageArea().notebook()->currentWidget();
    }

    // Counts the non-hidden fields, stopping at the first number for which the lookup returns
    // null. Hidden fields in between are skipped but do not end the count.
    static int visibleFields(MainWindow &window)
    {
        int count = 0;
        for (int m = 1; PageTextField *f = field(window, m); ++m)
            count += f->isHidden() ? 0 : 1;
        return count;
    }

    // Two entries per field: the field's rect, then its description line's rect. A hidden widget
    // gives an empty QRect, so comparing two lists catches changes in visibility as well as in
    // position.
    static QList<QRect> geometries(MainWindow &window)
    {
        QList<QRect> list;
        for (int m = 1; PageTextField *f = field(window, m); ++m) {
            PageLineEdit *l = line(window, m);
            list << (f->isHidden() ? QRect() : f->geometry())
                 << (l && !l->isHidden() ? l->geometry() : QRect());
        }
        return list;
    }

    // Whether the panel's button for that tool is enabled. The tests use this to follow what the
    // current selection and field count allow.
    static bool toolEnabled(MainWindow &window, FreeformTool tool)
    {
        return test::parts(window).freeform().panel().toolButton(tool)->isEnabled();
    }

private slots:
    // The first run creates the settings and category files on the temporary root. It is destroyed
    // when this slot ends, before any test starts its own run.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // The first start writes the settings and data files.
        test::ProgramRun first(test::programFolders(m_root));
        QVERIFY(first.start());
        QVERIFY(QFile::exists(categoryFile()));
    }

    // From the page tab menu: the panel, one shape per field, everything
    // else disabled; a dragged field stops three grid steps short of its
    // neighbour and a resized one at the minimum size; OK stores FREEFORM,
    // and the saved records come back unchanged after the next start.
    void dragResizeOkSaveAndRestart()
    {
        QVERIFY(writeCategory(squaresPage()));
        QByteArray saved;
        QList<QRect> arranged;
        {
            const auto run = startAgain();
            QVERIFY(run);
            MainWindow &window = run->window;
            PageArea &area = window.pageArea();
            // The menu's popup handler is run directly, as opening the menu would run it, before
            // the item's enabled state is looked at.
            area.tabs().pmnPagesMenuOnPopup();
            QAction *item = area.pagesMenu()->findChild<QAction *>("mnuFreeformDesign");
            QVERIFY(item && item->isEnabled());
            item->trigger();

            FreeformEditor &editor = test::parts(window).freeform();
            QVERIFY(window.state().modes().freeform());
            QVERIFY(editor.panel().isVisible());
            QCOMPARE(editor.panel().okayButton()->text(), QStringLiteral("Tamam"));
            QCOMPARE(editor.panel().cancelButton()->text(), QStringLiteral("İptal"));
            // Entering the mode counts as a change and takes the lock at once, which leaves the
            // category file read-only.
            QVERIFY(window.state().categoryChanged);
            QVERIFY(isReadOnly(categoryFile()));
            QVERIFY(!area.tabBar()->isEnabled());
            QVERIFY(!area.newTabButton()->isEnabled());
            QVERIFY(toolEnabled(window, FreeformTool::Insert));
            QVERIFY(!toolEnabled(window, FreeformTool::Split));
            QVERIFY(!toolEnabled(window, FreeformTool::Delete));
            QVERIFY(!toolEnabled(window, FreeformTool::Description));
            // The page grid supplies both the expected shape rectangle around each field and the
            // snapping steps used below.
            const PageGrid g = area.designer().grid();
            for (int m = 1; m <= 4; ++m) {
                FreeformShape *shape = editor.shape(m);
                QVERIFY(shape && shape->isVisible());
                QCOMPARE(shape->geometry(),
                         freeform::shapeAroundField(field(window, m)->geometry(), true, g));
                QVERIFY(!field(window, m)->isEnabled());
            }
            // The editor keeps a fifth shape beyond the page's four fields, and it stays hidden.
            QVERIFY(editor.shape(5)->isHidden());
            QVERIFY(!area.elements().findTitleLine(page(window))->isEnabled());

            // Field 1's right edge is dragged far left: it stops at the minimum.
            PageTextField *one = field(window, 1);
            PageTextField *two = field(window, 2);
            FreeformShape *shapeOne = editor.shape(1);
            // The shape must be the topmost widget at its centre, so that what the test does to it
            // matches what a user's mouse would reach.
            QCOMPARE(shown(window)->childAt(shapeOne->geometry().center()), shapeOne);
            const int left = one->x();
            // The press is 10 px inside the right edge, at mid-height, which is the horizontal
            // resize zone. The mouse then moves left by twice the shape's width in 20 steps, and
            // the left edge must not move.
            drag(shapeOne, QPoint(shapeOne->width() - 10, shapeOne->height() / 2),
                 QPoint(-2 * shapeOne->width(), 0), 20);
            QCOMPARE(one->x(), left);
            // The field ends at the minimum shape width less 10, snapped to the grid; the shape
            // stays 10 px wider than its field.
            QCOMPARE(one->width(), g.snapX(editor.minimumShape().width - 10));
            QCOMPARE(shapeOne->width(), one->width() + 10);

            // Then it is dragged right, onto field 2.
            const QRect fieldBefore = one->geometry();
            // The press is at the centre, the move zone, and the mouse moves right by field 2's x
            // in 40 steps with the button still held.
            const QPoint end =
                pressAndMove(shapeOne, shapeOne->rect().center(), QPoint(two->x(), 0), 40);
            QCOMPARE(shapeOne->penColor(), FreeformShape::pressedPen());
            // The field stays put while the shape moves; the shape stops at
            // the limit, within one step of it.
            QCOMPARE(one->geometry(), fieldBefore);
            // The limit is three grid steps short of field 2, rounded half to even, less 5. With
            // gridStepX 7.5, 22.5 rounds to 22 and the limit is two->x() - 17. Each step moves
            // two->x()/40 px, so the right edge may stop up to one step plus a pixel before the
            // limit.
            const int limit = two->x() - (roundHalfEven(3 * g.gridStepX) - 5);
            const int right = shapeOne->x() + shapeOne->width();
            QVERIFY2(right <= limit && right >= limit - two->x() / 40 - 1,
                     qPrintable(QStringLiteral("%1 %2").arg(right).arg(limit)));
            // Only on release does the field follow: it moves right, snaps to the grid, and the
            // shape and description line are fitted to its new place.
            release(shapeOne, end);
            QCOMPARE(shapeOne->penColor(), FreeformShape::releasedPen());
            QVERIFY(one->x() > fieldBefore.x());
            QCOMPARE(one->x(), g.snapX(one->x()));
            QCOMPARE(shapeOne->geometry(), freeform::shapeAroundField(one->geometry(), true, g));
            QCOMPARE(line(window, 1)->geometry(), descriptionBoundsFor(one->geometry(), g));

            // OK with Enter.
            QTest::keyClick(&editor.panel(), Qt::Key_Return);
            QVERIFY(!window.state().modes().freeform());
            QVERIFY(!editor.panel().isVisible());
            // The shapes (object names MyShape1 and onwards) are taken off the page when the mode
            // is left.
            QVERIFY(!shown(window)->findChild<FreeformShape *>(QStringLiteral("MyShape1")));
            QCOMPARE(area.designer().designOfPage(page(window)), int(FREEFORM));
            QVERIFY(area.tabBar()->isEnabled());
            QVERIFY(field(window, 1)->isEnabled());
            // The notebook size is the reference against which each field's pixel rect is turned
            // into the relative rect the record stores.
            const QSize notebook = area.notebook()->size();
            for (int m = 1; m <= 4; ++m) {
                const TFieldRecord &r = area.designer().record(page(window)).field(m);
                QCOMPARE(int(r.fieldUsed), 1);
                QCOMPARE(int(r.descriptionVisible), 1);
                QCOMPARE(r.relativeRect,
                         toRelativeRect(field(window, m)->geometry(), notebook.width(),
                                        notebook.height(), false));
            }
            // Kept so that the next start can be compared with the arrangement OK stored.
            arranged = geometries(window);
            // The save clears the changed flag and gives the file its write attribute back.
            window.saveCategory();
            QVERIFY(!window.state().categoryChanged);
            QVERIFY(!isReadOnly(categoryFile()));
            saved = test::readFile(categoryFile());
            QVERIFY(saved.contains("FREEFORM"));
            // One position element per field, with the tag spelled as the writer spells it.
            QCOMPARE(saved.count("<FieldPositon>"), 4);
            QVERIFY2(run->host.errors.isEmpty(), qPrintable(run->host.errors.join('\n')));
        }
        {
            // A second start in its own scope; the first run was destroyed at the end of the block
            // above.
            const auto run = startAgain();
            QVERIFY(run);
            MainWindow &window = run->window;
            QCOMPARE(window.pageArea().designer().designOfPage(page(window)), int(FREEFORM));
            QCOMPARE(geometries(window), arranged);
            QCOMPARE(field(window, 1)->toPlainText(), QStringLiteral("Alan 1"));

            // From the notebook menu, OK with its button: the same records again.
            window.pageArea().notebookMenu()->freeformDesignAction()->trigger();
            QVERIFY(window.state().modes().freeform());
            QTest::mouseClick(test::parts(window).freeform().panel().okayButton(), Qt::LeftButton);
            QVERIFY(!window.state().modes().freeform());
            window.saveCategory();
            QCOMPARE(test::readFile(categoryFile()), saved);
            QVERIFY2(run->host.errors.isEmpty(), qPrintable(run->host.errors.join('\n')));
        }
    }

    // Over a shape the cursor tells what a drag would do.
    void cursorsShowTheZones()
    {
        const auto run = startWith(squaresPage());
        QVERIFY(run);
        MainWindow &window = run->window;
        // F5 on the window enters the mode.
        QTest::keyClick(&window, Qt::Key_F5);
        FreeformShape *shape = test::parts(window).freeform().shape(2);
        QVERIFY(shape);
        const int w = shape->width();
        const int h = shape->height();
        // Corners probed 3 px inside give the diagonal cursors, and edge midpoints give the
        // vertical and horizontal ones. The right edge is probed 10 px in, the point the resize
        // drag above uses. The centre gives the pointing hand of the move zone.
        const QList<std::pair<QPoint, Qt::CursorShape>> zones{
            {{3, 3}, Qt::SizeFDiagCursor},           {{w / 2, 3}, Qt::SizeVerCursor},
            {{w - 3, 3}, Qt::SizeBDiagCursor},       {{w - 10, h / 2}, Qt::SizeHorCursor},
            {{w - 3, h - 3}, Qt::SizeFDiagCursor},   {{w / 2, h - 3}, Qt::SizeVerCursor},
            {{3, h - 3}, Qt::SizeBDiagCursor},       {{3, h / 2}, Qt::SizeHorCursor},
            {{w / 2, h / 2}, Qt::PointingHandCursor}};
        for (const auto &[at, cursor] : zones) {
            // A move with no button held is sent straight to the shape, so the cursor updates
            // without starting a drag.
            QMouseEvent move(QEvent::MouseMove, at, shape->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(shape, &move);
            QCOMPARE(shape->cursor().shape(), cursor);
        }
        // Escape cancels the mode before the run is destroyed.
        QTest::keyClick(&test::parts(window).freeform().panel(), Qt::Key_Escape);
    }

    // Another instance holds the category: the mode is not entered and the
    // page stays as it is.
    void refusedLockLeavesThePage()
    {
        const auto run = startWith(squaresPage());
        QVERIFY(run);
        MainWindow &window = run->window;
        const QList<QRect> before = geometries(window);
        // The attribute alone, as the Windows build holds a file (a lock file
        // left by an ended copy would give the attribute back).
        QFile::remove(categoryFile() + QStringLiteral(".lock"));
        QVERIFY(setReadOnly(categoryFile(), true));
        QTest::keyClick(&window, Qt::Key_F5);
        // The refused lock is reported through exactly one question to the host, and the mode is
        // never entered.
        QCOMPARE(run->host.questions.size(), 1);
        QVERIFY(!window.state().modes().freeform());
        QVERIFY(!test::parts(window).freeform().panel().isVisible());
        QVERIFY(!shown(window)->findChild<FreeformShape *>(QStringLiteral("MyShape1")));
        QVERIFY(field(window, 1)->isEnabled());
        QCOMPARE(geometries(window), before);
        // The attribute is cleared again, so the file is not left read-only for later runs.
        QVERIFY(setReadOnly(categoryFile(), false));
    }

    // F5 on page 2 while another instance has saved the category with one
    // page: the lock loads that version, and the mode works on the page now
    // shown. Leaving it leaves no page disabled.
    void modeStartsOnThePageShownAfterAReload()
    {
        // Two pages; the second is a copy of the first under another caption.
        CategoryModel two = squaresPage();
        two.pages << two.pages.first();
        two.pages[1].caption = QStringLiteral("İkinci");
        const auto run = startWith(two);
        QVERIFY(run);
        MainWindow &window = run->window;
        // Tab 1 is page 2 here, because no tabs have moved.
        window.pageArea().tabs().selectTab(1);
        QCOMPARE(page(window), 2);
        // The other instance's save: one page, a modification time of its own.
        const QDateTime before = QFileInfo(categoryFile()).lastModified();
        QVERIFY(writeCategory(squaresPage()));
        QFile file(categoryFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(before.addSecs(5), QFileDevice::FileModificationTime));
        file.close();

        QTest::keyClick(&window, Qt::Key_F5);

        // The lock reloaded the file, which now has a single page.
        QCOMPARE(window.pageArea().tabs().pageCount(), 1);
        QVERIFY(window.state().modes().freeform());
        // The editor works on the page that is now shown, not on the page 2 selected before F5.
        QCOMPARE(test::parts(window).freeform().page(),
                 window.pageArea().notebook()->currentIndex() + 1);
        QVERIFY(shown(window)->findChild<FreeformShape *>(QStringLiteral("MyShape1")));
        QTest::keyClick(&test::parts(window).freeform().panel(), Qt::Key_Escape);
        QVERIFY(!window.state().modes().freeform());
        // Both page numbers are checked, including the one shown before the reload, and every
        // child widget must be enabled after Escape.
        for (int p = 1; p <= 2; ++p) {
            for (QWidget *element :
                 window.pageArea().elements().notebookPage(p)->findChildren<QWidget *>())
                QVERIFY2(element->isEnabled(), qPrintable(element->objectName()));
        }
    }

    // Cancel (Escape) gives back positions, texts, description lines and
    // hidden fields, whatever the tools did.
    void cancelRestoresThePage()
    {
        const auto run = startWith(squaresPage());
        QVERIFY(run);
        MainWindow &window = run->window;
        const QList<QRect> before = geometries(window);
        QTest::keyClick(&window, Qt::Key_F5);
        QVERIFY(window.state().modes().freeform());
        FreeformEditor &editor = test::parts(window).freeform();
        QWidget *panel = &editor.panel();

        // Clicking selects shape 3; the pen returns to its released colour, and Delete becomes
        // available.
        select(editor.shape(3));
        QCOMPARE(editor.shape(3)->penColor(), FreeformShape::releasedPen());
        QVERIFY(toolEnabled(window, FreeformTool::Delete));
        // The queued answer accepts the delete confirmation, which is asked exactly once.
        run->host.answers << true;
        QTest::keyClick(panel, Qt::Key_Delete);
        QCOMPARE(run->host.questions.size(), 1);
        // The deleted field is hidden and its text cleared, but only on screen until OK.
        QVERIFY(field(window, 3)->isHidden());
        QVERIFY(field(window, 3)->toPlainText().isEmpty());

        select(editor.shape(1));
        const QRect fieldOne = field(window, 1)->geometry();
        // Home turns the selected field's description line off; the field grows upward by the
        // grid's description offset into the freed space.
        QTest::keyClick(panel, Qt::Key_Home);
        QVERIFY(line(window, 1)->isHidden());
        QCOMPARE(field(window, 1)->geometry().top(),
                 fieldOne.top() - window.pageArea().designer().grid().descriptionOffset);
        drag(editor.shape(4), editor.shape(4)->rect().center(), QPoint(-30, -20), 5);
        // Insert brings back a field in the slot freed by the delete, so field 3 is visible again
        // and the count returns to 4.
        QTest::keyClick(panel, Qt::Key_Insert);
        QCOMPARE(visibleFields(window), 4);
        QVERIFY(!field(window, 3)->isHidden());

        QTest::keyClick(panel, Qt::Key_Escape);
        QVERIFY(!window.state().modes().freeform());
        // After Escape, the positions, visibility, design, texts and description lines all match
        // the page as it was before F5.
        QCOMPARE(geometries(window), before);
        QCOMPARE(window.pageArea().designer().designOfPage(page(window)), int(FOUR_FIELDS_SQUARES));
        for (int m = 1; m <= 4; ++m) {
            // Field text is filled in on demand, so it is forced before being read.
            field(window, m)->ensureContent();
            QCOMPARE(field(window, m)->toPlainText(), QStringLiteral("Alan %1").arg(m));
            QCOMPARE(line(window, m)->text(), QStringLiteral("Baslik %1").arg(m));
            QVERIFY(field(window, m)->isEnabled());
        }
        // No fifth field appears, whether or not a widget exists for it.
        QVERIFY(!field(window, 5) || field(window, 5)->isHidden());
        QVERIFY2(run->host.errors.isEmpty(), qPrintable(run->host.errors.join('\n')));
    }

    // A deleted field is gone only with OK: switching category cancels the
    // mode first, and the file keeps the field.
    void categorySwitchCancelsAndKeepsADeletedField()
    {
        const auto run = startWith(squaresPage());
        QVERIFY(run);
        MainWindow &window = run->window;
        QTest::keyClick(&window, Qt::Key_F5);
        FreeformEditor &editor = test::parts(window).freeform();
        select(editor.shape(2));
        run->host.answers << true;
        QTest::keyClick(&editor.panel(), Qt::Key_Delete);
        QVERIFY(field(window, 2)->isHidden());

        // Switching to category 2 with the mode active cancels it first, so the save of category 1
        // still holds field 2's text and the fixed design, and the lock is released.
        QTest::mouseClick(test::parts(window).categoryColumn().button(2), Qt::LeftButton);
        QCOMPARE(window.state().currentCategory, 2);
        QVERIFY(!window.state().modes().freeform());
        QVERIFY(!editor.panel().isVisible());
        const QByteArray bytes = test::readFile(categoryFile());
        QVERIFY(bytes.contains("Alan 2"));
        QVERIFY(bytes.contains("FOUR_FIELDS_SQUARES"));
        QVERIFY(!isReadOnly(categoryFile()));

        // Back on category 1, field 2 is shown with its text from the file.
        QTest::mouseClick(test::parts(window).categoryColumn().button(1), Qt::LeftButton);
        field(window, 2)->ensureContent();
        QCOMPARE(field(window, 2)->toPlainText(), QStringLiteral("Alan 2"));
        QVERIFY2(run->host.errors.isEmpty(), qPrintable(run->host.errors.join('\n')));
    }

    // A FREEFORM page written by another build shows its fields where the
    // file puts them.
    void freeformPageFromAFile()
    {
        // Three fields in the page's relative units: two side by side at the same top, and a wider
        // one below them.
        const QList<RelativeRect> rects{
            {0, 1500, 4000, 3000}, {5000, 1500, 4500, 3000}, {2500, 6000, 5000, 3500}};
        const auto run = startWith(freeformPage(rects, true));
        QVERIFY(run);
        MainWindow &window = run->window;
        const QSize notebook = window.pageArea().notebook()->size();
        const PageGrid g = window.pageArea().designer().grid();
        for (int m = 1; m <= 3; ++m) {
            const RelativeRect &r = rects.at(m - 1);
            // The expected pixel rect comes from the same conversion the layout uses, with
            // description lines on.
            const QRect expected = toPixelRect(QRect(r.left, r.top, r.width, r.height),
                                               notebook.width(), notebook.height(), true);
            QCOMPARE(field(window, m)->geometry(), expected);
            QVERIFY(!line(window, m)->isHidden());
            QCOMPARE(line(window, m)->geometry(), descriptionBoundsFor(expected, g));
        }
        QVERIFY(!field(window, 4) || field(window, 4)->isHidden());
        // Loading a FREEFORM page lays it out without marking the category changed.
        QVERIFY(!window.state().categoryChanged);
    }

    // No page ever shows more than 64 fields: Insert fills the 64th and is
    // then disabled; its key does nothing more.
    void sixtyFourFields()
    {
        // 7 rows of 9 give 63 fields, one short of the page limit of 64.
        QList<RelativeRect> rects;
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 9; ++column)
                rects << RelativeRect{100 + column * 1100, 1500 + row * 900, 900, 700};
        }
        const auto run = startWith(freeformPage(rects, false));
        QVERIFY(run);
        MainWindow &window = run->window;
        QCOMPARE(visibleFields(window), 63);
        QTest::keyClick(&window, Qt::Key_F5);
        FreeformEditor &editor = test::parts(window).freeform();
        QVERIFY(toolEnabled(window, FreeformTool::Insert));
        // Insert fills the 64th slot without any information message to the host.
        QTest::keyClick(&editor.panel(), Qt::Key_Insert);
        QVERIFY2(run->host.infos.isEmpty(), qPrintable(run->host.infos.join('\n')));
        QCOMPARE(visibleFields(window), 64);
        QCOMPARE(editor.countVisibleShapes(), 64);
        QVERIFY(!toolEnabled(window, FreeformTool::Insert));
        QVERIFY(!line(window, 64)->isHidden());
        // With Insert disabled its key creates nothing; no field 65 exists even as a hidden
        // widget.
        QTest::keyClick(&editor.panel(), Qt::Key_Insert);
        QVERIFY(!field(window, 65));
        QCOMPARE(visibleFields(window), 64);
        // Split finds no room for a 65th either.
        select(editor.shape(64));
        // End runs Split on the selected shape; with 64 fields it adds none.
        QTest::keyClick(&editor.panel(), Qt::Key_End);
        QCOMPARE(visibleFields(window), 64);

        // F12 leaves the mode keeping the inserted field, as the saved file then holds field 64.
        QTest::keyClick(&editor.panel(), Qt::Key_F12);
        QVERIFY(!window.state().modes().freeform());
        window.saveCategory();
        const QByteArray bytes = test::readFile(categoryFile());
        QVERIFY(bytes.contains("<Field id = \"64\" >"));
        QVERIFY(!bytes.contains("<Field id = \"65\" >"));
        QVERIFY2(run->host.errors.isEmpty(), qPrintable(run->host.errors.join('\n')));
    }

    // OK renumbers by position: with field 1 deleted the others move up a
    // number, each with its own text and description line; the deleted text
    // is gone from the file only now.
    void okRenumbersTheFields()
    {
        const auto run = startWith(squaresPage());
        QVERIFY(run);
        MainWindow &window = run->window;
        QTest::keyClick(&window, Qt::Key_F5);
        FreeformEditor &editor = test::parts(window).freeform();
        // Backspace deletes the selected field after the same confirmation as Delete; F5 on the
        // panel then leaves the mode with OK, since the renumbering below takes effect.
        select(editor.shape(1));
        run->host.answers << true;
        QTest::keyClick(&editor.panel(), Qt::Key_Backspace);
        QTest::keyClick(&editor.panel(), Qt::Key_F5);
        QVERIFY(!window.state().modes().freeform());
        // The remaining fields are renumbered by position: old 2 to 4 become 1 to 3, each with its
        // own text and description, and their object names follow the pattern page<p>rich<m>.
        for (int m = 1; m <= 3; ++m) {
            field(window, m)->ensureContent();
            QCOMPARE(field(window, m)->toPlainText(), QStringLiteral("Alan %1").arg(m + 1));
            QCOMPARE(line(window, m)->text(), QStringLiteral("Baslik %1").arg(m + 1));
            QCOMPARE(field(window, m)->objectName(),
                     QStringLiteral("page%1rich%2").arg(page(window)).arg(m));
        }
        // The freed last slot is hidden and its description emptied.
        QVERIFY(field(window, 4)->isHidden());
        QVERIFY(line(window, 4)->text().isEmpty());
        window.saveCategory();
        const QByteArray bytes = test::readFile(categoryFile());
        QVERIFY(!bytes.contains("Alan 1"));
        QVERIFY(bytes.contains("Alan 4"));
        QCOMPARE(bytes.count("<FieldPositon>"), 3);
        QVERIFY2(run->host.errors.isEmpty(), qPrintable(run->host.errors.join('\n')));
    }

    // A save writes the arrangement as it was loaded or as OK stored it, not
    // converted back from the pixels it is laid out in (which would shift
    // every position a little with each save).
    void savedPositionsAreTheStoredOnes()
    {
        const QList<RelativeRect> loaded = {{3333, 1111, 3333, 4444}, {6667, 1111, 3001, 4444}};
        const auto run = startWith(freeformPage(loaded, false));
        QVERIFY(run);
        MainWindow &window = run->window;
        // Saves, reads the file back through the format reader and collects the first page's field
        // rects. value(0) yields an empty page, and so an empty list, if the file holds no page.
        const auto savedRects = [&] {
            window.saveCategory();
            QList<RelativeRect> rects;
            const CategoryReadResult read = readCategoryContent(test::readFile(categoryFile()));
            for (const CategoryField &f : read.category.pages.value(0).fields)
                rects << f.rect;
            return rects;
        };
        // The save is made under the lock, which must be taken successfully first.
        QVERIFY(window.locks().lockActualCategory());
        QCOMPARE(savedRects(), loaded);

        // OK stores the new arrangement once; the save writes exactly that.
        QTest::keyClick(&window, Qt::Key_F5);
        FreeformEditor &editor = test::parts(window).freeform();
        // Moves shape 2 by (-7, 23) in 4 steps, ending exactly on that offset, so that OK stores a
        // rect for field 2 that differs from the loaded one.
        drag(editor.shape(2), editor.shape(2)->rect().center(), QPoint(-7, 23), 4);
        QTest::keyClick(&editor.panel(), Qt::Key_Return);
        QVERIFY(!window.state().modes().freeform());
        // The record holds each relative rect as a QRect; it is copied into RelativeRect form to
        // compare with what the reader returns.
        const TPageDesignRecord &record = window.pageArea().designer().record(page(window));
        QList<RelativeRect> stored;
        for (int m = 1; m <= 2; ++m) {
            const QRect r = record.field(m).relativeRect;
            stored << RelativeRect{r.x(), r.y(), r.width(), r.height()};
        }
        QVERIFY(stored.at(1) != loaded.at(1));
        QCOMPARE(savedRects(), stored);
        QVERIFY2(run->host.errors.isEmpty(), qPrintable(run->host.errors.join('\n')));
    }

    // The exit cancels the mode before it saves: the deleted field stays.
    void exitCancelsTheMode()
    {
        const auto run = startWith(squaresPage());
        QVERIFY(run);
        MainWindow &window = run->window;
        QTest::keyClick(&window, Qt::Key_F5);
        // Shape 4 is selected and deleted with the confirmation accepted, then the exit is run
        // while the mode is still active.
        select(test::parts(window).freeform().shape(4));
        run->host.answers << true;
        QTest::keyClick(&test::parts(window).freeform().panel(), Qt::Key_Delete);
        QVERIFY(field(window, 4)->isHidden());
        // The exit returns true and cancels the mode before its save, so the file keeps field 4's
        // text and the fixed design and is left writable.
        QVERIFY(window.exitController().exitFolioharbour());
        QVERIFY(!window.state().modes().freeform());
        const QByteArray bytes = test::readFile(categoryFile());
        QVERIFY(bytes.contains("Alan 4"));
        QVERIFY(!bytes.contains("FREEFORM"));
        QVERIFY(!isReadOnly(categoryFile()));
    }
};

// Runs every private slot of the class in declaration order, with a QApplication created first.
QTEST_MAIN(TestFreeform)
#include "tst_freeform.moc"
