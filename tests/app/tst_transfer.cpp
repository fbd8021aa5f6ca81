// Pages and categories copied in one window and pasted into another window
// on another data folder, through the clipboard and the window's keys and
// menus; maximize mode and the design chooser in the running window.
#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramFiles.h"
#include "ProgramRun.h"
#include "common/FailingFileOperations.h"
#include "geometry/PageDesign.h"
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/CategoryLocks.h"
#include "persistence/transfer/ClipboardFormat.h"
#include "storage/DurableFile.h"
#include "ui/CategorySwitcher.h"
#include "ui/column/CategoryColumn.h"
#include "ui/designchooser/DesignChooserDialog.h"
#include "ui/designchooser/PageDesignCommand.h"
#include "ui/maximize/MaximizeMode.h"
#include "ui/search/SearchControls.h"
#include "ui/search/WindowSearch.h"
#include "ui/transfer/ClipboardTransfer.h"

#include <QFrame>
#include <QMenu>
#include <QToolButton>

using namespace fh;

namespace {

// RTF with the text in bold followed by a fixed word in colour 1; rtf("a") contains "\b a\b0", the
// pattern designChooserPacksOrAsks looks for. The text goes through toLatin1.
QByteArray rtf(const QString &text)
{
    return "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n"
           "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
           "\\pard\\f0\\fs20 \\b " +
           text.toLatin1() + "\\b0  \\cf1 kırmızı\\cf0\\par\r\n}\r\n";
}

CategoryField field(const QString &description, const QString &text)
{
    CategoryField f;
    f.descriptionText = description;
    f.descriptionFontColor = 0x0000FF;
    f.descriptionBackgroundColor = 0xE0E0FF;
    f.backgroundColor = 0xF0FBFF;
    // An empty text gives an empty RTF, which the tests treat as an empty field.
    f.setRtf(text.isEmpty() ? QByteArray() : rtf(text));
    return f;
}

// Every element kind: title with colours, shown and hidden description
// lines, backgrounds, formatted text, an empty field.
CategoryPage richPage()
{
    // Four fields: described, hidden description with black on white, described but empty, and
    // described with text.
    CategoryPage page;
    page.caption = QStringLiteral("Zengin");
    page.titleText = QStringLiteral("Başlık satırı");
    page.titleFontColor = 0x0000FF;
    page.titleBackgroundColor = 0xEEFFC0;
    page.design = QStringLiteral("FOUR_FIELDS_SQUARES");
    CategoryField hidden = field(QString(), QStringLiteral("gizli"));
    hidden.descriptionVisible = false;
    hidden.descriptionFontColor = kColorBlack;
    hidden.descriptionBackgroundColor = kColorWhite;
    page.fields << field(QStringLiteral("Bir"), QStringLiteral("one")) << hidden
                << field(QStringLiteral("Üç"), QString()) << field(QStringLiteral("Dört"), "four");
    return page;
}

CategoryPage freeformPage()
{
    CategoryPage page;
    page.caption = QStringLiteral("Serbest");
    page.titleText = QStringLiteral("Serbest sayfa");
    page.design = QStringLiteral("FREEFORM");
    // One rectangle per field, in the order they are added below.
    const RelativeRect rects[] = {
        {500, 1000, 4000, 3000}, {5000, 1000, 4500, 6000}, {500, 4500, 4000, 5000}};
    for (int i = 0; i < 3; ++i) {
        // Descriptions count from d1 while texts count from t0.
        CategoryField f = field(QStringLiteral("d%1").arg(i + 1), QStringLiteral("t%1").arg(i));
        f.rect = rects[i];
        page.fields << f;
    }
    return page;
}

CategoryReadResult readFile(const QString &fileName)
{
    QFile file(fileName);
    // An unreadable file gives a default-constructed result, which the callers' page and status
    // checks then reject.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readCategoryContent(file.readAll());
}

// A running program whose current category holds the given pages.
struct Program
{
    // root is declared before run, so run is destroyed first and the folder is removed only after
    // the program is gone.
    QTemporaryDir root;
    std::unique_ptr<test::ProgramRun> run;

