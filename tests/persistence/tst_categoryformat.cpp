/*
 * QTest cases for the tagged-line category file format. The writer must reproduce a golden fixture
 * byte for byte, writer and reader must round-trip models, and the reader must survive truncated,
 * reordered, randomly mutated and re-encoded files. Anonymous helpers build models (goldenModel,
 * asReadBack), synthesise files (pageBlock, categoryFile, pages) and check invariants after every
 * read: no file line lands in two fields, each synthetic field holds only its own text, and the
 * byte and line readers agree. PlainReader restates the reading rules as a slow whole-list search
 * that overwrites used markers, and wherever the real reader reports no damage its results must
 * equal PlainReader's.
 */
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "storage/CodePage.h"
#include "storage/TaggedFileLoader.h"
#include "storage/TaggedLine.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace fh;

namespace {

// Reads a fixture below FH_TEST_DATA_DIR; a missing file aborts the whole run through qFatal
// rather than failing one test.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(FH_TEST_DATA_DIR "/persistence/format/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// The empty flag follows the rich text, so a field without RTF counts as empty and one with RTF
// does not.
CategoryField field(const QString &description, ColorValue font, ColorValue back,
                    ColorValue background, const QByteArray &rtf = QByteArray())
{
    CategoryField f;
    f.descriptionText = description;
    f.descriptionFontColor = font;
    f.descriptionBackgroundColor = back;
    f.backgroundColor = background;
    f.rtf = rtf;
    f.empty = rtf.isEmpty();
    return f;
}

// The description colours are black on white, the same defaults asReadBack restores for hidden
// descriptions, so such fields compare equal after reading.
CategoryField hiddenDescription(ColorValue background, const QByteArray &rtf = QByteArray())
{
    CategoryField f = field(QString(), kColorBlack, kColorWhite, background, rtf);
    f.descriptionVisible = false;
    return f;
}

// The category of golden.fhc: a visible and a hidden title, a FREEFORM page,
// fixed designs, colours by name and by value, hidden fields to renumber.
CategoryModel goldenModel()
{
    CategoryModel category;
    category.name = QStringLiteral("Günlük");

    CategoryPage shopping;
    shopping.caption = QStringLiteral("Alışveriş");
    shopping.titleText = QStringLiteral("Haftalık liste");
    shopping.titleFontColor = 0x0000FF;
    shopping.titleBackgroundColor = 0xEEFFC0;
    shopping.design = QStringLiteral("TWO_FIELDS_VERTICAL");
    // This text carries an RTF hex escape and CR LF line ends, which must come back byte for byte.
    shopping.fields
        << field(QStringLiteral("Market"), kColorBlack, kColorWhite, 0xF0FBFF,
                 "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Arial;}}\r\n"
                 "\\viewkind4\\uc1\\pard\\f0\\fs20 Elma ve \\'e7ilek\\par\r\n}\r\n")
        << hiddenDescription(kColorWhite);

    CategoryPage freeform;
    freeform.titleVisible = false;
    freeform.design = QStringLiteral("FREEFORM");
    // A quote, a lone '<' and a '<Field>' tag inside the text show that such characters pass
    // through field content untouched; readsTheGoldenFile checks these exact bytes.
    CategoryField left = field(QString(), 0x800000, 0xF0CAA6, 0x123456,
                               "{\\rtf1\\ansi\\deff0\r\n\\pard a \" < b <Field> \\par\r\n}\r\n");
    // FREEFORM rects are kept on reading; asReadBack clears rects only on the other designs.
    left.rect = {0, 0, 5000, 10000};
    CategoryField right = hiddenDescription(kColorWhite);
    right.rect = {5000, 0, 5000, 10000};
    freeform.fields << left << right;

    CategoryPage notes;
    notes.caption = QStringLiteral("Notlar");
    notes.design = QStringLiteral("FOUR_FIELDS_SQUARES");
    CategoryField hiddenOne = field(QStringLiteral("gizli"), kColorBlack, kColorWhite, kColorWhite,
                                    "{\\rtf1 hidden\\par\r\n}\r\n");
    // Invisible fields are not written, so after reading, the visible fields 2 and 4 become fields
    // 1 and 2.
    hiddenOne.visible = false;
    CategoryField hiddenThree = hiddenDescription(kColorWhite);
    hiddenThree.visible = false;
    notes.fields << hiddenOne << field(QStringLiteral("İki"), 0x008000, kColorWhite, kColorWhite)
                 << hiddenThree
                 << hiddenDescription(
                        0xC0DCC0,
                        "{\\rtf1\\ansi\\deff0\r\n\\pard D\\'f6rd\\'fcnc\\'fc\\par\r\n}\r\n");

    category.pages << shopping << freeform << notes;
    return category;
}

// What reading gives back: no name, only the written fields.
CategoryModel asReadBack(CategoryModel category)
{
    // Reading does not return the name, and dropping invisible fields moves later fields up.
    category.name.clear();
    for (CategoryPage &page : category.pages) {
        page.fields.removeIf([](const CategoryField &f) { return !f.visible; });
        for (CategoryField &f : page.fields) {
            if (!f.descriptionVisible) {
                f.descriptionText.clear();
                f.descriptionFontColor = kColorBlack;
                f.descriptionBackgroundColor = kColorWhite;
            }
            // Rects survive only on FREEFORM pages.
            if (!page.isFreeform())
                f.rect = {};
        }
        if (!page.titleVisible) {
            page.titleText.clear();
            page.titleFontColor = kColorBlack;
            page.titleBackgroundColor = kColorWhite;
        }
    }
    return category;
}

// The reading rules as plainly stated: every lookup searches the whole list from
// the top, and a used marker line is overwritten with "XXX". Slow, but the
// reader must give exactly its results.
struct PlainReader
{
    // Decoded file lines; parse and readPage overwrite used marker lines in place, so one
    // PlainReader serves a single parse.
    QStringList lines;

    // Indexes outside the list give a null QString, so offsets past the end fall back to each
    // reader's default.
    QString at(int i) const { return i >= 0 && i < lines.size() ? lines[i] : QString(); }
    // Linear search for a whole line, ignoring ASCII case, from the top of the list; returns the
    // first match or -1.
    int find(const QString &text) const
    {
        for (int i = 0; i < lines.size(); ++i) {
            if (equalsIgnoringAsciiCase(lines[i], text))
                return i;
        }
        return -1;
    }
    ColorValue color(int i, ColorValue fallback) const { return readColorValue(at(i), fallback); }

