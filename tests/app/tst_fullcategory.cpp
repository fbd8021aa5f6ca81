// A full category through the real window: whichever of its pages were on
// screen, a save writes every page exactly as it was loaded, and an edit
// changes only the page edited.
#include <QFile>
#include <QLineEdit>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextCursor>

#include "ProgramFiles.h"
#include "ProgramRun.h"
#include "pages/PageArea.h"
#include "pages/PageControlStyle.h"
#include "pages/PageElements.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/CategoryLoadSaveView.h"
#include "persistence/CategoryLocks.h"
#include "storage/FileNames.h"
#include "ui/column/CategoryButton.h"
#include "ui/column/CategoryColumn.h"
#include "ui/search/SearchControls.h"
#include "ui/search/WindowSearch.h"

using namespace fh;

namespace {

// Number of pages in the category; tab indexes run from 0 to 49.
constexpr int kPages = 50;

// Rich text for one field. It starts with "Sayfa <page> alan <field>", which the tests match by
// prefix and search for; the rest is the same for every field.
QByteArray richText(int page, int field)
{
    return QByteArray("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 "
                      "Arial;}}\r\n{\\colortbl ;\\red192\\green0\\blue0;}\r\n"
                      "\\pard\\f0\\fs20 Sayfa ") +
           QByteArray::number(page) + " alan " + QByteArray::number(field) +
           " \\b kal\\'fdn\\b0  \\cf1 k\\'fdrm\\'fdz\\'fd\\cf0  \\'fe\\'f0\\'dd\\par\r\n"
           "ikinci sat\\'fdr\\par\r\n}\r\n";
}

// Fifty pages of nine fields, with a few pages that use what else a page may hold:
// other designs, hidden description lines, blank titles, colours, empty fields
// and FREEFORM rectangles.
CategoryModel fullCategory()
{
    // Pages whose number ends in 3 get two fields, and those ending in 7 (7, 17, …, 47) are
    // FREEFORM with three. Tab 16 is therefore page 17, a FREEFORM page, which the data rows use.
    CategoryModel category;
    category.name = QStringLiteral("Dolu");
    for (int p = 1; p <= kPages; ++p) {
        CategoryPage page;
        page.caption = QStringLiteral("Sayfa %1 ğüş").arg(p);
        page.titleText = QStringLiteral("Başlık %1").arg(p);
        page.design = QStringLiteral("NINE_FIELDS_THREE_COLUMNS");
        int fields = 9;
        if (p % 10 == 3) {
            page.design = QStringLiteral("TWO_FIELDS_VERTICAL");
            fields = 2;
        } else if (p % 10 == 7) {
            page.design = QStringLiteral("FREEFORM");
            fields = 3;
        }
        // Pages 1, 5, 9 and so on get a blank title.
        if (p % 4 == 1)
            page.titleText.clear();
        // Pages 2, 7, 12 and so on get the title colours.
        if (p % 5 == 2) {
            page.titleFontColor = 0x0000C0;
            page.titleBackgroundColor = 0xF0FBFF;
        }
        for (int k = 1; k <= fields; ++k) {
            CategoryField field;
            // Fixed designs show every description line.
            field.descriptionVisible = !page.isFreeform() || k != 2;
            if (field.descriptionVisible)
                field.descriptionText = QStringLiteral("Açıklama %1.%2").arg(p).arg(k);
            // Odd-numbered fields get kColorWhite, and even-numbered fields the other background.
            field.backgroundColor = k % 2 ? kColorWhite : 0xF0FBFF;
            // A field is left empty when page × field leaves 5 modulo 11. For example page 1 field
            // 5 and page 5 field 1 are empty, while page 38 field 4 (152, remainder 9) has text.
            if ((p * k) % 11 != 5) {
                field.rtf = richText(p, k);
                field.empty = false;
            }
            // FREEFORM fields are stacked one under another: field k has its top at (k - 1)·3000,
            // width 5000 and height 3000.
            if (page.isFreeform())
                field.rect = RelativeRect{0, (k - 1) * 3000, 5000, 3000};
            page.fields << field;
        }
        category.pages << page;
    }
    return category;
}

} // namespace