    // Starts the program in the temporary root, shows its window, then overwrites the current
    // category file with the given pages and reloads it; the result is false when any step fails.
    bool start(const QList<CategoryPage> &pages, const QString &name = QString())
    {
        if (!root.isValid())
            return false;
        run = std::make_unique<test::ProgramRun>(test::programFolders(root));
        if (!run->start())
            return false;
        run->window.show();
        if (!QTest::qWaitForWindowExposed(&run->window))
            return false;
        // The first start's own category makes way for the given one (no
        // pages: the empty form).
        CategoryModel model;
        model.name = name;
        model.pages = pages;
        QFile out(file());
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // With no pages the file gets the content of a new category, the empty form.
        out.write(pages.isEmpty() ? newCategoryFileContent() : writeCategoryContent(model));
        out.close();
        // The column entry for category 1 gets the same name and the normal colour, so the column
        // matches the file that was written.
        TCategory &entry = run->window.state().column.columnCategories[1];
        entry.categoryName = name;
        entry.categoryColor = CATEGORYNORMAL;
        return run->window.categories().reloadCategory();
    }

    MainWindow &window() { return run->window; }
    PageArea &area() { return run->window.pageArea(); }
    QString file() { return run->window.categories().currentCategoryFile(); }
    PageTextField *field(int m)
    {
        // Looks up field m on the page whose tab is selected.
        return area().elements().findTextField(area().tabs().selectedPageNumber(), m);
    }
    // Ctrl and the key, pressed in text field 1 of the shown page.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        PageTextField *target = field(1);
        target->setFocus();
        QTest::keyClick(target, key, modifiers);
    }
    bool save()
    {
        // Succeeds only if the save cleared the change flag.
        window().saveCategory();
        return !window().state().categoryChanged;
    }
};

// A command of the page tab menu, as enabled when it opens.
void pageMenuCommand(PageArea &area, const char *name)
{
    // Running the popup handler sets the enabled state as when the menu opens; a failed QVERIFY
    // here returns only from this helper, and the test records the failure.
    area.tabs().pmnPagesMenuOnPopup();
    QAction *action = area.pagesMenu()->findChild<QAction *>(QLatin1String(name));
    QVERIFY(action && action->isEnabled());
    action->trigger();
}

// A command of the category menu, opened on category 1's button.
void categoryMenuCommand(MainWindow &window, const char *name)
{
    CategoryColumn &column = test::parts(window).categoryColumn();
    // The menu opens at a point inside the window, and it is closed again before the action runs
    // so that no popup is left open.
    column.openMenu(1, window.mapToGlobal(QPoint(10, 10)));
    QAction *action = column.menu()->findChild<QAction *>(QLatin1String(name));
    QVERIFY(action && action->isEnabled());
    column.menu()->close();
    action->trigger();
}

} // namespace

class TestTransfer : public QObject
{
    Q_OBJECT

private slots:
    // The clipboard is cleared before each test, so nothing copied by an earlier test can be
    // pasted.
    void init() { QGuiApplication::clipboard()->clear(); }

    void pageArrivesWithEveryElement_data()
    {
        QTest::addColumn<CategoryPage>("page");
        QTest::addColumn<bool>("targetHasContent");
        // Copy Page and Paste Page of the page tab menu instead of the keys.
        QTest::addColumn<bool>("throughMenu");
        QTest::newRow("every element kind, into an empty page") << richPage() << false << false;
        QTest::newRow("every element kind, after a page with content")
            << richPage() << true << false;
        QTest::newRow("freeform positions") << freeformPage() << false << false;
        QTest::newRow("page tab menu, after a page with content") << freeformPage() << true << true;
    }