    // Returns 0 for a read category or for an empty-form marker anywhere, 4 when there is no page
    // 1 marker, and 3 when a page's fields fail. Page j runs from its marker to the page j+1
    // marker or the closing root line, and at most 50 pages are read.
    int parse(CategoryModel &category)
    {
        category.pages.clear();
        if (find(QStringLiteral(
                "<FolioharbourCategoryIsEmpty> = \"TRUE\" </FolioharbourCategoryIsEmpty>")) >= 0)
            return 0;
        // Without a closing root line, the last page runs to the end of the list.
        int end = find(QStringLiteral("</FolioharbourCategory>"));
        if (end < 0)
            end = lines.size();
        const auto pageMarker = [](int j) {
            return QStringLiteral("        <Page id = \"%1\" >").arg(j);
        };
        int next = -1;
        // Each page starts at the next-page marker found in the round before, so only page 1 is
        // searched on its own; a missing j+1 marker ends the loop after page j.
        for (int j = 1; j <= 50; ++j) {
            const int start = j == 1 ? find(pageMarker(1)) : next;
            next = find(pageMarker(j + 1));
            const int pageEnd = next < 0 ? end : next;
            if (start < 0)
                return category.pages.isEmpty() ? 4 : 3;
            CategoryPage page;
            // The page is appended even when its fields fail, so status 3 can come with pages.
            const bool ok = readPage(start, pageEnd, page);
            category.pages << page;
            if (!ok)
                return 3;
            if (next < 0)
                break;
        }
        return 0;
    }

    // Reads at fixed offsets from the page marker: the caption is two lines below and the title
    // flag three below. A visible title adds three lines (text, font colour, background), so the
    // design sits at start+4 or start+7. pageBlock hides the title, so t is 0 and PageDesign is
    // line start+4.
    bool readPage(int start, int pageEnd, CategoryPage &page)
    {
        page.caption = readStringValue(at(start + 2), QStringLiteral("-"));
        page.titleVisible = readBooleanValue(at(start + 3), true);
        const int t = page.titleVisible ? 3 : 0;
        if (page.titleVisible) {
            page.titleText = readStringValue(at(start + 4), QString());
            page.titleFontColor = color(start + 5, kColorBlack);
            page.titleBackgroundColor = color(start + 6, kColorWhite);
        }
        page.design = readStringValue(at(start + t + 4), QStringLiteral("DESIGN_UNDEFINED"));
        // Field ids restart at 1 on each page and are searched from the top of the whole list. A
        // marker at or after pageEnd belongs to a later page and ends this one; a 65th marker
        // inside the page fails it.
        for (int k = 1;; ++k) {
            const int f = find(QStringLiteral("            <Field id = \"%1\" >").arg(k));
            if (f < 0 || f >= pageEnd)
                return true;
            if (k > 64)
                return false;
            // Overwriting the used marker keeps a later page's search for the same id from finding
            // this one again.
            lines[f] = QStringLiteral("XXX");
            CategoryField field;
            // The description flag is three lines below the marker and a visible description adds
            // three lines, so the background is at f+d+5 and FieldIsEmpty at f+d+9. With
            // pageBlock's hidden descriptions, f+5 is FieldBackgroundColor and f+9 is
            // FieldIsEmpty.
            field.descriptionVisible = readBooleanValue(at(f + 3), true);
            const int d = field.descriptionVisible ? 3 : 0;
            if (field.descriptionVisible) {
                field.descriptionText = readStringValue(at(f + 4), QString());
                field.descriptionFontColor = color(f + 5, kColorBlack);
                field.descriptionBackgroundColor = color(f + 6, kColorWhite);
            }
            field.backgroundColor = color(f + d + 5, kColorWhite);
            int e = f + d + 9;
            // On FREEFORM pages the first unused FieldPositon line anywhere in the list holds the
            // rect in its next four lines, and FieldIsEmpty is six lines below it. If there is no
            // such line, the field is stored and the page fails.
            if (page.design == QLatin1String("FREEFORM")) {
                const int g = find(QStringLiteral("                <FieldPositon>"));
                if (g < 0) {
                    page.fields << field;
                    return false;
                }
                lines[g] = QStringLiteral("XXX");
                field.rect = {readIntegerValue(at(g + 1), 0, 0, 10000),
                              readIntegerValue(at(g + 2), 0, 0, 10000),
                              readIntegerValue(at(g + 3), 0, 0, 10000),
                              readIntegerValue(at(g + 4), 0, 0, 10000)};
                e = g + 6;
            }
            // Content is read only when FieldIsEmpty reads false; an unreadable flag falls back to
            // true and leaves the field empty. The text is every line from two below the flag up
            // to the first unused closing content line, joined with CR LF and encoded as
            // Windows-1254.
            if (!readBooleanValue(at(e), true)) {
                const int c = find(QStringLiteral("                </FieldContent>"));
                if (c >= 0) {
                    lines[c] = QStringLiteral("XXX");
                    QString text;
                    for (int i = e + 2; i < c; ++i)
                        text += lines[i] + QStringLiteral("\r\n");
                    field.rtf = encodeWindows1254(text);
                }
            }
            field.empty = field.rtf.isEmpty();
            page.fields << field;
        }
    }
};

// The status and category of one plain read, for comparison with a CategoryReadResult.
struct Outcome
{
    int status = 0;
    CategoryModel category;
};

// A nonzero status from the tagged layer is returned as it stands; only a status 0 file is parsed
// page by page.
Outcome readPlainly(const QByteArray &bytes)
{
    Outcome outcome;
    const TaggedFile file = parseTaggedBytes(bytes, QStringLiteral("FolioharbourCategory"));
    outcome.status = file.status;
    if (file.status == 0) {
        PlainReader reader{file.lines};
        outcome.status = reader.parse(outcome.category);
    }
    return outcome;
}

// Splits after each LF, each CR LF pair and each lone CR, keeping the terminators, so joining the
// pieces gives the bytes back. For example, a CR LF b CR c gives three pieces: a with CR LF, b
// with CR, and c.
QList<QByteArray> splitKeepingEnds(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            lines << bytes.mid(start, i + 1 - start);
            start = i + 1;
        }
    }
    if (start < bytes.size())
        lines << bytes.mid(start);
    return lines;
}

