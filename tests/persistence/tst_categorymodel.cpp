/*
 * Checks the rules for when a field, a page or a whole category counts as empty, and that the
 * writer drops blank fields but keeps fields that hold only a picture. Each _data slot builds rows
 * of input and expected flag, and the slot of the same name fetches each row and compares
 * isFieldEmpty, isPageEmpty or isCategoryEmpty with the flag. categoryEmptiness also checks the
 * predicate against the writer: a category counts as empty exactly when writeCategoryContent gives
 * emptyCategoryFileContent(). The last test writes a picture field and reads it back with
 * readCategoryContent.
 */
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryModel.h"

#include <QTest>

using namespace fh;

namespace {

// Only spaces, a tab and empty paragraphs, so a field holding it is expected to count as empty.
const QByteArray kSpaces = "{\\rtf1\\ansi\\deff0\r\n\\pard    \\tab  \\par\r\n\\par\r\n}\r\n";
const QByteArray kText = "{\\rtf1\\ansi\\deff0\r\n\\pard Not\\par\r\n}\r\n";
// Nothing but an embedded picture between spaces; a field holding it must count as non-empty even
// though it has no text.
const QByteArray kPicture = "{\\rtf1\\ansi\\deff0\r\n\\pard   {\\pict\\pngblip\\picw1\\pich1\r\n"
                            "89504e470d0a1a0a}\\par\r\n}\r\n";

// Fills the field through setRtf, so fieldEmptiness can check the field overload of isFieldEmpty
// against the same expectation as the byte overload.
CategoryField fieldWith(const QByteArray &rtf)
{
    CategoryField field;
    field.setRtf(rtf);
    return field;
}

} // namespace

class TestCategoryModel : public QObject
{
    Q_OBJECT

private slots:
    void fieldEmptiness_data();
    void fieldEmptiness();
    void pageEmptiness_data();
    void pageEmptiness();
    void categoryEmptiness_data();
    void categoryEmptiness();
    void pictureOnlyFieldIsWrittenWithContent();
};

void TestCategoryModel::fieldEmptiness_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("empty");

    QTest::newRow("no rich text") << QByteArray() << true;
    QTest::newRow("spaces, tabs and empty paragraphs") << kSpaces << true;
    QTest::newRow("text") << kText << false;
    QTest::newRow("picture between spaces") << kPicture << false;
    // Escaped control characters (\'01, \'1f) are expected to count as no content.
    QTest::newRow("control characters") << QByteArray("{\\rtf1 \\'01\\'1f\\par\r\n}\r\n") << true;
}

void TestCategoryModel::fieldEmptiness()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, empty);
    QCOMPARE(isFieldEmpty(rtf), empty);
    // Both overloads must agree: the raw bytes and a field built from the same bytes.
    QCOMPARE(isFieldEmpty(fieldWith(rtf)), empty);
}

void TestCategoryModel::pageEmptiness_data()
{
    QTest::addColumn<CategoryPage>("page");
    QTest::addColumn<bool>("empty");

    // Most rows restart from a copy of blank; the "hidden" rows build on the row before them.
    const CategoryPage blank;
    QTest::newRow("no caption, no title, no fields") << blank << true;

    CategoryPage page = blank;
    // Whitespace around a single "-" still counts as an empty caption.
    page.caption = QStringLiteral("  -\t");
    page.fields << fieldWith(kSpaces) << fieldWith(QByteArray());
    QTest::newRow("caption \"-\" and blank fields") << page << true;

    page = blank;
    page.caption = QStringLiteral(" ");
    QTest::newRow("blank caption") << page << true;

    page = blank;
    page.caption = QStringLiteral("Fikirler");
    QTest::newRow("caption") << page << false;

    page = blank;
    page.titleText = QStringLiteral("Başlık");
    QTest::newRow("visible title text") << page << false;

    // Same title text as the row before, now hidden, so it no longer counts.
    page.titleVisible = false;
    QTest::newRow("hidden title text") << page << true;

    page = blank;
    page.titleText = QStringLiteral(" \t ");
    QTest::newRow("blank title text") << page << true;

    page = blank;
    page.fields << fieldWith(QByteArray()) << fieldWith(kText);
    QTest::newRow("second field with text") << page << false;

    // Unlike a hidden title or description, a hidden field's text still makes the page non-empty.
    page.fields[1].visible = false;
    QTest::newRow("hidden field with text") << page << false;

    page = blank;
    page.fields << fieldWith(kPicture);
    QTest::newRow("field with a picture") << page << false;

    page = blank;
    page.fields << fieldWith(QByteArray());
    page.fields[0].descriptionText = QStringLiteral("Pazartesi");
    QTest::newRow("visible description text") << page << false;

    // Hidden description text no longer counts, so the page becomes empty.
    page.fields[0].descriptionVisible = false;
    QTest::newRow("hidden description text") << page << true;
}

void TestCategoryModel::pageEmptiness()
{
    QFETCH(CategoryPage, page);
    QFETCH(bool, empty);
    QCOMPARE(isPageEmpty(page), empty);
}

void TestCategoryModel::categoryEmptiness_data()
{
    QTest::addColumn<CategoryModel>("category");
    QTest::addColumn<bool>("empty");

    CategoryModel category;
    QTest::newRow("nothing at all") << category << true;

    // Rows build on each other: two blank pages, then a blank name, then a real name.
    category.pages << CategoryPage() << CategoryPage();
    QTest::newRow("blank pages") << category << true;

    category.name = QStringLiteral("  ");
    QTest::newRow("blank name") << category << true;

    category.name = QStringLiteral("Giriş");
    QTest::newRow("a name, blank pages") << category << false;

    category.name.clear();
    // With the name cleared, a caption on the second page alone makes the category non-empty.
    category.pages[1].caption = QStringLiteral("İkinci");
    QTest::newRow("no name, a named page") << category << false;
}

void TestCategoryModel::categoryEmptiness()
{
    QFETCH(CategoryModel, category);
    QFETCH(bool, empty);
    QCOMPARE(isCategoryEmpty(category), empty);
    // An empty category must write exactly the empty file content, and a non-empty one something
    // else.
    QCOMPARE(writeCategoryContent(category) == emptyCategoryFileContent(), empty);
}

void TestCategoryModel::pictureOnlyFieldIsWrittenWithContent()
{
    CategoryModel category;
    category.pages << CategoryPage();
    category.pages[0].fields << fieldWith(kPicture) << fieldWith(kSpaces);

    const QByteArray written = writeCategoryContent(category);
    // The picture field's RTF is written verbatim, while the whitespace-only field's bytes are
    // left out.
    QVERIFY(written.contains(kPicture));
    QVERIFY(!written.contains(kSpaces));
    const CategoryReadResult read = readCategoryContent(written);
    // Read back, status 0 marks a clean read; the first field returns byte for byte and the blank
    // one comes back with no RTF.
    QCOMPARE(read.status, 0);
    QCOMPARE(read.category.pages[0].fields[0].rtf, kPicture);
    QVERIFY(read.category.pages[0].fields[1].rtf.isEmpty());
}

QTEST_GUILESS_MAIN(TestCategoryModel)
#include "tst_categorymodel.moc"