    void pageArrivesWithEveryElement()
    {
        QFETCH(CategoryPage, page);
        QFETCH(bool, targetHasContent);
        QFETCH(bool, throughMenu);
        Program source;
        // The page under test is the second one, so the copy comes from a page that is not the
        // first.
        QVERIFY(source.start({freeformPage(), page}, QStringLiteral("Kaynak")));
        source.area().tabs().selectTab(1);
        // A change makes the copy save first: what arrives is the page as the
        // source writes it.
        QVERIFY(source.window().locks().lockActualCategory());
        if (throughMenu)
            pageMenuCommand(source.area(), "mnuCopyPage");
        else
            source.key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // The copy saved the category, since the change flag is clear.
        QVERIFY(!source.window().state().categoryChanged);
        QVERIFY(holdsPage(QGuiApplication::clipboard()->text()));
        // The page as the source wrote it to disk, which is the form the paste must reproduce
        // exactly.
        const CategoryPage stored = readFile(source.file()).category.pages.at(1);

        Program target;
        CategoryPage existing = richPage();
        existing.caption = QStringLiteral("Var olan");
        QVERIFY(
            target.start(targetHasContent ? QList<CategoryPage>{existing} : QList<CategoryPage>{}));
        if (targetHasContent) {
            // The page with content as the target itself saves it.
            QVERIFY(target.window().locks().lockActualCategory());
            QVERIFY(target.save());
            // The existing page is read back as the target wrote it, so it is compared in its
            // written form.
            existing = readFile(target.file()).category.pages.constFirst();
        }
        if (throughMenu)
            pageMenuCommand(target.area(), "mnuPastePage");
        else
            target.key(Qt::Key_V, Qt::ControlModifier);
        QVERIFY2(target.run->host.errors.isEmpty(), qPrintable(target.run->host.errors.join('\n')));
        QVERIFY(target.window().state().categoryChanged);
        // With content the pasted page is added after it and selected; into an empty category it
        // replaces the empty form, giving one page at tab 0.
        QCOMPARE(target.area().tabs().pageCount(), targetHasContent ? 2 : 1);
        QCOMPARE(target.area().tabs().selectedTab(), targetHasContent ? 1 : 0);
        QVERIFY(target.save());

        const CategoryReadResult saved = readFile(target.file());
        QCOMPARE(saved.status, 0);
        QVERIFY(!saved.damaged);
        QCOMPARE(saved.category.pages.size(), targetHasContent ? 2 : 1);
        // The saved pasted page equals the source's stored page field for field.
        QCOMPARE(saved.category.pages.constLast(), stored);
        if (targetHasContent)
            QCOMPARE(saved.category.pages.constFirst(), existing);
        // The unnamed category took the page's name.
        QCOMPARE(target.window().state().column.columnCategories[1].categoryName, page.caption);
    }

    void categoryPasteAsksBeforeOverwriting_data()
    {
        QTest::addColumn<bool>("targetHasContent");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("throughMenu");
        QTest::newRow("empty target: nothing asked") << false << false << false;
        QTest::newRow("target with pages, no") << true << false << false;
        QTest::newRow("target with pages, yes") << true << true << false;
        QTest::newRow("category menu's Paste, yes") << true << true << true;
    }