// The text of field k of page id as pageBlock writes it.
QByteArray pageBlockText(int id, int k)
{
    return "{\\rtf1 page " + QByteArray::number(id) + " field " + QByteArray::number(k) +
           "\\par\r\n}\r\n";
}

QByteArray pageBlock(int id, int fields, bool freeform = false)
{
    QByteArray page = "        <Page id = \"" + QByteArray::number(id) +
                      "\" >\r\n            <PageConfiguration>\r\n"
                      "                <PageName>                              = \"P" +
                      QByteArray::number(id) +
                      "\" </PageName>\r\n"
                      "                           <PageDescriptionLineVisible> = \"FALSE\" "
                      "</PageDescriptionLineVisible>\r\n"
                      "                <PageDesign>                            = \"" +
                      (freeform ? "FREEFORM" : "ONE_FIELD") +
                      "\" </PageDesign>\r\n"
                      "            </PageConfiguration>\r\n";
    for (int k = 1; k <= fields; ++k) {
        page += "            <Field id = \"" + QByteArray::number(k) +
                "\" >\r\n                <FieldConfiguration>\r\n"
                "                    <FieldFieldType>                     = \"RICHEDIT\" "
                "</FieldFieldType>\r\n"
                "                    <FieldDecriptionLineVisible>         = \"FALSE\" "
                "</FieldDecriptionLineVisible>\r\n"
                "                    <FieldFontColor>                     = \"ClBlack\" "
                "</FieldFontColor>\r\n"
                "                    <FieldBackgroundColor>               = \"clWhite\" "
                "</FieldBackgroundColor>\r\n"
                "                    <FieldImportance>                    = \"AVERAGE\" "
                "</FieldImportance>\r\n"
                "                    <FieldWordWrap>                      = \"AUTOMATIC\" "
                "</FieldWordWrap>\r\n"
                "                </FieldConfiguration>\r\n";
        if (freeform)
            page += "                <FieldPositon>\r\n                    <Left>   = \"1\" "
                    "</Left>\r\n                    <Top>    = \"2\" </Top>\r\n"
                    "                    <Width>  = \"3\" </Width>\r\n"
                    "                    <Height> = \"4\" </Height>\r\n"
                    "                </FieldPositon>\r\n";
        page += "                <FieldIsEmpty> = \"FALSE\" </FieldIsEmpty>\r\n"
                "                <FieldContent>\r\n" +
                pageBlockText(id, k) +
                "                </FieldContent>\r\n            </Field>\r\n";
    }
    return page + "        </Page>\r";
}

// Wraps page blocks in the XML header, the root lines, an empty marker set to FALSE and the
// CategoryContent element.
QByteArray categoryFile(const QByteArray &pages)
{
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<FolioharbourCategory>\r\n"
           "<FolioharbourCategoryIsEmpty> = \"FALSE\" </FolioharbourCategoryIsEmpty>\r\n"
           "    <CategoryContent>\r\n" +
           pages + "    </CategoryContent>\r\n\r\n</FolioharbourCategory>\r\n";
}

// Pages follow the order of ids, so ids can be skipped or reordered to build damaged files.
QByteArray pages(std::initializer_list<int> ids, int fields = 2)
{
    QByteArray text;
    for (int id : ids)
        text += pageBlock(id, fields);
    return text;
}

// bytes with length bytes from the first occurrence of from on replaced by
// random ones (line breaks among them).
QByteArray overwrittenWithRandomBytes(QByteArray bytes, const QByteArray &from, int length,
                                      quint32 seed)
{
    // Seeded, so each row is reproducible. About one byte in sixteen becomes CR, LF, a quote or a
    // space; every other byte is 1 to 255, never NUL.
    QRandomGenerator random(seed);
    const qsizetype start = bytes.indexOf(from);
    for (qsizetype i = start; i < start + length && i < bytes.size(); ++i) {
        const int r = random.bounded(64);
        bytes[i] = r < 4 ? "\r\n\" <"[r] : char(random.bounded(1, 256));
    }
    return bytes;
}

// No line of the file is in the text of two fields: each line comes back at
// most as often as the file holds it.
bool noLineInTwoFields(const QByteArray &bytes, const CategoryModel &category)
{
    // Lines are compared trimmed, because field text comes back with CR LF ends while the file may
    // use other ends.
    QHash<QByteArray, int> inFile;
    for (const QByteArray &line : splitKeepingEnds(bytes))
        ++inFile[line.trimmed()];
    QHash<QByteArray, int> read;
    for (const CategoryPage &page : category.pages) {
        for (const CategoryField &f : page.fields) {
            for (const QByteArray &line : splitKeepingEnds(f.rtf))
                ++read[line.trimmed()];
        }
    }
    // A line counted more often in the fields than in the file must have been handed to two
    // fields.
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        if (it.value() > inFile.value(it.key())) {
            qWarning("%d times in the fields, %d in the file: %s", it.value(),
                     inFile.value(it.key()), it.key().constData());
            return false;
        }
    }
    return true;
}

// On pages that pageBlock wrote (captions "P" and the page id), every field
// holds its own text or none.
// A text read after damage may be only part of its own, never a part of
// another field's.
bool fieldsHoldTheirOwnText(const CategoryModel &category)
{
    // Only pages captioned P followed by a number are checked, so the golden pages are skipped.
    static const QRegularExpression words(QStringLiteral("page (\\d+) field (\\d+)"));
    for (const CategoryPage &page : category.pages) {
        bool isNumber = false;
        const int id = page.caption.mid(1).toInt(&isNumber);
        if (!page.caption.startsWith(QLatin1Char('P')) || !isNumber)
            continue;
        for (int k = 1; k <= page.fields.size(); ++k) {
            const QByteArray &rtf = page.fields[k - 1].rtf;
            // Empty text or the exact expected text passes. Otherwise every 'page N field K'
            // inside must name this page and this field's position, so part of a field's own text
            // is accepted and a fragment from another field is not.
            if (rtf.isEmpty() || rtf == pageBlockText(id, k))
                continue;
            auto it = words.globalMatch(QString::fromLatin1(rtf));
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                if (match.captured(1).toInt() != id || match.captured(2).toInt() != k)
                    return false;
            }
        }
    }
    return true;
}

