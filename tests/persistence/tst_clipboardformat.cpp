// The clipboard texts of a copied page and category: what one instance writes
// the other reads back whole, and a damaged or foreign text is never taken
// for a page or a category.
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/transfer/ClipboardFormat.h"
#include "storage/CodePage.h"

#include <QTest>

using namespace fh;

namespace {

// A code page 1254 field text. The damage rows below use its word "Elma" as a place to cut.
const QByteArray kRtf = "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n"
                        "\\pard\\f0\\fs20 Elma ve \\'e7ilek\\par\r\n}\r\n";

// The colours differ from the black and white that a hidden description reads back as, so a lost
// or reset colour shows up in the round trip.
CategoryField textField(const QString &description, const QByteArray &rtf)
{
    CategoryField field;
    field.descriptionText = description;
    field.descriptionFontColor = 0x0000FF;
    field.backgroundColor = 0xF0FBFF;
    field.setRtf(rtf);
    return field;
}

CategoryPage fixedPage()
{
    CategoryPage page;
    page.caption = QStringLiteral("Alışveriş");
    page.titleText = QStringLiteral("Haftalık liste");
    page.titleFontColor = 0x0000FF;
    page.titleBackgroundColor = 0xEEFFC0;
    page.design = QStringLiteral("TWO_FIELDS_VERTICAL");
    // A field with no description text and no rich text, whose description line is hidden.
    CategoryField hidden = textField(QString(), QByteArray());
    hidden.descriptionVisible = false;
    page.fields << textField(QStringLiteral("Market"), kRtf) << hidden;
    return page;
}

CategoryPage freeformPage()
{
    CategoryPage page;
    page.caption = QStringLiteral("Serbest");
    page.titleVisible = false;
    page.design = QStringLiteral("FREEFORM");
    for (int i = 0; i < 3; ++i) {
        CategoryField field = textField(QStringLiteral("d%1").arg(i), i == 1 ? kRtf : QByteArray());
        // Each field gets its own rectangle. For i = 2 it is {6100, 400, 2500, 3000}.
        field.rect = RelativeRect{100 + i * 3000, 200 + i * 100, 2500, 4000 - i * 500};
        page.fields << field;
    }
    return page;
}

// Even pages are fixed-design pages, and odd pages are freeform.
CategoryModel category(int pages)
{
    CategoryModel model;
    model.name = QStringLiteral("Günlük");
    for (int i = 0; i < pages; ++i)
        model.pages << (i % 2 ? freeformPage() : fixedPage());
    return model;
}

} // namespace

class TestClipboardFormat : public QObject
{
    Q_OBJECT

private slots:
    void pageTextReadsBackWhole_data()
    {
        QTest::addColumn<CategoryPage>("page");
        QTest::addColumn<int>("tab");
        // The tab value goes to both pageClipboardText and writePage, and the text must contain
        // writePage's output for the same tab.
        QTest::newRow("fixed design, colours, hidden description") << fixedPage() << 3;
        QTest::newRow("freeform positions") << freeformPage() << 1;
        CategoryPage unnamed = fixedPage();
        unnamed.caption = QStringLiteral("-");
        QTest::newRow("unnamed page") << unnamed << 50;
    }