    // Each row copies a two-page green category named Kaynak and pastes it over the current
    // category of a second program, answering the overwrite question from the row.
    void categoryPasteAsksBeforeOverwriting()
    {
        QFETCH(bool, targetHasContent);
        QFETCH(bool, answer);
        QFETCH(bool, throughMenu);
        Program source;
        QVERIFY(source.start({richPage(), freeformPage()}, QStringLiteral("Kaynak")));
        // Setting the colour before the copy checks that it travels with the category.
        source.window().state().column.columnCategories[1].categoryColor = CATEGORYGREEN;
        categoryMenuCommand(source.window(), "mnuCopyCategory");
        QVERIFY(holdsCategory(QGuiApplication::clipboard()->text()));
        const QByteArray sourceFile = test::readFile(source.file());

        Program target;
        QVERIFY(target.start(targetHasContent ? QList<CategoryPage>{freeformPage()}
                                              : QList<CategoryPage>{},
                             targetHasContent ? QStringLiteral("Hedef") : QString()));
        const QByteArray targetFile = test::readFile(target.file());
        // The queued answer is used only if the host asks a question.
        target.run->host.answers << answer;
        if (throughMenu)
            categoryMenuCommand(target.window(), "mnuPasteCategory");
        else
            target.key(Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(target.run->host.questions.size(), targetHasContent ? 1 : 0);
        QVERIFY2(target.run->host.errors.isEmpty(), qPrintable(target.run->host.errors.join('\n')));
        // Row "target with pages, no": content true and answer false make pasted false, so name
        // Hedef, normal colour, one page, a read-only file and its original bytes are expected.
        const bool pasted = !targetHasContent || answer;
        const TCategory &entry = target.window().state().column.columnCategories[1];
        QCOMPARE(entry.categoryName,
                 pasted ? QStringLiteral("Kaynak")
                        : (targetHasContent ? QStringLiteral("Hedef") : QString()));
        QCOMPARE(entry.categoryColor, pasted ? CATEGORYGREEN : CATEGORYNORMAL);
        // No keeps the category lock the paste took, as any command that
        // locked and then changed nothing; the column lock is released.
        QCOMPARE(target.window().state().categoryChanged, !pasted);
        QVERIFY(!target.window().state().columnChanged);
        QByteArray expected = pasted ? sourceFile : targetFile;
        // A pasted file is expected to match the source file except that these two "</Page>\r"
        // separators are written as "</Page>\r\n".
        if (pasted) {
            expected.replace("</Page>\r    ", "</Page>\r\n    ");
            expected.replace("</Page>\r        <Page", "</Page>\r\n        <Page");
        }
        QCOMPARE(test::readFile(target.file()), expected);
        QCOMPARE(target.area().tabs().pageCount(), pasted ? 2 : 1);
        // A pasted category is as saved: unlocked, its name in the column file.
        QCOMPARE(isReadOnly(target.file()), !pasted);
        // Column1.xml, the file beside the category that holds the column's names.
        const QString columnFile = QFileInfo(target.file()).dir().filePath("Column1.xml");
        QCOMPARE(test::readFile(columnFile).contains("\"Kaynak\""), pasted);
        // In every row the category can still be saved afterwards.
        QVERIFY(target.save());
    }

    // The new file replaces the old one in one rename: when it cannot be
    // stored, the old file, its lock and the column stay as they were.
    void categoryPasteThatCannotBeStoredChangesNothing_data()
    {
        QTest::addColumn<bool>("writeFails");
        QTest::newRow("the new file cannot be written") << true;
        QTest::newRow("the new file cannot be moved into place") << false;
    }

    void categoryPasteThatCannotBeStoredChangesNothing()
    {
        // The write row fails creating the new file; the move row fails putting it in place of the
        // category file.
        QFETCH(bool, writeFails);
        Program target;
        QVERIFY(target.start({freeformPage()}, QStringLiteral("Hedef")));
        const QByteArray before = test::readFile(target.file());
        const QString columnFile = QFileInfo(target.file()).dir().filePath("Column1.xml");
        const QByteArray columnBefore = test::readFile(columnFile);
        // The clipboard gets a category built directly in clipboard form, without a copy from
        // another program.
        QGuiApplication::clipboard()->setText(categoryClipboardText(
            QStringLiteral("Kaynak"), CATEGORYGREEN,
            writeCategoryContent(CategoryModel{QStringLiteral("Kaynak"), {richPage()}})));
        target.run->host.answers << true;
        {
            test::FailingFileOperations failing;
            if (writeFails)
                failing.failNextWrites(1);
            else
                failing.failNextMoves(1, target.file());
            target.key(Qt::Key_V, Qt::ControlModifier);
        }

        QCOMPARE(target.run->host.questions.size(), 1);
        // Both kinds of failure give the same single error.
        QCOMPARE(target.run->host.errors.size(), 1);
        QVERIFY(target.run->host.errors.constFirst().startsWith(
            QStringLiteral("Error in PasteCategory: Cannot create new category file.")));
        QCOMPARE(test::readFile(target.file()), before);
        QCOMPARE(test::readFile(columnFile), columnBefore);
        const TCategory &entry = target.window().state().column.columnCategories[1];
        QCOMPARE(entry.categoryName, QStringLiteral("Hedef"));
        QCOMPARE(entry.categoryColor, CATEGORYNORMAL);
        QVERIFY(!target.window().state().columnChanged);
        // The category is still locked by this instance and saves as shown.
        QVERIFY(target.window().state().categoryChanged);
        QVERIFY(isReadOnly(target.file()));
        QCOMPARE(target.area().tabs().pageCount(), 1);
        QVERIFY(target.save());
        // Saving after the failure releases the lock as any save does.
        QVERIFY(!isReadOnly(target.file()));
        const QList<CategoryPage> saved = readFile(target.file()).category.pages;
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.constFirst().caption, freeformPage().caption);
        QCOMPARE(saved.constFirst().fields.size(), freeformPage().fields.size());
    }