// The reader on a file's bytes reads what the reader on its decoded lines reads.
bool readsAlikeFromBytes(const QByteArray &bytes)
{
    // The content reader and the byte reader must agree on status, both flags and the category.
    const CategoryReadResult lines = readCategoryContent(bytes);
    const CategoryReadResult direct = readCategoryBytes(bytes);
    return lines.status == direct.status && lines.emptyForm == direct.emptyForm &&
           lines.damaged == direct.damaged && lines.category == direct.category;
}

} // namespace

// Lets QTest data columns hold CategoryModel values.
Q_DECLARE_METATYPE(fh::CategoryModel)

class TestCategoryFormat : public QObject
{
    Q_OBJECT

private slots:
    void writesTheGoldenFile();
    void readsTheGoldenFile();
    void pageBlockIsThePartOfTheFile();
    void roundTrip_data();
    void roundTrip();
    void emptyForms();
    void blankCategoryIsWrittenOnlyWithAName();
    void damagedFiles_data();
    void damagedFiles();
    void damagedMarkerCostsNoField();
    void damagedTextCostsOnlyItsField();
    void lineEndsDoNotMatter_data();
    void lineEndsDoNotMatter();
    void mutatedFilesNeverShareText();
    void valuesCannotBreakTheLineStructure();
    void richTextAlwaysEndsItsLines();
    void colorsFromText_data();
    void colorsFromText();
    void colorsToText_data();
    void colorsToText();
};

void TestCategoryFormat::writesTheGoldenFile()
{
    // On a mismatch the first differing line is reported before the line counts, which makes a
    // readable failure instead of comparing two whole files.
    const QByteArray written = writeCategoryContent(goldenModel());
    const QByteArray expected = fixture(QStringLiteral("golden.fhc"));
    if (written != expected) {
        const QList<QByteArray> a = splitKeepingEnds(written);
        const QList<QByteArray> b = splitKeepingEnds(expected);
        for (int i = 0; i < qMin(a.size(), b.size()); ++i)
            QCOMPARE(a[i], b[i]);
        QCOMPARE(a.size(), b.size());
    }
}

void TestCategoryFormat::readsTheGoldenFile()
{
    const CategoryReadResult read = readCategoryContent(fixture(QStringLiteral("golden.fhc")));
    QCOMPARE(read.status, 0);
    QVERIFY(!read.emptyForm);
    QVERIFY(!read.damaged);
    QCOMPARE(read.category.pages.size(), 3);
    // Hidden fields 1 and 3 of the last page were not written: 2 and 4 come back as 1 and 2.
    QCOMPARE(read.category.pages[2].fields.size(), 2);
    QCOMPARE(read.category.pages[2].fields[0].descriptionText, QStringLiteral("İki"));
    QCOMPARE(read.category.pages[1].fields[0].rtf,
             QByteArray("{\\rtf1\\ansi\\deff0\r\n\\pard a \" < b <Field> \\par\r\n}\r\n"));
    // Apart from the losses asReadBack applies, the golden model comes back unchanged.
    QCOMPARE(read.category, asReadBack(goldenModel()));
}

void TestCategoryFormat::pageBlockIsThePartOfTheFile()
{
    const CategoryModel category = goldenModel();
    const QByteArray file = fixture(QStringLiteral("golden.fhc"));
    for (int p = 0; p < category.pages.size(); ++p) {
        // writePage output ends with CR LF while the file has a lone CR after the page's closing
        // line, so the final LF is dropped before searching.
        const QByteArray block = encodeFileText(writePage(category.pages[p], p + 1));
        QVERIFY(block.endsWith("        </Page>\r\n"));
        // In the file the block ends with a lone CR.
        QVERIFY2(file.contains(block.chopped(1)), qPrintable(QString::number(p + 1)));
    }
}

void TestCategoryFormat::roundTrip_data()
{
    QTest::addColumn<CategoryModel>("category");

    QTest::newRow("golden") << goldenModel();

    // A named category with one blank page is still written, unlike the nameless case in
    // blankCategoryIsWrittenOnlyWithAName.
    CategoryModel named;
    named.name = QStringLiteral("Boş sayfa");
    named.pages << CategoryPage();
    QTest::newRow("named category with one blank page") << named;

    CategoryModel full;
    // Fifty pages is the most the reader takes. Designs alternate, titles are hidden on every
    // third page and descriptions on even fields, and only the FREEFORM pages keep their rects
    // after reading.
    for (int p = 1; p <= 50; ++p) {
        CategoryPage page;
        page.caption = QString::number(p);
        page.design =
            p % 2 ? QStringLiteral("NINE_FIELDS_THREE_COLUMNS") : QStringLiteral("FREEFORM");
        page.titleVisible = p % 3;
        for (int k = 1; k <= 9; ++k) {
            CategoryField f = field(QString::number(k), ColorValue(p), ColorValue(k), 0x20000000,
                                    "{\\rtf1 " + QByteArray::number(p * k) + "\\par\r\n}\r\n");
            f.descriptionVisible = k % 2;
            f.rect = {k * 100, k * 200, 10000 - k, 500};
            page.fields << f;
        }
        full.pages << page;
    }
    QTest::newRow("50 pages of 9 fields") << full;

    CategoryModel many;
    many.name = QStringLiteral("64");
    CategoryPage page;
    page.design = QStringLiteral("FREEFORM");
    // 64 fields is the limit; the damaged rows show that a 65th field fails the page.
    for (int k = 1; k <= 64; ++k) {
        CategoryField f = hiddenDescription(0xFF000005, "x\r\n");
        f.rect = {k, k, k, k};
        page.fields << f;
    }
    many.pages << page;
    QTest::newRow("64 freeform fields") << many;

    CategoryModel system;
    system.name = QStringLiteral("renkler");
    CategoryPage colors;
    // The title colours are the values of clMenuBar and clNone, and the field uses unusual values;
    // all must come back unchanged.
    colors.titleFontColor = 0xFF00001E;
    colors.titleBackgroundColor = 0x1FFFFFFF;
    colors.fields << field(QStringLiteral("a"), 0xFFFFFFFF, 0x80000000, 0x00000001);
    system.pages << colors;
    QTest::newRow("system and odd colour values") << system;
}