// initTestCase stores the program's own saved bytes in m_original and their parse in m_model. Each
// test that saves a change writes m_original back at its end, so the next test starts from the
// same file.
class TestFullCategory : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QByteArray m_original;
    CategoryModel m_model;
    QString m_categoryFile;

    // The full path of a category's file, from the database folder the running window uses.
    static QString categoryFile(MainWindow &window, int category)
    {
        return window.state().locations.getDatabasePath() + getCategoryFileName(category);
    }

    // Takes the lock and saves; the lock's result is not checked, only the save's.
    static bool save(MainWindow &window)
    {
        window.locks().lockActualCategory();
        return window.categories().SaveCategory();
    }

    // Selects the tab, then processes events so that the work triggered by showing the page runs
    // before the next step.
    static void showTab(MainWindow &window, int tab)
    {
        window.pageArea().tabs().selectTab(tab);
        QApplication::processEvents();
    }

    // The program started with its window on screen.
    static bool startShown(test::ProgramRun &run)
    {
        // Returns false if the program fails to start or its window is never exposed.
        if (!run.start())
            return false;
        run.window.show();
        return QTest::qWaitForWindowExposed(&run.window);
    }

    // Text field 1 of the page on screen, found as the screen holds it, not
    // through the lookup that fills a page.
    static PageTextField *shownFirstTextField(PageArea &area)
    {
        // Looks the field up among the children of the notebook's current widget by its object
        // name. It therefore finds only a field that has actually been built into the shown page.
        QWidget *shown = area.notebook()->currentWidget();
        const int page = area.tabs().selectedPageNumber();
        return shown ? shown->findChild<PageTextField *>(QStringLiteral("page%1rich1").arg(page))
                     : nullptr;
    }