    // Whatever the clipboard holds, the category stays sound: a damaged page
    // or category is refused with a message and nothing of it is pasted.
    void damagedClipboardPastesNothing_data()
    {
        QTest::addColumn<QString>("text");
        // The start of the message, none when the text is pasted as text.
        QTest::addColumn<QString>("message");
        // The complete page text that the damaged rows below are cut or altered from.
        const QString page = pageClipboardText(richPage(), 1);
        const QString category = categoryClipboardText(
            QStringLiteral("K"), CATEGORYRED,
            writeCategoryContent(CategoryModel{QStringLiteral("K"), {richPage()}}));
        const QString damagedPage = QStringLiteral("Paste Error: The page on the clipboard");
        const QString damagedCategory =
            QStringLiteral("Paste Error: The category on the clipboard");
        // Two thirds of the page text leaves its page block without its end.
        QTest::newRow("page cut short") << page.left(page.size() * 2 / 3) << damagedPage;
        // Only the text before the first page block: a header without a page.
        QTest::newRow("page header alone")
            << page.left(page.indexOf(QLatin1String("        <Page")))
            << QStringLiteral("Paste Error: Page not found!");
        QString foreign = page;
        // A category file's line placed inside the page block before field 2.
        foreign.insert(foreign.indexOf(QLatin1String("            <Field id = \"2\"")),
                       QStringLiteral("    <CategoryConfiguration>\r\n"));
        QTest::newRow("page block with a category file's line in it") << foreign << damagedPage;
        QTest::newRow("category cut short")
            << category.left(category.size() * 2 / 3) << damagedCategory;
        QList<CategoryPage> sixty;
        for (int i = 0; i < 60; ++i)
            sixty << richPage();
        // A 60-page category, expected to be refused with the same message as a damaged one.
        QTest::newRow("category of 60 pages")
            << categoryClipboardText(
                   QStringLiteral("K"), CATEGORYRED,
                   writeCategoryContent(CategoryModel{QStringLiteral("K"), sixty}))
            << damagedCategory;
        // The page followed by kMaxClipboardTextLength extra characters, so the text exceeds the
        // limit by the page's own length.
        QTest::newRow("page longer than any category")
            << page + QString(kMaxClipboardTextLength, QLatin1Char('x'))
            << QStringLiteral("Paste Error: The text on the clipboard is too long");
        // Text of any other kind is not refused; it is pasted as plain text into the field.
        QTest::newRow("another program's text") << QStringLiteral("<b>not ours</b>") << QString();
    }

    void damagedClipboardPastesNothing()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // An empty message column means the row expects the text to be pasted as text.
        const bool refused = !message.isEmpty();
        Program target;
        QVERIFY(target.start({richPage()}, QStringLiteral("Hedef")));
        const QByteArray before = test::readFile(target.file());
        QGuiApplication::clipboard()->setText(text);
        // A true answer is queued so that a category paste would not stop at the overwrite
        // question.
        target.run->host.answers << true;
        target.key(Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(target.run->host.errors.size(), refused ? 1 : 0);
        if (refused)
            QVERIFY2(target.run->host.errors.constFirst().startsWith(message),
                     qPrintable(target.run->host.errors.constFirst()));
        // In every row the page count and the file stay unchanged; a text paste only edits the
        // field until a save.
        QCOMPARE(target.area().tabs().pageCount(), 1);
        QCOMPARE(test::readFile(target.file()), before);
        if (!refused)
            QVERIFY(target.field(1)->toPlainText().contains(QStringLiteral("<b>not ours</b>")));
        // Saving afterwards must give a sound one-page file, whatever was on the clipboard.
        QVERIFY(target.save());
        const CategoryReadResult saved = readFile(target.file());
        QCOMPARE(saved.status, 0);
        QVERIFY(!saved.damaged);
        QCOMPARE(saved.category.pages.size(), 1);
        QCOMPARE(saved.category.pages.constFirst().titleText, richPage().titleText);
    }