void TestCategoryFormat::roundTrip()
{
    QFETCH(CategoryModel, category);
    // Reading then writing again must reproduce the bytes; the name is copied back because reading
    // does not return it.
    const QByteArray written = writeCategoryContent(category);
    const CategoryReadResult read = readCategoryContent(written);
    QCOMPARE(read.status, 0);
    QVERIFY(!read.damaged);
    QCOMPARE(read.category, asReadBack(category));
    // Written again, the text is the same apart from the name.
    CategoryModel again = read.category;
    again.name = category.name;
    QCOMPARE(writeCategoryContent(again), written);
}

void TestCategoryFormat::emptyForms()
{
    // The exact empty form: emptyCategoryFileContent gives it, newCategoryFileContent adds six
    // lines of a single space, and writing a default model gives it too.
    const QByteArray emptyForm = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                                 "<!-- Folioharbour Category 1.0 - Do not change! -->\r\n"
                                 "<FolioharbourCategory>\r\n"
                                 "<FolioharbourCategoryIsEmpty> = \"TRUE\" "
                                 "</FolioharbourCategoryIsEmpty>\r\n"
                                 "</FolioharbourCategory>\r\n";
    QCOMPARE(emptyCategoryFileContent(), emptyForm);
    QCOMPARE(newCategoryFileContent(), emptyForm + " \r\n \r\n \r\n \r\n \r\n \r\n");
    QCOMPARE(writeCategoryContent(CategoryModel()), emptyForm);

    // All three texts, including a fully lower-cased copy, read as an empty form with no pages, so
    // marker matching ignores case.
    for (const QByteArray &bytes :
         {emptyForm, newCategoryFileContent(), emptyForm.toLower().replace("<?xml", "<?xml")}) {
        const CategoryReadResult read = readCategoryContent(bytes);
        QCOMPARE(read.status, 0);
        QVERIFY(read.emptyForm);
        QVERIFY(read.category.pages.isEmpty());
    }
}

void TestCategoryFormat::blankCategoryIsWrittenOnlyWithAName()
{
    CategoryModel category;
    category.pages << CategoryPage();
    category.pages[0].fields << CategoryField();
    // A nameless category holding only a blank page with a blank field is written as the empty
    // form.
    QCOMPARE(writeCategoryContent(category), emptyCategoryFileContent());

    // With a name, the same category is written out and reads back with its page and its field.
    category.name = QStringLiteral("İş");
    const CategoryReadResult read = readCategoryContent(writeCategoryContent(category));
    QCOMPARE(read.status, 0);
    QVERIFY(!read.emptyForm);
    QCOMPARE(read.category.pages.size(), 1);
    QCOMPARE(read.category.pages[0].fields.size(), 1);
}