private slots:
    // The program's own file of the category: written, loaded with every page
    // shown, and saved once.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        test::ProgramRun first(test::programFolders(m_root));
        QVERIFY(first.start());
        MainWindow &window = first.window;
        m_categoryFile = categoryFile(window, 1);
        // The test category is written over category 1 and loaded into the running window.
        QVERIFY(test::writeFile(m_categoryFile, writeCategoryContent(fullCategory())));
        QVERIFY(window.categories().LoadCategory());
        // Every page is shown once, so that the save writes each page after it has been built.
        for (int tab = 0; tab < kPages; ++tab)
            showTab(window, tab);
        QVERIFY(save(window));
        // The reference bytes are the program's own output, not the test writer's, so the later
        // comparisons measure round trips through the program alone.
        m_original = test::readFile(m_categoryFile);
        const CategoryReadResult read = readCategoryContent(m_original);
        QCOMPARE(read.status, 0);
        QCOMPARE(read.category.pages.size(), kPages);
        m_model = read.category;
        QVERIFY(first.host.errors.isEmpty());
    }

    // Each row names the tabs to show and whether to switch to category 2 and back before saving.
    void saveWritesTheLoadedBytes_data()
    {
        QTest::addColumn<QList<int>>("tabs");
        QTest::addColumn<bool>("switchAwayAndBack");
        QTest::newRow("first page only") << QList<int>{} << false;
        QTest::newRow("a later page shown") << QList<int>{25} << false;
        QTest::newRow("a FREEFORM page shown") << QList<int>{16} << false;
        QList<int> all;
        for (int tab = 0; tab < kPages; ++tab)
            all << tab;
        QTest::newRow("every page shown") << all << false;
        QTest::newRow("after another category") << QList<int>{} << true;
        QTest::newRow("pages shown, another category, back") << QList<int>{5, 12} << true;
    }

    // Each row starts a new run on the reference file and must save exactly the reference bytes.
    void saveWritesTheLoadedBytes()
    {
        QFETCH(QList<int>, tabs);
        QFETCH(bool, switchAwayAndBack);
        test::ProgramRun run(test::programFolders(m_root));
        QVERIFY(run.start());
        MainWindow &window = run.window;
        QCOMPARE(window.state().currentCategory, 1);
        QCOMPARE(window.categories().view().pageCount(), kPages);
        for (int tab : tabs)
            showTab(window, tab);
        if (switchAwayAndBack) {
            QTest::mouseClick(test::parts(window).categoryColumn().button(2), Qt::LeftButton);
            QCOMPARE(window.state().currentCategory, 2);
            QTest::mouseClick(test::parts(window).categoryColumn().button(1), Qt::LeftButton);
            QCOMPARE(window.state().currentCategory, 1);
            for (int tab : tabs)
                showTab(window, tab);
        }
        // Pages filled on the way are no edits.
        QVERIFY(!window.state().categoryChanged);
        // A leading '*' in the title marks unsaved changes, so it must be absent.
        QVERIFY(!window.windowTitle().startsWith(QLatin1Char('*')));
        QVERIFY(save(window));
        QCOMPARE(test::readFile(m_categoryFile), m_original);
        QVERIFY(run.host.errors.isEmpty());
        // No question may be asked of the host during the load, the showing of pages or the save.
        QVERIFY(run.host.questions.isEmpty());
    }

    // The page on screen after a start, after a switch and after a tab
    // change shows its text, title and description lines.
    void shownPagesHoldTheirContent()
    {
        test::ProgramRun run(test::programFolders(m_root));
        QVERIFY(startShown(run));
        MainWindow &window = run.window;
        PageArea &area = window.pageArea();
        const auto verifyShown = [&](int tab) {
            QCOMPARE(area.tabs().selectedTab(), tab);
            const int page = area.tabs().selectedPageNumber();
            const CategoryPage &expected = m_model.pages.at(tab);
            QWidget *shown = area.notebook()->currentWidget();
            QVERIFY(shown && shown->isVisible());
            PageTextField *field = shownFirstTextField(area);
            QVERIFY(field && field->isVisible());
            QVERIFY2(
                field->toPlainText().startsWith(QStringLiteral("Sayfa %1 alan 1").arg(tab + 1)),
                qPrintable(field->toPlainText()));
            auto *title = shown->findChild<PageLineEdit *>(QStringLiteral("page%1Title").arg(page));
            QVERIFY(title && title->isVisible());
            QCOMPARE(title->text(), expected.titleText);
            auto *description =
                shown->findChild<PageLineEdit *>(QStringLiteral("page%1de1").arg(page));
            QVERIFY(description && description->isVisible());
            QCOMPARE(description->text(), expected.fields.at(0).descriptionText);
            QCOMPARE(area.tabBar()->tabText(tab), expected.caption);
        };
        // The start built the page on screen only.
        QVERIFY(area.elements().isPagePending(area.tabs().tabToPage(5) + 1));
        verifyShown(0);
        showTab(window, 7);
        verifyShown(7);
        // After switching to category 2 and back, tab 0 is selected again, and no edit is
        // recorded.
        QTest::mouseClick(test::parts(window).categoryColumn().button(2), Qt::LeftButton);
        QTest::mouseClick(test::parts(window).categoryColumn().button(1), Qt::LeftButton);
        QCOMPARE(window.state().currentCategory, 1);
        verifyShown(0);
        showTab(window, 7);
        verifyShown(7);
        QVERIFY(!window.state().categoryChanged);
        QVERIFY(run.host.errors.isEmpty());
    }

    // After tabs moved, the page on screen after a switch is the page of
    // the selected tab.
    void switchShowsThePageOfTheSelectedTab()
    {
        {
            test::ProgramRun run(test::programFolders(m_root));
            QVERIFY(startShown(run));
            MainWindow &window = run.window;
            PageArea &area = window.pageArea();
            // The first page moves one tab to the right, so tab 0 now holds page number 2.
            area.tabs().MovePageRightWithKey();
            showTab(window, 0);
            QCOMPARE(area.tabs().selectedPageNumber(), 2);
            QTest::mouseClick(test::parts(window).categoryColumn().button(2), Qt::LeftButton);
            QCOMPARE(window.state().currentCategory, 2);
            QTest::mouseClick(test::parts(window).categoryColumn().button(1), Qt::LeftButton);
            QCOMPARE(window.state().currentCategory, 1);
            QCOMPARE(area.tabs().selectedTab(), 0);
            QCOMPARE(area.notebook()->currentIndex(), area.tabs().selectedPageNumber() - 1);
            PageTextField *field = shownFirstTextField(area);
            QVERIFY(field && field->isVisible());
            // The saved order: the page that was second is first now.
            QVERIFY(field->toPlainText().startsWith(QStringLiteral("Sayfa 2 alan 1")));
            QVERIFY(run.host.errors.isEmpty());
        }
        // Moving a tab counts as a change, so the switch saved a reordered file; the reference
        // bytes are written back.
        QVERIFY(test::writeFile(m_categoryFile, m_original));
    }

    // Scroll bars, boxes and line panels come from cached looks: after pages
    // of other designs and colours, a page looks as when drawn anew.
    void pageSeenAgainLooksAsDrawnAnew()
    {
        test::ProgramRun run(test::programFolders(m_root));
        QVERIFY(startShown(run));
        MainWindow &window = run.window;
        PageArea &area = window.pageArea();
        // Tabs 0 to 9 cover both other designs, the FREEFORM page and the coloured pages before
        // tab 1 is shown again.
        for (int tab = 0; tab <= 9; ++tab)
            showTab(window, tab);
        showTab(window, 1);
        PageTextField *field = shownFirstTextField(area);
        QVERIFY(field);
        QVERIFY(qobject_cast<PageControlStyle *>(field->verticalScrollBar()->style()));
        const QImage fromCache = area.notebook()->grab().toImage();
        // With the pixmap cache cleared, the second grab is drawn from scratch and must match the
        // first pixel for pixel.
        QPixmapCache::clear();
        QVERIFY(area.notebook()->grab().toImage() == fromCache);
        QVERIFY(run.host.errors.isEmpty());
    }

    // A page first shown after the window changed size is laid out for the
    // new size, as the pages shown before it.
    void pageShownAfterAResizeIsLaidOutForIt()
    {
        test::ProgramRun run(test::programFolders(m_root));
        QVERIFY(startShown(run));
        MainWindow &window = run.window;
        PageArea &area = window.pageArea();
        // Tabs 1 and 4 are pages 2 and 5, both in the nine-field design, so the same nine field
        // geometries are expected on both.
        showTab(window, 1);
        const int shownBefore = area.tabs().selectedPageNumber();
        window.resize(window.width() - 160, window.height() - 90);
        QApplication::processEvents();
        showTab(window, 4);
        const int shownAfter = area.tabs().selectedPageNumber();
        for (int k = 1; k <= 9; ++k) {
            QWidget *before = area.elements().findTextField(shownBefore, k);
            QWidget *after = area.elements().findTextField(shownAfter, k);
            QVERIFY(before && after);
            QCOMPARE(after->geometry(), before->geometry());
        }
    }

    // The search finds text on pages never shown, and shows the hit.
    void searchFindsAPageNeverShown()
    {
        test::ProgramRun run(test::programFolders(m_root));
        QVERIFY(run.start());
        MainWindow &window = run.window;
        auto *box = window.findChild<QLineEdit *>(QStringLiteral("edtSearchBox"));
        QVERIFY(box);
        // Page 38 field 4 has text (152 leaves 9 modulo 11), and its page sits on tab 37.
        box->setText(QStringLiteral("Sayfa 38 alan 4"));
        window.search().StartSearchClick();
        // The search runs asynchronously, so the test waits up to ten seconds for it to stop
        // before looking at the result.
        QVERIFY(QTest::qWaitFor([&] { return !window.state().search().isRunning(); }, 10000));
        QCOMPARE(window.state().search().state(), SearchSession::State::AtHit);
        QCOMPARE(window.state().currentCategory, 1);
        PageArea &area = window.pageArea();
        QCOMPARE(area.tabs().selectedTab(), 37);
        // The pages passed over were searched in their loaded content, not built.
        for (const int tab : {1, 20, 36})
            QVERIFY(area.elements().isPagePending(area.tabs().tabToPage(tab) + 1));
        PageTextField *field = area.elements().findTextField(area.tabs().selectedPageNumber(), 4);
        QVERIFY(field);
        // The hit is shown as the selection in field 4 of the page now on screen.
        QCOMPARE(field->textCursor().selectedText(), QStringLiteral("Sayfa 38 alan 4"));
        QVERIFY(!window.state().categoryChanged);
    }

    // Pages never shown keep their content when tabs move past them.
    void movedPagesKeepTheirContent()
    {
        {
            test::ProgramRun run(test::programFolders(m_root));
            QVERIFY(run.start());
            PageTabs &tabs = run.window.pageArea().tabs();
            // Two moves take the first page from tab 0 to tab 2, and the selection follows it.
            tabs.MovePageRightWithKey();
            tabs.MovePageRightWithKey();
            QCOMPARE(tabs.selectedTab(), 2);
            QVERIFY(run.window.state().categoryChanged);
            QVERIFY(run.window.categories().SaveCategory());
            QVERIFY(run.host.errors.isEmpty());
        }
        const CategoryReadResult read = readCategoryContent(test::readFile(m_categoryFile));
        QCOMPARE(read.status, 0);
        QList<CategoryPage> expected = m_model.pages;
        // The expected order is the reference pages with the first one moved to index 2; every
        // page must otherwise be unchanged.
        expected.move(0, 2);
        QCOMPARE(read.category.pages.size(), expected.size());
        for (int p = 0; p < kPages; ++p)
            QVERIFY2(read.category.pages.at(p) == expected.at(p),
                     qPrintable(QStringLiteral("tab %1").arg(p + 1)));
        QVERIFY(test::writeFile(m_categoryFile, m_original));
    }

    // Typed into one page: the saved file differs from the loaded one in that
    // page's field only.
    void editChangesOnlyTheEditedPage()
    {
        {
            test::ProgramRun run(test::programFolders(m_root));
            QVERIFY(run.start());
            MainWindow &window = run.window;
            // Tab 20 is page 21, in the nine-field design; its field 2 has text (42 leaves 9
            // modulo 11).
            showTab(window, 20);
            PageArea &area = window.pageArea();
            const int page = area.tabs().selectedPageNumber();
            PageTextField *field = area.elements().findTextField(page, 2);
            QVERIFY(field);
            QVERIFY(field->isVisible());
            field->setFocus();
            // Keys typed into the focused field are an edit and set the changed flag.
            QTest::keyClicks(field, QStringLiteral("yeni "));
            QVERIFY(window.state().categoryChanged);
            QVERIFY(window.categories().SaveCategory());
            QVERIFY(run.host.errors.isEmpty());
        }
        const CategoryReadResult read = readCategoryContent(test::readFile(m_categoryFile));
        QCOMPARE(read.status, 0);
        QVERIFY(!read.damaged);
        const CategoryModel &expected = m_model;
        QCOMPARE(read.category.pages.size(), expected.pages.size());
        // Every page other than the edited one must read back equal to the reference model.
        for (int p = 0; p < kPages; ++p) {
            if (p != 20)
                QVERIFY2(read.category.pages.at(p) == expected.pages.at(p),
                         qPrintable(QStringLiteral("page %1").arg(p + 1)));
        }
        const CategoryPage &edited = read.category.pages.at(20);
        QCOMPARE(edited.caption, expected.pages.at(20).caption);
        QCOMPARE(edited.fields.size(), expected.pages.at(20).fields.size());
        // Within the edited page, field 1 is unchanged, and field 2's rich text holds the typed
        // words.
        QCOMPARE(edited.fields.at(0), expected.pages.at(20).fields.at(0));
        QVERIFY(edited.fields.at(1).rtf.contains("yeni "));
        QVERIFY(test::writeFile(m_categoryFile, m_original));
    }
};

QTEST_MAIN(TestFullCategory)
#include "tst_fullcategory.moc"