    void pastePageRespectsThePageLimit()
    {
        // The category is filled to kMaxPages, so one more page would exceed it.
        QList<CategoryPage> fifty;
        for (int i = 0; i < kMaxPages; ++i)
            fifty << richPage();
        Program target;
        QVERIFY(target.start(fifty, QStringLiteral("Dolu")));
        const QByteArray before = test::readFile(target.file());
        QGuiApplication::clipboard()->setText(pageClipboardText(freeformPage(), 1));
        target.key(Qt::Key_V, Qt::ControlModifier);
        // The paste is refused with one error naming 50.
        QCOMPARE(target.run->host.errors.size(), 1);
        QVERIFY(target.run->host.errors.constFirst().contains(QStringLiteral("50")));
        QCOMPARE(target.area().tabs().pageCount(), kMaxPages);
        // pastePage called directly, without the key, must refuse in the same way and with the
        // same message.
        test::parts(target.window()).transfer().pastePage(QGuiApplication::clipboard()->text());
        QCOMPARE(target.run->host.errors.at(1), target.run->host.errors.at(0));
        QCOMPARE(target.area().tabs().pageCount(), kMaxPages);
        QCOMPARE(test::readFile(target.file()), before);
        QVERIFY(target.save());
        const QList<CategoryPage> saved = readFile(target.file()).category.pages;
        QCOMPARE(saved.size(), kMaxPages);
        // Every stored page comes from richPage, which is not freeform, so a freeform page here
        // could only be the refused paste.
        QVERIFY(std::none_of(saved.cbegin(), saved.cend(),
                             [](const CategoryPage &p) { return p.isFreeform(); }));
    }

    void maximizeModeGuardsAndLeaves()
    {
        Program program;
        QVERIFY(program.start({richPage(), richPage()}, QStringLiteral("M")));
        MainWindow &window = program.window();
        SpecialModes &modes = window.state().modes();
        PageArea &area = program.area();
        // Field 3 and its geometry are taken before maximizing, so the restore can be compared
        // with it.
        PageTextField *third = program.field(3);
        const QRect before = third->geometry();
        const QSize windowSize = window.size();

        PageLineEdit *description3 =
            area.elements().findDescriptionLine(area.tabs().selectedPageNumber(), 3);
        description3->setFocus();
        // Ctrl+Space in field 3's description line maximizes field 3.
        QTest::keyClick(description3, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(modes.maximize());
        QCOMPARE(test::parts(window).maximizeMode().maximizedField(), third);
        const PageGrid g = area.designer().grid();
        // The field takes the full width of the field area and grows taller, and its description
        // moves to the title row.
        QCOMPARE(third->geometry().left(), g.fieldAreaLeft);
        QCOMPARE(third->geometry().width(), g.fieldAreaWidth);
        QVERIFY(third->geometry().height() > before.height());
        QCOMPARE(description3->geometry(),
                 QRect(g.fieldAreaLeft, g.titleTop, g.fieldAreaWidth, g.titleHeight));
        QVERIFY(test::parts(window).maximizeMode().panel()->isVisible());
        QVERIFY(!area.deleteTabButton()->isEnabled());
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("ImageSlider"))->isEnabled());
        // Minimum and maximum set to the current size fix the window's size while the mode is on.
        QCOMPARE(window.minimumSize(), windowSize);
        QCOMPARE(window.maximumSize(), windowSize);
        area.tabs().pmnPagesMenuOnPopup();
        // Every page-structure command of the tab menu is either missing or disabled while a field
        // is maximized.
        for (const char *item :
             {"mnuDeletePage", "mnuCopyPage", "mnuInsertPage", "mnuPageDesign", "mnuPastePage"})
            QVERIFY2(!area.pagesMenu()->findChild<QAction *>(QLatin1String(item)) ||
                         !area.pagesMenu()->findChild<QAction *>(QLatin1String(item))->isEnabled(),
                     item);

        // A save leaves the mode for the writing and comes back to the field.
        third->setFocus();
        QTest::keyClicks(third, QStringLiteral("yeni"));
        // The save ends the mode for the writing and turns it on again with the same field.
        QVERIFY(program.save());
        QVERIFY(modes.maximize());
        QCOMPARE(test::parts(window).maximizeMode().maximizedField(), third);
        // The saved page keeps all four fields, not only the one that was maximized.
        QCOMPARE(readFile(program.file()).category.pages.constFirst().fields.size(), 4);