    void pageTextReadsBackWhole()
    {
        QFETCH(CategoryPage, page);
        QFETCH(int, tab);
        const QString text = pageClipboardText(page, tab);
        QVERIFY(text.startsWith(QStringLiteral("<!-- Folioharbour Page in Clipboard! -->\r\n"
                                               "<FolioharbourPageCopyToClipboard>\r\n"
                                               "    <pageName>  = \"")));
        // The header's last line and the blank line with one space must come directly before the
        // page block.
        QVERIFY(text.contains(QStringLiteral("\" </pageName>\r\n"
                                             "</FolioharbourCategoryPageToClipboard>\r\n \r\n") +
                              writePage(page, tab)));
        QVERIFY(text.endsWith(QStringLiteral("        </Page>\r\n")));
        // A page text must be recognised as a page only, never as a category.
        QVERIFY(holdsPage(text));
        QVERIFY(!holdsCategory(text));

        const ClipboardPage read = readClipboardPage(text);
        QCOMPARE(read.status, ClipboardReadStatus::Read);
        QCOMPARE(read.name, page.caption);
        CategoryPage expected = page;
        // Reading back drops fields that are not visible. It also clears a hidden description's
        // text and resets its colours to black on white, so the expected page is changed the same
        // way.
        expected.fields.removeIf([](const CategoryField &f) { return !f.visible; });
        for (CategoryField &f : expected.fields) {
            if (!f.descriptionVisible) {
                f.descriptionText.clear();
                f.descriptionFontColor = kColorBlack;
                f.descriptionBackgroundColor = kColorWhite;
            }
        }
        QCOMPARE(read.page, expected);
    }

    void categoryTextReadsBackWhole()
    {
        const CategoryModel model = category(3);
        const QByteArray file = writeCategoryContent(model);
        // CATEGORYPURPLE must appear as "PURPLE" in the header.
        const QString text = categoryClipboardText(model.name, CATEGORYPURPLE, file);
        QVERIFY(text.startsWith(
            QStringLiteral("<!-- Folioharbour Category in Clipboard! -->\r\n"
                           "<FolioharbourCategoryCopyToClipboard>\r\n"
                           "    <categoryName>  = \"Günlük\" </categoryName>\r\n"
                           "    <CategoryColor> = \"PURPLE\" </CategoryColor>\r\n"
                           "</FolioharbourCategoryCopyToClipboard>\r\n \r\n<?xml")));
        QVERIFY(holdsCategory(text));
        QVERIFY(!holdsPage(text));

        const ClipboardCategory read = readClipboardCategory(text);
        QCOMPARE(read.status, ClipboardReadStatus::Read);
        QCOMPARE(read.name, model.name);
        QCOMPARE(read.color, CATEGORYPURPLE);
        // The file as stored, apart from the lone CR after each page block.
        QByteArray expected = file;
        // Each replacement adds the LF missing after a lone CR behind a page block, once before
        // indentation and once before the next page.
        expected.replace("</Page>\r    ", "</Page>\r\n    ");
        expected.replace("</Page>\r        <Page", "</Page>\r\n        <Page");
        QCOMPARE(read.fileContent, expected);
        // The pasted content must read again with status 0 and give the same pages as the stored
        // file.
        const CategoryReadResult again = readCategoryContent(read.fileContent);
        QCOMPARE(again.status, 0);
        QCOMPARE(again.category.pages, readCategoryContent(file).category.pages);
    }

    void emptyCategoryIsACategory()
    {
        // An empty form with no name must still paste as a category.
        const QString text =
            categoryClipboardText(QString(), CATEGORYNORMAL, emptyCategoryFileContent());
        const ClipboardCategory read = readClipboardCategory(text);
        QCOMPARE(read.status, ClipboardReadStatus::Read);
        QVERIFY(readCategoryContent(read.fileContent).emptyForm);
    }