void TestCategoryFormat::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<bool>("damaged");

    const QByteArray golden = fixture(QStringLiteral("golden.fhc"));
    // Each row gives the expected status, page count and damaged flag. Truncation or garbage gives
    // status 3, too little text for the tagged layer gives 5, and a file without a page 1 marker
    // gives 4.
    QTest::newRow("truncated in a field") << golden.left(golden.size() / 2) << 3 << 0 << false;
    QTest::newRow("truncated before the first page") << golden.left(600) << 3 << 0 << false;
    QTest::newRow("two lines") << golden.left(80) << 5 << 0 << false;
    QTest::newRow("nothing") << QByteArray() << 5 << 0 << false;
    static const char garbage[] = "\x01\xff<>\"=\r\n\r\r\n{\\rtf1}\n\0\0junk";
    QTest::newRow("garbage") << QByteArray(garbage, sizeof(garbage) - 1) << 3 << 0 << false;
    QTest::newRow("root lines out of order")
        << QByteArray("x\r\n</FolioharbourCategory>\r\n<FolioharbourCategory>\r\n") << 3 << 0
        << false;
    // A NUL inside the text is damage, not its end: the rest is read.
    QTest::newRow("NUL inside the text")
        << QByteArray(golden).replace("    </CategoryContent>", QByteArray("\0", 1)) << 0
        << int(readCategoryContent(golden).category.pages.size()) << true;
    // NULs after the text are not counted as damage.
    QTest::newRow("NULs at the end")
        << golden + QByteArray(40, '\0') << 0
        << int(readCategoryContent(golden).category.pages.size()) << false;
    QTest::newRow("no pages") << categoryFile(QByteArray()) << 4 << 0 << false;
    QTest::newRow("Page id 1 missing") << categoryFile(pages({2, 3})) << 4 << 0 << true;
    // Page markers match in any case, but a leading zero in an id counts as damage.
    QTest::newRow("Page id markers in other case")
        << categoryFile(pages({1, 2}).replace("Page id", "PAGE ID")) << 0 << 2 << false;
    QTest::newRow("Page id with leading zero")
        << categoryFile(pages({1, 2}).replace("\"2\" >", "\"02\" >")) << 0 << 2 << true;
    QTest::newRow("Page id 2 missing") << categoryFile(pages({1, 3})) << 0 << 2 << true;
    // When page 2 comes before page 1, only page 1 is read.
    QTest::newRow("Page id 2 before Page id 1") << categoryFile(pages({2, 1})) << 0 << 1 << true;
    QByteArray text51;
    for (int id = 1; id <= 51; ++id)
        text51 += pageBlock(id, 1);
    // Only 50 pages are read, and the 51st marks the file damaged.
    QTest::newRow("51 pages") << categoryFile(text51) << 0 << 50 << true;
    QTest::newRow("64 fields") << categoryFile(pageBlock(1, 64)) << 0 << 1 << false;
    // A 65th field gives status 3, yet its page is still returned.
    QTest::newRow("65 fields") << categoryFile(pageBlock(1, 65)) << 3 << 1 << true;
    QTest::newRow("65 fields on the second page")
        << categoryFile(pageBlock(1, 1) + pageBlock(2, 65)) << 3 << 2 << true;
    QTest::newRow("first </FieldContent> missing")
        << categoryFile(
               pages({1, 2}).replace("                </FieldContent>\r\n            "
                                     "</Field>\r\n            <Field id = \"2\"",
                                     "            </Field>\r\n            <Field id = \"2\""))
        << 0 << 2 << true;
    QByteArray lastContentEnd = categoryFile(pages({1}));
    // The 33 bytes are the closing content line: 16 spaces, the 15-character tag and CR LF.
    lastContentEnd.remove(lastContentEnd.lastIndexOf("                </FieldContent>"), 33);
    QTest::newRow("last </FieldContent> missing") << lastContentEnd << 0 << 1 << true;
    QTest::newRow("</FieldContent> lines all missing")
        << categoryFile(pages({1, 2}).replace("                </FieldContent>\r\n", "")) << 0 << 2
        << true;
    QTest::newRow("FieldPositon missing on a FREEFORM page")
        << categoryFile(pageBlock(1, 2, true).replace("                <FieldPositon>\r\n", ""))
        << 0 << 1 << true;
    QTest::newRow("FieldPositon missing on the second field only")
        << categoryFile(
               pageBlock(1, 2, true)
                   .replace(
                       "</FieldConfiguration>\r\n                <FieldPositon>\r\n"
                       "                    <Left>   = \"1\" </Left>\r\n"
                       "                    <Top>    = \"2\" </Top>\r\n"
                       "                    <Width>  = \"3\" </Width>\r\n"
                       "                    <Height> = \"4\" </Height>\r\n"
                       "                </FieldPositon>\r\n                <FieldIsEmpty> = "
                       "\"FALSE\" </FieldIsEmpty>\r\n                <FieldContent>\r\n{\\rtf1 "
                       "page 1 field 2",
                       "</FieldConfiguration>\r\n                <FieldIsEmpty> = \"FALSE\" "
                       "</FieldIsEmpty>\r\n                <FieldContent>\r\n{\\rtf1 page 1 "
                       "field 2"))
        << 0 << 1 << true;
    QTest::newRow("field ids with a gap")
        << categoryFile(pageBlock(1, 3).replace("<Field id = \"2\" >", "<Field id = \"7\" >")) << 0
        << 1 << true;
    // An indented closing root line is still found.
    QTest::newRow("closing root line indented")
        << QByteArray(categoryFile(pages({1})))
               .replace("\r\n</FolioharbourCategory>", "\r\n  </FolioharbourCategory>")
        << 0 << 1 << false;
    // With the title lines unreadable, no page configuration ends where it must.
    QTest::newRow("values unreadable everywhere")
        << categoryFile(pages({1, 2}).replace("\" </", "\" -/")) << 4 << 0 << true;
    // An empty-form marker after real pages gives status 0, no pages and the damaged flag.
    QTest::newRow("empty marker after pages")
        << categoryFile(pages({1}) + "<FOLIOHARBOURCATEGORYISEMPTY> = \"TRUE\" "
                                     "</FOLIOHARBOURCATEGORYISEMPTY>\r\n")
        << 0 << 0 << true;

    // One damaged line in a category of three pages of three fields: every
    // page is read, and every field that the line does not belong to.
    const QByteArray three = categoryFile(pages({1, 2, 3}, 3));
    // Only the first occurrence is replaced, so exactly one line of the three-page file changes.
    const auto once = [&three](const QByteArray &from, const QByteArray &to) {
        QByteArray bytes = three;
        const qsizetype at = bytes.indexOf(from);
        return bytes.replace(at, from.size(), to);
    };
    QTest::newRow("Field id 2 of page 1 ends in X")
        << once("<Field id = \"2\" >", "<Field id = \"2\" X") << 0 << 3 << true;
    QTest::newRow("Page id 2 ends in X")
        << once("<Page id = \"2\" >", "<Page id = \"2\" X") << 0 << 3 << true;
    QTest::newRow("<FieldContent> of page 1 field 2 damaged")
        << QByteArray(three).replace(three.indexOf("<FieldContent>", three.indexOf("field 1\\par")),
                                     14, "<FieldKontent>")
        << 0 << 3 << true;
    QTest::newRow("FieldIsEmpty value damaged")
        << once("\"FALSE\" </FieldIsEmpty>", "\"FALS\" </FieldIsEmpty>") << 0 << 3 << true;
    QTest::newRow("description visibility damaged")
        << once("\"FALSE\" </FieldDecriptionLineVisible>",
                "\"F4LSE\" </FieldDecriptionLineVisible>")
        << 0 << 3 << true;
    QTest::newRow("field block runs into the next one")
        << once("                </FieldContent>\r\n            </Field>\r\n", "") << 0 << 3
        << true;
    QTest::newRow("blank line between two fields")
        << once("            </Field>\r\n", "            </Field>\r\n\r\n") << 0 << 3 << true;
    // Drops page 1's closing line together with its lone CR.
    QTest::newRow("</Page> missing") << once("        </Page>\r", "") << 0 << 3 << true;
    const QByteArray freeform = categoryFile(pageBlock(1, 3, true) + pageBlock(2, 2, true));
    QTest::newRow("FieldPositon of page 1 field 2 damaged")
        << QByteArray(freeform).replace(
               freeform.indexOf("<FieldPositon>", freeform.indexOf("page 1 field 1\\par")), 14,
               "<FieldPosition>")
        << 0 << 2 << true;
    // Overwrites 400 bytes, starting inside the first field's text, once for each of four seeds.
    for (const quint32 seed : {1u, 2u, 3u, 4u}) {
        QTest::addRow("random bytes past the end of a field's text, %u", seed)
            << overwrittenWithRandomBytes(three, "page 1 field 1\\par", 400, seed) << 0 << 3
            << true;
    }
}

void TestCategoryFormat::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(int, pageCount);
    QFETCH(bool, damaged);

    const CategoryReadResult read = readCategoryContent(bytes);
    QCOMPARE(read.status, status);
    QCOMPARE(read.category.pages.size(), pageCount);
    QCOMPARE(read.damaged, damaged);
    // The invariants hold for every row. The exact match with PlainReader is required only where
    // no damage is reported, because for damaged files the two may differ, as
    // damagedMarkerCostsNoField shows.
    QVERIFY(noLineInTwoFields(bytes, read.category));
    QVERIFY(fieldsHoldTheirOwnText(read.category));
    QVERIFY(readsAlikeFromBytes(bytes));
    const Outcome plain = readPlainly(bytes);
    if (!damaged) {
        QCOMPARE(read.status, plain.status);
        QCOMPARE(read.category, plain.category);
    }
}