        // Ctrl+Space again, then the minimize button, then a tab change.
        third->setFocus();
        // Ctrl+Space in the maximized field ends the mode and restores the field's geometry.
        QTest::keyClick(third, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(!modes.maximize());
        QCOMPARE(third->geometry(), before);
        QVERIFY(area.deleteTabButton()->isEnabled());
        QVERIFY(window.findChild<QWidget *>(QStringLiteral("ImageSlider"))->isEnabled());
        // The maximum size is no longer locked to the window size.
        QVERIFY(window.maximumSize().width() > windowSize.width());

        // Each following step turns the mode on again and checks one more way out: the minimize
        // button, a tab change, a search and a category switch.
        test::parts(window).maximizeMode().turnOn(third);
        test::parts(window).maximizeMode().minimizeButton()->click();
        QVERIFY(!modes.maximize());
        test::parts(window).maximizeMode().turnOn(third);
        area.tabs().selectTab(1);
        QVERIFY(!modes.maximize());
        QCOMPARE(third->geometry(), before);
        area.tabs().selectTab(0);
        test::parts(window).maximizeMode().turnOn(third);
        // The search text matches the text typed into the field earlier.
        window.findChild<SearchBox *>(QStringLiteral("edtSearchBox"))->setText("yeni");
        window.search().StartSearchClick();
        QVERIFY(!modes.maximize());
        window.search().stop();
        test::parts(window).maximizeMode().turnOn(third);
        QVERIFY(modes.maximize());
        QVERIFY(window.categorySwitcher().selectCategory(2));
        QVERIFY(!modes.maximize());
        QVERIFY(program.run->host.errors.isEmpty());
    }

    void maximizeIsNotOfferedForAFullField()
    {
        CategoryPage one = richPage();
        one.design = QStringLiteral("ONE_FIELD");
        // One field on a ONE_FIELD page, so the field already fills the page.
        one.fields = {one.fields.constFirst()};
        Program program;
        QVERIFY(program.start({one}, QStringLiteral("M")));
        MaximizeMode &mode = test::parts(program.window()).maximizeMode();
        // differsFromFullPage returns false here, so Ctrl+Space has nothing to maximize.
        QVERIFY(!mode.differsFromFullPage(program.field(1)));
        program.field(1)->setFocus();
        QTest::keyClick(program.field(1), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(!program.window().state().modes().maximize());
        // The title line maximizes nothing.
        PageLineEdit *title =
            program.area().elements().findTitleLine(program.area().tabs().selectedPageNumber());
        // turnOn on the title line leaves the mode off.
        mode.turnOn(title);
        QVERIFY(!program.window().state().modes().maximize());
    }

    // The packing of Page Design on the running window.
    void designChooserPacksOrAsks_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("design");
        QTest::addColumn<QStringList>("fieldTexts");
        const QString two = QStringLiteral("TWO_FIELDS_VERTICAL");
        const QString four = QStringLiteral("FOUR_FIELDS_SQUARES");
        // Row "three texts into two, yes": a, b, c into two fields drops c and keeps a and b; with
        // No the page keeps its four-field design and every text.
        QTest::newRow("text in 1 and 3 packs into two")
            << QStringList{"a", "", "c", ""} << int(TWO_FIELDS_VERTICAL) << QList<bool>{} << 0
            << two << QStringList{"a", "c"};
        QTest::newRow("text in 3 and 4")
            << QStringList{"", "", "c", "d"} << int(TWO_FIELDS_VERTICAL) << QList<bool>{} << 0
            << two << QStringList{"c", "d"};
        QTest::newRow("three texts into two, no")
            << QStringList{"a", "b", "c", ""} << int(TWO_FIELDS_VERTICAL) << QList<bool>{false} << 1
            << four << QStringList{"a", "b", "c", ""};
        QTest::newRow("three texts into two, yes")
            << QStringList{"a", "b", "c", ""} << int(TWO_FIELDS_VERTICAL) << QList<bool>{true} << 1
            << two << QStringList{"a", "b"};
        QTest::newRow("only empty fields beyond the new count")
            << QStringList{"a", "b", "", ""} << int(TWO_FIELDS_VERTICAL) << QList<bool>{} << 0
            << two << QStringList{"a", "b"};
        QTest::newRow("more fields: nothing asked")
            << QStringList{"a", "b", "c", "d"} << int(NINE_FIELDS_THREE_COLUMNS) << QList<bool>{}
            << 0 << QStringLiteral("NINE_FIELDS_THREE_COLUMNS")
            << QStringList{"a", "b", "c", "d", "", "", "", "", ""};
        // The chooser returns the current design, which counts as cancelled: nothing is asked and
        // nothing changes.
        QTest::newRow("cancelled") << QStringList{"a", "b", "c", ""} << int(FOUR_FIELDS_SQUARES)
                                   << QList<bool>{} << 0 << four << QStringList{"a", "b", "c", ""};
    }