    void recognition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("page");
        QTest::addColumn<bool>("category");
        QTest::newRow("nothing") << QString() << false << false;
        QTest::newRow("another program's text")
            << QStringLiteral("Merhaba\r\ndünya") << false << false;
        // The tag counts only on a line of its own. Letter case and the kind of line end do not
        // matter.
        QTest::newRow("tag within a line")
            << QStringLiteral("see <FolioharbourPageCopyToClipboard> here") << false << false;
        QTest::newRow("page tag, other letter case, LF only")
            << QStringLiteral("x\n<folioharbourpagecopytoclipboard>\ny") << true << false;
        QTest::newRow("category tag, CR only")
            << QStringLiteral("x\r<FOLIOHARBOURCATEGORYCOPYTOCLIPBOARD>\r") << false << true;
        // Refused by the paste with its own message, never pasted as text.
        QTest::newRow("page tag in a text longer than any category")
            << QString(kMaxClipboardTextLength, QLatin1Char('x')) +
                   QStringLiteral("\r\n<FolioharbourPageCopyToClipboard>\r\n")
            << true << false;
    }

    void recognition()
    {
        QFETCH(QString, text);
        QFETCH(bool, page);
        QFETCH(bool, category);
        QCOMPARE(holdsPage(text), page);
        QCOMPARE(holdsCategory(text), category);
    }

    // Whatever is wrong with the text, nothing of it is pasted.
    void damagedTextsAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isPage");
        QTest::addColumn<int>("status");
        const int damaged = int(ClipboardReadStatus::Damaged);
        // The page and the category below are the texts each damage row is cut from.
        const QString page = pageClipboardText(freeformPage(), 2);
        const QString cat = categoryClipboardText(QStringLiteral("K"), CATEGORYRED,
                                                  writeCategoryContent(category(2)));
        // A header with no page block at all gives NotFound, not Damaged.
        QTest::newRow("page header only") << page.left(page.indexOf(QLatin1String("        <Page")))
                                          << true << int(ClipboardReadStatus::NotFound);
        QTest::newRow("page cut in its rich text")
            << page.left(page.indexOf(QLatin1String("Elma"))) << true << damaged;
        QTest::newRow("page without its closing line")
            << page.left(page.lastIndexOf(QLatin1String("        </Page>"))) << true << damaged;
        // The 31 characters are the whole line: 12 spaces, the 17-character tag and CR LF.
        QTest::newRow("page with a field line lost")
            << QString(page).remove(page.indexOf(QLatin1String("            <Field id = \"2\" >")),
                                    31)
            << true << damaged;
        QTest::newRow("page with a category file inside")
            << page.left(page.indexOf(QLatin1String("            <Field id = \"2\""))) +
                   QString::fromLatin1(writeCategoryContent(category(1))) +
                   page.mid(page.indexOf(QLatin1String("            <Field id = \"2\"")))
            << true << damaged;
        // A NUL ends the text, as in a file: the page stops in its rich text.
        QTest::newRow("page with a NUL in its rich text")
            << QString(page).insert(page.indexOf(QLatin1String("Elma")), QChar(u'\0')) << true
            << damaged;
        QTest::newRow("page followed by text")
            << page + QStringLiteral("more text\r\n") << true << damaged;
        QTest::newRow("category cut in half") << cat.left(cat.size() / 2) << false << damaged;
        // The same writer's output for 60 pages is refused as damaged.
        QTest::newRow("category with 60 pages")
            << categoryClipboardText(QStringLiteral("K"), CATEGORYRED,
                                     writeCategoryContent(category(60)))
            << false << damaged;
        QTest::newRow("category header only")
            << cat.left(cat.indexOf(QLatin1String("<?xml"))) << false << damaged;
        QString huge = page;
        // Adding kMaxClipboardTextLength characters inside the rich text makes the page longer
        // than the limit, so the row expects TooLong rather than Damaged.
        huge.insert(huge.indexOf(QLatin1String("Elma")),
                    QString(kMaxClipboardTextLength, QLatin1Char('x')));
        QTest::newRow("page longer than any category")
            << huge << true << int(ClipboardReadStatus::TooLong);
    }

    void damagedTextsAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, isPage);
        QFETCH(int, status);
        if (isPage) {
            const ClipboardPage read = readClipboardPage(text);
            QCOMPARE(int(read.status), status);
        } else {
            const ClipboardCategory read = readClipboardCategory(text);
            QCOMPARE(int(read.status), status);
            // A refused category text must hand back no file content at all.
            QVERIFY(read.fileContent.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestClipboardFormat)
#include "tst_clipboardformat.moc"