// One damaged marker line costs no field: the block behind it is read, and
// the fields of its page keep their places.
void TestCategoryFormat::damagedMarkerCostsNoField()
{
    QByteArray bytes = categoryFile(pages({1, 2, 3}, 3));
    // 17 bytes is the length of the field 2 marker, so only its closing bracket becomes X and page
    // 1 loses that marker.
    bytes.replace(bytes.indexOf("<Field id = \"2\" >"), 17, "<Field id = \"2\" X");
    const CategoryReadResult read = readCategoryContent(bytes);
    QVERIFY(read.damaged);
    const QList<CategoryPage> &pages = read.category.pages;
    QCOMPARE(pages.size(), 3);
    for (int p = 1; p <= 3; ++p) {
        QCOMPARE(pages[p - 1].fields.size(), 3);
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(pages[p - 1].fields[k - 1].rtf, pageBlockText(p, k));
    }
    // Read the way the format's searches go, page 1's third field ends up on page 2.
    const Outcome plain = readPlainly(bytes);
    QVERIFY(!fieldsHoldTheirOwnText(plain.category));
}

// A field whose text cannot be read keeps its place empty; one whose text
// lost its end keeps what stands before the next block.
void TestCategoryFormat::damagedTextCostsOnlyItsField()
{
    const QByteArray three = categoryFile(pages({1, 2, 3}, 3));
    QByteArray unreadable = three;
    // The first content tag after field 1's text belongs to field 2; renaming it makes that
    // field's text unreadable.
    unreadable.replace(unreadable.indexOf("<FieldContent>", unreadable.indexOf("page 1 field 1")),
                       14, "<FieldKontent>");
    const CategoryReadResult first = readCategoryContent(unreadable);
    QVERIFY(first.damaged);
    QCOMPARE(first.category.pages.value(0).fields.size(), 3);
    QVERIFY(first.category.pages[0].fields[1].rtf.isEmpty());
    QCOMPARE(first.category.pages[0].fields[2].rtf, pageBlockText(1, 3));

    QByteArray endLost = three;
    // Removes the 33-byte closing content line of page 2 field 2, so that field's text runs on
    // toward the next field's block.
    const qsizetype end =
        endLost.indexOf("                </FieldContent>", endLost.indexOf("page 2 field 2"));
    endLost.remove(end, 33);
    const CategoryReadResult second = readCategoryContent(endLost);
    QVERIFY(second.damaged);
    QCOMPARE(second.category.pages.value(1).fields.size(), 3);
    QCOMPARE(second.category.pages[1].fields[1].rtf, pageBlockText(2, 2));
    QCOMPARE(second.category.pages[1].fields[2].rtf, pageBlockText(2, 3));
}

void TestCategoryFormat::lineEndsDoNotMatter_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray golden = fixture(QStringLiteral("golden.fhc"));
    // Each CR LF pair becomes a lone CR.
    QTest::newRow("CR only") << QByteArray(golden).replace("\r\n", "\r");
    // Each CR LF pair becomes LF, and then any remaining lone CR does too.
    QTest::newRow("LF only") << QByteArray(golden).replace("\r\n", "\n").replace('\r', '\n');
    QByteArray mixed;
    int n = 0;
    // Each line loses its end and gets CR LF, LF and CR in turn.
    for (const QByteArray &line : splitKeepingEnds(golden)) {
        const QByteArray text = line.endsWith("\r\n") ? line.chopped(2) : line.chopped(1);
        const char *ends[] = {"\r\n", "\n", "\r"};
        mixed += text + ends[n++ % 3];
    }
    QTest::newRow("mixed") << mixed;
    // The golden bytes are decoded as Windows-1254 and encoded again as UTF-8 behind its
    // byte-order mark.
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + decodeWindows1254(golden).toUtf8();
    const QString text = decodeWindows1254(golden);
    QTest::newRow("UTF-16 LE with byte-order mark")
        << QByteArray("\xFF\xFE") +
               QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    QTest::newRow("NUL after the root closes") << golden + QByteArray("\0\r\n<Page id", 13);
}

void TestCategoryFormat::lineEndsDoNotMatter()
{
    QFETCH(QByteArray, bytes);
    const CategoryReadResult read = readCategoryContent(bytes);
    QCOMPARE(read.status, 0);
    QVERIFY(!read.damaged);
    // The rich text comes back with CR LF line ends whatever the file had.
    QCOMPARE(read.category, asReadBack(goldenModel()));
    QVERIFY(readsAlikeFromBytes(bytes));
}

// Field ids restart on every page and a damaged file can hold markers twice or
// out of place. Whatever the order, no line of the file ends up in two fields;
// and a file the reader finds without damage reads as a search from the top
// with used lines overwritten would read it.
void TestCategoryFormat::mutatedFilesNeverShareText()
{
    const QList<QByteArray> sources = {
        fixture(QStringLiteral("golden.fhc")),
        categoryFile(pageBlock(1, 3, true) + pageBlock(2, 2) + pageBlock(3, 4, true))};
    // A fixed seed gives the same 600 mutants on every run.
    QRandomGenerator random(20261212);
    int sound = 0;
    int damaged = 0;
    for (const QByteArray &source : sources) {
        const QList<QByteArray> lines = splitKeepingEnds(source);
        for (int round = 0; round < 300; ++round) {
            QList<QByteArray> mutant = lines;
            // Each mutant gets one to four edits, each of which duplicates a line elsewhere,
            // removes a line or swaps two lines.
            const int edits = 1 + random.bounded(4);
            for (int e = 0; e < edits; ++e) {
                const int from = random.bounded(int(mutant.size()));
                const int to = random.bounded(int(mutant.size()));
                switch (random.bounded(3)) {
                case 0: // a marker or any other line twice
                    mutant.insert(to, mutant[from]);
                    break;
                case 1:
                    mutant.removeAt(from);
                    break;
                default:
                    mutant.swapItemsAt(from, to);
                    break;
                }
            }
            const QByteArray bytes = mutant.join();
            const CategoryReadResult read = readCategoryContent(bytes);
            QVERIFY(noLineInTwoFields(bytes, read.category));
            QVERIFY(readsAlikeFromBytes(bytes));
            // What was read is written without damage, whatever the file held.
            if (read.status == 0 && !read.emptyForm) {
                CategoryModel category = read.category;
                category.name = QStringLiteral("n");
                const CategoryReadResult again =
                    readCategoryContent(writeCategoryContent(category));
                QVERIFY(!again.damaged);
                QCOMPARE(again.category.pages.size(), read.category.pages.size());
            }
            if (read.damaged) {
                ++damaged;
                continue;
            }
            const Outcome plain = readPlainly(bytes);
            QCOMPARE(read.status, plain.status);
            QCOMPARE(read.category, plain.category);
            ++sound;
        }
    }
    // 300 rounds for each of the two sources; both outcomes must occur, so the seed has to produce
    // sound and damaged mutants.
    QCOMPARE(sound + damaged, 600);
    QVERIFY(sound > 0 && damaged > 0);
}