    // Builds a four-field page from the row's texts, replaces the chooser dialog with a lambda
    // that records the offered design and returns the row's choice, then runs Page Design and
    // checks the saved page.
    void designChooserPacksOrAsks()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, chosen);
        QFETCH(QList<bool>, answers);
        QFETCH(int, questions);
        QFETCH(QString, design);
        QFETCH(QStringList, fieldTexts);
        CategoryPage page;
        page.caption = QStringLiteral("P");
        page.design = QStringLiteral("FOUR_FIELDS_SQUARES");
        for (const QString &text : texts) {
            CategoryField f;
            f.descriptionVisible = false;
            f.setRtf(text.isEmpty() ? QByteArray() : rtf(text));
            page.fields << f;
        }
        Program program;
        QVERIFY(program.start({page}, QStringLiteral("D")));
        int offered = -1;
        test::parts(program.window()).pageDesignCommand().setChooser([&](int current) {
            offered = current;
            return chosen;
        });
        // Answers are assigned, not appended, so each row gets exactly its own list.
        program.run->host.answers = answers;
        test::parts(program.window()).pageDesignCommand().mnuPageDesignClick();
        // The chooser was offered the page's current design.
        QCOMPARE(offered, int(FOUR_FIELDS_SQUARES));
        QCOMPARE(program.run->host.questions.size(), questions);
        QVERIFY(program.save());
        const CategoryPage saved = readFile(program.file()).category.pages.constFirst();
        QCOMPARE(saved.design, design);
        QCOMPARE(saved.fields.size(), fieldTexts.size());
        for (int i = 0; i < fieldTexts.size(); ++i) {
            const QString text = fieldTexts.at(i);
            // Each saved field is empty exactly when its expected text is empty; a text "a" must
            // appear as " a\b0", as rtf() writes it.
            QCOMPARE(saved.fields.at(i).empty, text.isEmpty());
            if (!text.isEmpty())
                QVERIFY2(saved.fields.at(i).rtf.contains(" " + text.toLatin1() + "\\b0"),
                         saved.fields.at(i).rtf.constData());
        }
    }

    void designChooserDialog()
    {
        // The dialog opens on a given current design and font name.
        DesignChooserDialog dialog(FOUR_FIELDS_SQUARES, QStringLiteral("Liberation Sans"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Lütfen sayfa için yeni bir düzen seçin"));
        QCOMPARE(DesignChooserDialog::buttonDesigns().size(), 24);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Focus and the checked state start on the current design, and OK stays disabled until
        // another design is picked.
        QCOMPARE(dialog.focusWidget(), dialog.designButton(FOUR_FIELDS_SQUARES));
        QVERIFY(dialog.designButton(FOUR_FIELDS_SQUARES)->isChecked());
        QVERIFY(!dialog.okButton()->isEnabled());
        dialog.designButton(SEVEN_FIELDS_WEEK)->click();
        QVERIFY(dialog.okButton()->isEnabled());
        QCOMPARE(dialog.chosenDesign(), int(SEVEN_FIELDS_WEEK));
        // Escape brings chosenDesign back to the design the dialog opened with.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.chosenDesign(), int(FOUR_FIELDS_SQUARES));

        DesignChooserDialog other(FREEFORM, QString());
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // Opened on FREEFORM with no font name, the dialog puts focus on the Cancel button.
        QCOMPARE(other.focusWidget(), other.cancelButton());
        other.designButton(ONE_FIELD)->click();
        other.okButton()->click();
        // Picking ONE_FIELD and pressing OK accepts the dialog with that design.
        QCOMPARE(other.result(), int(QDialog::Accepted));
        QCOMPARE(other.chosenDesign(), int(ONE_FIELD));
    }
};

QTEST_MAIN(TestTransfer)
#include "tst_transfer.moc"