void TestCategoryFormat::valuesCannotBreakTheLineStructure()
{
    CategoryModel category;
    // Line breaks and NUL inside values must not break the file's lines: each comes back as a
    // single space, and a page marker inside the caption stays plain text.
    category.name = QStringLiteral("a\r\nb");
    CategoryPage page;
    page.caption = QStringLiteral("x\n        <Page id = \"2\" >");
    page.titleText = QStringLiteral("cut") + QChar(0) + QStringLiteral("here");
    page.fields << field(QStringLiteral("d\re"), kColorBlack, kColorWhite, kColorWhite);
    category.pages << page;

    const CategoryReadResult read = readCategoryContent(writeCategoryContent(category));
    QCOMPARE(read.status, 0);
    QCOMPARE(read.category.pages.size(), 1);
    const CategoryPage &back = read.category.pages[0];
    QCOMPARE(back.caption, QStringLiteral("x         <Page id = \"2\" >"));
    QCOMPARE(back.titleText, QStringLiteral("cut here"));
    QCOMPARE(back.fields.size(), 1);
    QCOMPARE(back.fields[0].descriptionText, QStringLiteral("d e"));
}

void TestCategoryFormat::richTextAlwaysEndsItsLines()
{
    CategoryModel category;
    category.name = QStringLiteral("n");
    CategoryPage page;
    page.fields << field(QString(), kColorBlack, kColorWhite, kColorWhite, "{\\rtf1 a}")
                << field(QString(), kColorBlack, kColorWhite, kColorWhite,
                         QByteArray("{\\rtf1 b}\r\n\0", 12))
                << field(QString(), kColorBlack, kColorWhite, kColorWhite,
                         QByteArray("{\\rtf1 c}\n"));
    category.pages << page;

    // Text without a final line end gets CR LF, a trailing NUL is dropped, and a bare LF becomes
    // CR LF.
    const QByteArray written = writeCategoryContent(category);
    QVERIFY(!written.contains('\0'));
    const CategoryReadResult read = readCategoryContent(written);
    QCOMPARE(read.status, 0);
    const QList<CategoryField> &fields = read.category.pages[0].fields;
    QCOMPARE(fields.size(), 3);
    QCOMPARE(fields[0].rtf, QByteArray("{\\rtf1 a}\r\n"));
    QCOMPARE(fields[1].rtf, QByteArray("{\\rtf1 b}\r\n"));
    QCOMPARE(fields[2].rtf, QByteArray("{\\rtf1 c}\r\n"));
}

void TestCategoryFormat::colorsFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<uint>("value");

    // Names match in any case, and $ starts a hex value of at most eight digits. Decimals are read
    // as signed 32-bit values, so -16777211 gives 0xFF000005 while 4294967295 is rejected.
    QTest::newRow("name") << "clRed" << true << 0x0000FFu;
    QTest::newRow("name, capital C") << "ClBlack" << true << 0x000000u;
    QTest::newRow("name, any case") << "CLMONEYGREEN" << true << 0xC0DCC0u;
    QTest::newRow("system colour") << "clBtnFace" << true << 0xFF00000Fu;
    QTest::newRow("3D name") << "cl3ddkshadow" << true << 0xFF000015u;
    QTest::newRow("clNone") << "clNone" << true << 0x1FFFFFFFu;
    QTest::newRow("hex") << "$00EEFFC0" << true << 0xEEFFC0u;
    QTest::newRow("short hex, lower case") << "$ff" << true << 0xFFu;
    QTest::newRow("decimal") << "16777215" << true << 0xFFFFFFu;
    QTest::newRow("negative decimal") << "-16777211" << true << 0xFF000005u;
    QTest::newRow("unknown name") << "clMauve" << false << 0u;
    QTest::newRow("name with space") << "clRed " << false << 0u;
    QTest::newRow("hex too long") << "$100000000" << false << 0u;
    QTest::newRow("bare dollar") << "$" << false << 0u;
    QTest::newRow("decimal overflow") << "4294967295" << false << 0u;
    QTest::newRow("empty") << "" << false << 0u;
}

void TestCategoryFormat::colorsFromText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(uint, value);
    const std::optional<ColorValue> color = colorFromString(text);
    QCOMPARE(color.has_value(), valid);
    if (valid)
        QCOMPARE(*color, value);
    // Inside a tagged line, invalid colour text yields the fallback 0x123.
    const QString line = QStringLiteral("    <x> = \"") + text + QStringLiteral("\" </x>");
    QCOMPARE(readColorValue(line, 0x123), valid ? value : 0x123u);
}

void TestCategoryFormat::colorsToText_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<QString>("text");
    // A value with a name is written as that name; every other value, including an unused system
    // index, is written as $ with eight upper-case hex digits.
    QTest::newRow("black") << 0x000000u << "clBlack";
    QTest::newRow("sky blue") << 0xF0CAA6u << "clSkyBlue";
    QTest::newRow("default") << 0x20000000u << "clDefault";
    QTest::newRow("menu bar") << 0xFF00001Eu << "clMenuBar";
    QTest::newRow("no name") << 0x00123456u << "$00123456";
    QTest::newRow("unused system index") << 0xFF000019u << "$FF000019";
    QTest::newRow("all bits") << 0xFFFFFFFFu << "$FFFFFFFF";
}

void TestCategoryFormat::colorsToText()
{
    QFETCH(uint, value);
    QFETCH(QString, text);
    // Each text must also read back as the value it came from.
    QCOMPARE(colorToString(value), text);
    QCOMPARE(colorFromString(text), std::optional<ColorValue>(value));
}

QTEST_GUILESS_MAIN(TestCategoryFormat)
#include "tst_categoryformat.moc"
