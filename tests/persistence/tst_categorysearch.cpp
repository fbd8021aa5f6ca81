/*
 * Checks the category text search three ways: the case-folded matcher on plain strings, the
 * piecewise search over a field's RTF, and the prefilter that answers from a category file's raw
 * bytes. Each path is compared with a reference: referenceCategoryContainsText for a full load,
 * and containsFoldedNeedle over converted plain text. The prefilter may never answer "no" where
 * the reference finds the text, and on intact input it must agree exactly. Seeded generators build
 * the random categories, so every run is the same. A fuzz corpus and hand-damaged files cover
 * broken input, where "maybe" is allowed.
 */
#include "common/SearchReference.h"
#include "common/SearchRules.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/search/CategoryPrefilter.h"
#include "persistence/search/CategorySearch.h"
#include "persistence/search/FieldTextSearch.h"
#include "persistence/search/TextMatch.h"
#include "rtf/RtfPlainText.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"
#include "storage/CodePage.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace fh;

namespace {

// Word pool for the generators and the needles. It mixes dotted and dotless I, a sharp s, the RTF
// specials brace and backslash, a tab and a sign outside Latin-1, so random text tests case
// folding and RTF escaping together.
const QStringList kWords = {
    QStringLiteral("abc"),    QStringLiteral("İSTANBUL"),  QStringLiteral("ılık"),
    QStringLiteral("Straße"), QStringLiteral("şeker"),     QStringLiteral("ÇAĞ"),
    QStringLiteral("note"),   QStringLiteral("Iğdır"),     QStringLiteral("x{y}z\\w"),
    QStringLiteral("Gün"),    QStringLiteral("tab\tstop"), QStringLiteral("€uro"),
};

// Builds a document of zero to seven words from kWords, because bounded(0, 8) never returns 8, so
// empty fields occur. Each word gets random bold and italic. Words are separated by a space, or by
// a paragraph break one time in four. The document is returned as RTF through writeRtf.
QByteArray richText(QRandomGenerator &random)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    const int words = random.bounded(0, 8);
    for (int w = 0; w < words; ++w) {
        QTextCharFormat format;
        format.setFontWeight(random.bounded(2) ? QFont::Bold : QFont::Normal);
        format.setFontItalic(random.bounded(3) == 0);
        cursor.insertText(kWords[random.bounded(int(kWords.size()))], format);
        cursor.insertText(random.bounded(4) == 0 ? QStringLiteral("\n") : QStringLiteral(" "));
    }
    return writeRtf(&document);
}

// Gives the same category for the same seed, so a failing seed in a message can be rerun. It has
// one to five pages, each with four fields of random rich text.
CategoryModel generatedCategory(quint32 seed)
{
    QRandomGenerator random(seed);
    CategoryModel category;
    const int pages = random.bounded(1, 6);
    for (int p = 0; p < pages; ++p) {
        CategoryPage page;
        // The caption is "-" two times in three, otherwise one of the first four words of kWords.
        page.caption = random.bounded(3) ? QStringLiteral("-") : kWords[random.bounded(4)];
        page.titleVisible = random.bounded(2);
        page.titleText = kWords[random.bounded(int(kWords.size()))];
        page.design = QStringLiteral("FOUR_FIELDS_SQUARES");
        for (int f = 0; f < 4; ++f) {
            CategoryField field;
            field.descriptionVisible = random.bounded(2);
            // The description is empty half the time, otherwise one of the first six words.
            field.descriptionText = random.bounded(2) ? kWords[random.bounded(6)] : QString();
            field.setRtf(richText(random));
            page.fields.append(field);
        }
        category.pages.append(page);
    }
    return category;
}

// A category with text in every kind of element: a page name, a visible and
// a hidden title line, visible and hidden description lines, and fields in
// Windows-1254 escapes, \u escapes, with a picture and with hidden text.
CategoryModel variedCategory()
{
    CategoryModel category;
    CategoryPage first;
    first.caption = QStringLiteral("Sayfa");
    first.titleText = QStringLiteral("Başlık");
    first.design = QStringLiteral("FOUR_FIELDS_SQUARES");
    CategoryField codePage;
    codePage.descriptionText = QStringLiteral("Açıklama");
    // The field declares code page 1254 in both the header and the font, and its letters are hex
    // escapes. A search must decode them through that code page to match the texts that
    // prefilterOnFileVariants expects here.
    codePage.setRtf(QByteArrayLiteral(
        "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Arial;}}\r\n"
        "\\pard\\f0 \\'dcz\\'fcm ba\\'f0\\'fd\\par\r\n}\r\n"));
    CategoryField unicode;
    unicode.setRtf(QByteArrayLiteral(
        "{\\rtf1\\ansi\\uc1 \\u304?STANBUL g\\u252?l \\u-10179?\\u-8704? son\\par\r\n}\r\n"));
    CategoryField picture;
    // The picture group's hex data is not text, and "sonra" after it must still be found.
    picture.setRtf(QByteArrayLiteral("{\\rtf1\\ansi resim {\\pict\\pngblip\\picw1\\pich1\\r\n"
                                     "89504e470d0a1a0a}sonra\\par\r\n}\r\n"));
    CategoryField hidden;
    // {\v ...} is hidden text. prefilterOnFileVariants expects "gizlimetin" to be absent, and
    // "görün  bitti" with two spaces to be found, because the spaces on both sides of the group
    // stay.
    hidden.setRtf(
        QByteArrayLiteral("{\\rtf1\\ansi g\\'f6r\\'fcn {\\v gizlimetin} bitti\\par\r\n}\r\n"));
    first.fields << codePage << unicode << picture << hidden;
    CategoryPage second;
    second.caption = QStringLiteral("İkinci");
    // The hidden title and, below it, the hidden description must not be found, although their
    // text is stored in the file.
    second.titleVisible = false;
    second.titleText = QStringLiteral("Gizli başlık");
    second.design = QStringLiteral("ONE_FIELD");
    CategoryField quiet;
    quiet.descriptionVisible = false;
    quiet.descriptionText = QStringLiteral("Gizli açıklama");
    quiet.setRtf(QByteArrayLiteral("{\\rtf1\\ansi\\pard son sayfa\\par\r\n}\r\n"));
    second.fields << quiet;
    category.pages << first << second;
    return category;
}

// RTF whose plain text is text: every unit beyond ASCII as a \\u escape.
QByteArray rtfOf(const QString &text)
{
    QByteArray rtf = "{\\rtf1\\ansi\\uc0 ";
    for (const QChar c : text) {
        if (c == u'\n')
            rtf += "\\par ";
        else if (c.unicode() < 0x80 && c != u'\\' && c != u'{' && c != u'}')
            rtf += char(c.unicode());
        else
            rtf += "\\u" + QByteArray::number(short(c.unicode())) + ' ';
    }
    return rtf + '}';
}

// kWords plus variants that only match through folding (istanbul, ILIK, STRASSE, ŞEKER). It also
// adds a needle over two words, one over a line break, an absent word, a needle ending in a brace,
// and a mixed-case İğdır.
QStringList needles()
{
    QStringList result = kWords;
    result << QStringLiteral("istanbul") << QStringLiteral("ILIK") << QStringLiteral("STRASSE")
           << QStringLiteral("ŞEKER") << QStringLiteral("abc note") << QStringLiteral("bc\nno")
           << QStringLiteral("absent") << QStringLiteral("x{y") << QStringLiteral("İğdır");
    return result;
}

} // namespace

class TestCategorySearch : public QObject
{
    Q_OBJECT

private slots:
    void searchRule_data();
    void searchRule();
    void fieldMatching_data();
    void fieldMatching();
    void foldedMatchMapsBack();
    void prefilterAgreesWithFullLoad();
    void prefilterNeverMissesOnTheFuzzCorpus();
    void prefilterFileStates_data();
    void prefilterFileStates();
    void prefilterOnFileVariants_data();
    void prefilterOnFileVariants();
    void fieldSearchInRtf_data();
    void fieldSearchInRtf();
    void fieldSearchAcrossPieces_data();
    void fieldSearchAcrossPieces();
    void prefilterAheadAnswersAsEachFile_data();
    void prefilterAheadAnswersAsEachFile();
    void hitsInSearchOrder();
};

// Rows come from the shared table, with columns written, searched and found.
void TestCategorySearch::searchRule_data()
{
    test::addSearchRuleRows();
}

// One rule for every element: lines and names, the plain text of a field,
// and a field's RTF read piece by piece.
void TestCategorySearch::searchRule()
{
    QFETCH(QString, written);
    QFETCH(QString, searched);
    QFETCH(bool, found);
    // The padding keeps any match away from both ends of the line, so offsets must map back
    // correctly in the middle of a string.
    const QString line = QStringLiteral("x ") + written + QStringLiteral(" y");
    QCOMPARE(SearchText(searched).inLine(line), found);
    QCOMPARE(SearchText(searched).inFieldText(line), found);
    // FieldTextSearch takes a needle already folded by foldTextCase, while SearchText and
    // findTextFolded take the raw text. This holds for every call in this file.
    QCOMPARE(FieldTextSearch(foldTextCase(searched)).inRtf(rtfOf(line)), found);
    const TextMatch match = findTextFolded(line, searched);
    QCOMPARE(match.found(), found);
    // start and length index the unfolded line, so a hit must cover exactly the written text. For
    // example, "STRASSE" must cover "Straße" and not one character more.
    if (found)
        QCOMPARE(line.mid(match.start, match.length), written);
}

void TestCategorySearch::fieldMatching_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("dotted capital") << "İSTANBUL"
                                    << "istanbul" << true;
    QTest::newRow("dotless capital") << "ILIK"
                                     << "ılık" << true;
    QTest::newRow("sharp s") << "Straße"
                             << "STRASSE" << true;
    // The capital sharp s must fold as the small ß does.
    QTest::newRow("capital sharp s") << "STRAẞE"
                                     << "straße" << true;
    QTest::newRow("turkish letters") << "ŞEKER ÇAĞ Gün"
                                     << "şeker çağ gÜN" << true;
    // The capital Σ and the final-form ς at the end of the needle must fold alike.
    QTest::newRow("final sigma") << "ΟΔΟΣ"
                                 << "οδος" << true;
    QTest::newRow("across lines") << "ab\ncd"
                                  << "B\nC" << true;
    // The needle starts with a character outside the BMP, which is two UTF-16 units. Folding must
    // keep the pair whole for the match to start inside the field.
    QTest::newRow("outside the bmp") << "a\U0001D400b"
                                     << "\U0001D400B" << true;
    QTest::newRow("absent") << "abc"
                            << "abd" << false;
    // Long runs of ASCII are folded in blocks; letters beyond ASCII among them.
    QTest::newRow("ascii run, dotless I in a block") << "0123456789 XYZ ILIK ABCDEFGH"
                                                     << "xyz ılık abcdefgh" << true;
    // Together with the row above, ILIK matches both "ılık" and "ilik", so I, i and ı are one
    // letter to this search.
    QTest::newRow("ascii run, I is i") << "0123456789 XYZ ILIK ABCDEFGH"
                                       << "xyz ilik" << true;
    // İ and ß sit inside long ASCII runs, so the block-wise fold must step out for them. ß must
    // match "ss", and İ must match "i".
    QTest::newRow("letters beyond ASCII between runs") << "abcdefghİJKLMNOPQRSTUVWXYZß[@`{"
                                                       << "ijklmnopqrstuvwxyzss[@`{" << true;
    // @ and [ lie just outside A–Z, and ` and { lie just outside a–z, each 32 apart. These two
    // rows expect them to match only themselves.
    QTest::newRow("signs next to the letters") << "@[`{@[`{ABCDEFGH"
                                               << "@[`{@[`{abcdefgh" << true;
    QTest::newRow("signs are not letters") << "@@@@@@@@[[[[[[[["
                                           << "````{{{{" << false;
}

void TestCategorySearch::fieldMatching()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, found);
    QCOMPARE(findTextFolded(field, text).found(), found);
    QCOMPARE(SearchText(text).inFieldText(field), found);
    QCOMPARE(FieldTextSearch(foldTextCase(text)).inRtf(rtfOf(field)), found);
}

void TestCategorySearch::foldedMatchMapsBack()
{
    const QString field = QStringLiteral("aß İSTANBUL ılık ılık");
    TextMatch match = findTextFolded(field, QStringLiteral("SS"));
    // ß folds to "ss", yet the hit maps back to the one character ß at index 1 with length 1.
    QCOMPARE(match.start, 1);
    QCOMPARE(match.length, 1);
    match = findTextFolded(field, QStringLiteral("istanbul"));
    QCOMPARE(field.mid(match.start, match.length), QStringLiteral("İSTANBUL"));
    // Continuing behind a match finds the next one.
    match = findTextFolded(field, QStringLiteral("ILIK"));
    // In "aß İSTANBUL ılık ılık" the first ılık starts at 12. Resuming at 12 + 4 = 16 finds the
    // second one at 17, and from 18 only "lık" is left.
    QCOMPARE(match.start, 12);
    match = findTextFolded(field, QStringLiteral("ILIK"), match.start + match.length);
    QCOMPARE(match.start, 17);
    QVERIFY(!findTextFolded(field, QStringLiteral("ILIK"), 18).found());
}

void TestCategorySearch::prefilterAgreesWithFullLoad()
{
    int found = 0;
    int compared = 0;
    // Sixty seeds times every needle. Every seventh seed also has a category name, so the name is
    // searched too.
    for (quint32 seed = 1; seed <= 60; ++seed) {
        const QByteArray content = writeCategoryContent(generatedCategory(seed));
        const QString name = seed % 7 == 0 ? QStringLiteral("Notes ABC") : QString();
        for (const QString &text : needles()) {
            const bool reference = referenceCategoryContainsText(content, name, text);
            const bool prefilter = categoryContentContainsText(content, name, SearchText(text));
            // Never "no" where the text is: a missed hit would be a fault.
            if (reference)
                QVERIFY2(prefilter,
                         qPrintable(QStringLiteral("seed %1, text %2").arg(seed).arg(text)));
            // And no "yes" without reason, or the prefilter would be no filter.
            QCOMPARE(prefilter, reference);
            found += reference ? 1 : 0;
            ++compared;
        }
    }
    // The sample must contain both hits and misses, or an answer that is always yes or always no
    // would pass.
    QVERIFY(found > 0);
    QVERIFY(found < compared);
}

// Inputs the prefilter fuzzer found: damaged files, odd RTF and odd texts.
// Each entry is "<size>\n" and then the text searched for, a line end and a
// category file. Beside the entry's own text, pieces of each field's text as
// a full load shows it are searched for: those must always be found.
void TestCategorySearch::prefilterNeverMissesOnTheFuzzCorpus()
{
    // FH_TEST_DATA_DIR comes from the build. The corpus is the byte format described above.
    QFile corpus(QStringLiteral(FH_TEST_DATA_DIR "/persistence/search-corpus.bin"));
    QVERIFY(corpus.open(QIODevice::ReadOnly));
    const QByteArray all = corpus.readAll();
    const QString name = QStringLiteral("Kategori");
    int entries = 0;
    int present = 0;
    // Example: an entry "12\n" followed by 12 bytes ends there, and the next entry starts at
    // sizeEnd + 1 + 12.
    for (qsizetype at = 0; at < all.size(); ++entries) {
        const qsizetype sizeEnd = all.indexOf('\n', at);
        // Fails on an empty size line, and on a missing newline, where indexOf gives -1.
        QVERIFY(sizeEnd > at);
        const qsizetype size = all.mid(at, sizeEnd - at).toLongLong();
        const QByteArray entry = all.mid(sizeEnd + 1, size);
        // A cut-off last entry fails here instead of being read in part.
        QCOMPARE(entry.size(), size);
        at = sizeEnd + 1 + size;
        const qsizetype textEnd = entry.indexOf('\n');
        const QByteArray content = entry.mid(textEnd + 1);
        QStringList texts{QString::fromUtf8(entry.left(textEnd)).trimmed()};
        for (const CategoryPage &page : readCategoryContent(content).category.pages) {
            for (const CategoryField &field : page.fields) {
                QTextDocument document;
                readRtf(field.rtf, &document);
                const QString plain = document.toPlainText();
                // Takes three-character samples from the start, the middle and the end of each
                // field's plain text. For "abcdefg" they are "abc", "def" and "efg". qMax clamps
                // the negative start of texts shorter than three, and empty samples are skipped
                // below.
                for (const qsizetype from : {qsizetype(0), plain.size() / 2, plain.size() - 3})
                    texts << plain.mid(qMax(qsizetype(0), from), 3).trimmed();
            }
        }
        for (const QString &text : std::as_const(texts)) {
            // Only texts a full load finds are checked. For the others the prefilter may answer
            // either way.
            if (text.isEmpty() || !referenceCategoryContainsText(content, name, text))
                continue;
            ++present;
            QVERIFY2(categoryContentContainsText(content, name, SearchText(text)),
                     qPrintable(QStringLiteral("entry %1, text %2").arg(entries).arg(text)));
        }
    }
    // Guards against an empty or misread corpus, and against sampling that finds almost nothing.
    QVERIFY(entries > 100);
    QVERIFY(present > 100);
}

void TestCategorySearch::prefilterFileStates_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("writeFile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    CategoryModel one;
    CategoryPage page;
    page.caption = QStringLiteral("Liste");
    page.design = QStringLiteral("ONE_FIELD");
    CategoryField field;
    // A bold switch and a code-page escape split the word inside the field. The row name calls the
    // escape a dotted capital, and the field must still count as holding "kelime".
    field.setRtf(
        QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1254 \\pard Bir KEL\\b \\'ddME\\par\r\n}\r\n"));
    page.fields.append(field);
    one.pages.append(page);
    const QByteArray holding = writeCategoryContent(one);
    // The same category again, with a field text that has no "kelime", for the "text absent" rows.
    one.pages[0].fields[0].setRtf(
        QByteArrayLiteral("{\\rtf1\\ansi \\pard Bir kalem\\par\r\n}\r\n"));
    const QByteArray content = writeCategoryContent(one);
    // A file that cannot be read, is not a category, or has lost its closing root tag answers
    // true, meaning "maybe". Only the intact empty form and the intact category answer false,
    // unless the name holds the text, as "Kelimeler" does.
    QTest::newRow("missing file") << QByteArray() << false << QString() << true;
    QTest::newRow("empty form") << emptyCategoryFileContent() << true << QString() << false;
    QTest::newRow("empty form, name matches")
        << emptyCategoryFileContent() << true << QStringLiteral("Kelimeler") << true;
    QTest::newRow("text absent") << content << true << QString() << false;
    QTest::newRow("text in a field, formatted, dotted capital")
        << holding << true << QString() << true;
    QTest::newRow("root close missing")
        << QByteArray(content).replace("</FolioharbourCategory>", "") << true << QString() << true;
    QTest::newRow("not a category") << QByteArray("hello\r\n") << true << QString() << true;
    QTest::newRow("zero bytes") << QByteArray() << true << QString() << true;
}

void TestCategorySearch::prefilterFileStates()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, writeFile);
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("01-01-Category.fhc"));
    if (writeFile) {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Every row searches "kelime". The name is searched with the file.
    QCOMPARE(categoryFileContainsText(fileName, name, SearchText(QStringLiteral("kelime"))),
             expected);
}

// The same category in every form a reader accepts, and damaged: the
// prefilter answers what a full load shows, and "maybe" for what it cannot
// read with certainty.
void TestCategorySearch::prefilterOnFileVariants_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("damaged");
    const QByteArray file = writeCategoryContent(variedCategory());
    // decodeFileText gives the file as text. The byte-order-mark rows encode that text again in
    // UTF-8 and UTF-16.
    const QString text = decodeFileText(file);
    QTest::newRow("CR LF") << file << false;
    // CR LF pairs are replaced first, so only lone CRs are left for the second replace.
    QTest::newRow("LF") << QByteArray(file).replace("\r\n", "\n").replace('\r', '\n') << false;
    QTest::newRow("CR") << QByteArray(file).replace("\r\n", "\r") << false;
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << false;
    QTest::newRow("UTF-16 LE with byte-order mark")
        << QByteArray("\xFF\xFE") +
               QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)
        << false;
    QTest::newRow("field block runs into the next one")
        << QByteArray(file).replace(file.indexOf("            </Field>\r\n"), 22, "") << true;
    QTest::newRow("Field id damaged")
        << QByteArray(file).replace("<Field id = \"2\" >", "<Field id = \"2\" X") << true;
    QTest::newRow("NUL inside the first page")
        << QByteArray(file).replace("Sayfa", QByteArray("Say\0fa", 6)) << true;
    QTest::newRow("second page marker lost")
        << QByteArray(file).replace("<Page id = \"2\" >", "<Page id = \"3\" >") << true;
}

void TestCategorySearch::prefilterOnFileVariants()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, damaged);
    // The answers an intact variant must give. "görün bitti" with one space is absent and with two
    // spaces is present, because the hidden group between the words leaves both of its spaces.
    const QList<std::pair<QString, bool>> texts = {
        {QStringLiteral("sayfa"), true},
        {QStringLiteral("başlık"), true},
        {QStringLiteral("AçIKLAMA"), true},
        {QStringLiteral("Açıklama"), true},
        {QStringLiteral("ÜZÜM BAĞI"), true},
        {QStringLiteral("istanbul"), true},
        {QStringLiteral("gül \U0001F600 son"), true},
        {QStringLiteral("sonra"), true},
        {QStringLiteral("görün bitti"), false},
        {QStringLiteral("görün  bitti"), true},
        {QStringLiteral("gizlimetin"), false},
        {QStringLiteral("gizli başlık"), false},
        {QStringLiteral("gizli açıklama"), false},
        {QStringLiteral("SON SAYFA"), true},
        {QStringLiteral("ikinci"), true},
        {QStringLiteral("İkinci"), true},
        {QStringLiteral("yok"), false},
    };
    for (const auto &[text, expected] : texts) {
        const bool reference = referenceCategoryContainsText(content, QString(), text);
        const bool prefilter = categoryContentContainsText(content, QString(), SearchText(text));
        if (reference)
            QVERIFY2(prefilter, qPrintable(text));
        // A damaged variant must answer yes to every text, even the absent "yok", since the
        // prefilter cannot read it with certainty.
        if (damaged) {
            QVERIFY2(prefilter, qPrintable(text));
        } else {
            QVERIFY2(reference == expected, qPrintable(text));
            QVERIFY2(prefilter == expected, qPrintable(text));
        }
    }
}

void TestCategorySearch::fieldSearchInRtf_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("across a paragraph end")
        << QByteArray("{\\rtf1 ab\\par cd}") << QStringLiteral("B\nC") << true;
    // \line reads as a line break, and \~ reads as a no-break space that matches a plain space.
    QTest::newRow("line break and no-break space")
        << QByteArray("{\\rtf1 a\\line b\\~c}") << QStringLiteral("a\nb c") << true;
    // A picture counts as one U+FFFC object replacement character in the plain text.
    QTest::newRow("picture between words") << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e47}b}")
                                           << QStringLiteral("a\uFFFCb") << true;
    // The picture splits the two surrogate halves. The high half stays alone before U+FFFC, and
    // the next row expects that the joined character is never found.
    QTest::newRow("high surrogate before a picture")
        << QByteArray("{\\rtf1\\uc1 x\\u-10179?{\\pict\\pngblip 89504e47}\\u-8704?}")
        << QStringLiteral("x") + QChar(0xD83D) + QChar(0xFFFC) << true;
    QTest::newRow("not a surrogate pair across a picture")
        << QByteArray("{\\rtf1\\uc1 x\\u-10179?{\\pict\\pngblip 89504e47}\\u-8704?}")
        << QStringLiteral("\U0001F600") << false;
    QTest::newRow("sharp s against SS")
        << QByteArray("{\\rtf1\\ansi Stra\\'dfe}") << QStringLiteral("STRASSE") << true;
    // Input that is not RTF is searched as plain text.
    QTest::newRow("not RTF") << QByteArray("plain ABC text") << QStringLiteral("abc") << true;
    QTest::newRow("empty") << QByteArray() << QStringLiteral("a") << false;
    // In the plain text, "ab" takes offsets 4094 and 4095 and the line break takes 4096, so a
    // match must cross offset 4096. Three runs of 5000 y's, each after a line break, follow.
    QByteArray longText = "{\\rtf1 " + QByteArray(4094, 'x') + "ab\\par cd";
    for (int i = 0; i < 3; ++i)
        longText += "\\par " + QByteArray(5000, 'y');
    QTest::newRow("match across the first batch")
        << longText + "}" << QStringLiteral("ab\ncd") << true;
    QTest::newRow("match at the very end") << longText + " zq}" << QStringLiteral("y zq") << true;
    // "xy" never occurs, because the x run ends in "ab" and each y run follows a line break.
    QTest::newRow("absent from a long text") << longText + "}" << QStringLiteral("xy") << false;
}

void TestCategorySearch::fieldSearchInRtf()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(bool, expected);
    const QString folded = foldTextCase(text);
    // The plain-text reference and the streaming search must give the same answer for each row.
    QCOMPARE(containsFoldedNeedle(rtfToPlainText(rtf), folded), expected);
    QCOMPARE(FieldTextSearch(folded).inRtf(rtf), expected);
}

// Pieces may come cut anywhere, a surrogate pair or a match included.
void TestCategorySearch::fieldSearchAcrossPieces_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    const QString deseret = QStringLiteral("\U00010400"); // folds to U+10428
    // The pair is cut between the pieces and must be joined before folding, because U+10400 only
    // folds to the needle's U+10428 as a whole.
    QTest::newRow("pair cut in two")
        << QStringList{QStringLiteral("a") + deseret[0], deseret[1] + QStringLiteral("b")}
        << QStringLiteral("a\U00010428b") << true;
    QTest::newRow("lone high surrogate at the end")
        << QStringList{QStringLiteral("a"), QString(deseret[0])} << QString(deseret[0]) << true;
    // The first high surrogate stays alone, and the second pairs with the low one. The needle is
    // that lone unit followed by the folded pair.
    QTest::newRow("high surrogates in a row")
        << QStringList{QString(deseret[0]), QString(deseret[0]), QString(deseret[1])}
        << QString(deseret[0]) + QStringLiteral("\U00010428") << true;
    // The empty piece must not break a match that runs over three pieces.
    QTest::newRow("match over many pieces")
        << QStringList{QStringLiteral("İS"), QStringLiteral("T"), QString(),
                       QStringLiteral("anbul")}
        << QStringLiteral("istanbul") << true;
    QTest::newRow("match over a batch")
        << QStringList{QString(5000, u'x') + QStringLiteral("ab"), QStringLiteral("c")}
        << QStringLiteral("xabc") << true;
    QTest::newRow("absent") << QStringList{QStringLiteral("ab"), QStringLiteral("c")}
                            << QStringLiteral("abd") << false;
}

void TestCategorySearch::fieldSearchAcrossPieces()
{
    QFETCH(QStringList, pieces);
    QFETCH(QString, text);
    QFETCH(bool, expected);
    const QString folded = foldTextCase(text);
    QCOMPARE(containsFoldedNeedle(pieces.join(QString()), folded), expected);
    // Call order is start, then append for each piece, then finish. A false return from append
    // stops the feeding, and finish still gives the answer.
    FieldTextSearch search(folded);
    search.start();
    for (const QString &piece : std::as_const(pieces)) {
        if (!search.append(piece))
            break;
    }
    QCOMPARE(search.finish(), expected);
}

// The files read ahead by the readers give the answers each file gives alone,
// whichever side reads a file, and the walk may end at any point.
void TestCategorySearch::prefilterAheadAnswersAsEachFile_data()
{
    QTest::addColumn<int>("readers");
    QTest::addColumn<int>("stopAfter");
    // One reader and three readers, each stopped after 20, 1, 10 or 0 queries.
    for (const int readers : {1, 3}) {
        QTest::addRow("walked to the end, readers: %d", readers) << readers << 20;
        QTest::addRow("stopped at the first, readers: %d", readers) << readers << 1;
        QTest::addRow("stopped halfway, readers: %d", readers) << readers << 10;
        QTest::addRow("stopped before any, readers: %d", readers) << readers << 0;
    }
}

void TestCategorySearch::prefilterAheadAnswersAsEachFile()
{
    QFETCH(int, readers);
    QFETCH(int, stopAfter);
    QTemporaryDir dir;
    QList<CategoryPrefilter::Category> categories;
    for (quint32 n = 1; n <= 20; ++n) {
        const QString fileName = dir.filePath(QStringLiteral("%1.fhc").arg(n));
        // Every fifth file is missing, and every seventh name holds the text.
        if (n % 5 != 0) {
            QFile file(fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(writeCategoryContent(generatedCategory(n)));
        }
        // Each entry keeps the file name even when the file was never written, so the prefilter
        // meets missing files too.
        categories.append({fileName, n % 7 == 0 ? QStringLiteral("ABC") : QString()});
    }
    const QString text = QStringLiteral("abc");
    // The prefilter reads ahead with the given number of readers. Queries below come in index
    // order and end at stopAfter, and the prefilter is then destroyed with whatever it has read
    // ahead.
    CategoryPrefilter prefilter(categories, text, readers);
    for (int index = 0; index < stopAfter; ++index) {
        const CategoryPrefilter::Category &category = categories.at(index);
        // Each answer must equal the one-file function for the same file, name and text.
        QCOMPARE(prefilter.mightHoldText(index),
                 categoryFileContainsText(category.fileName, category.name, SearchText(text)));
    }
}

void TestCategorySearch::hitsInSearchOrder()
{
    CategoryModel category;
    CategoryPage page;
    page.caption = QStringLiteral("abc page");
    page.titleText = QStringLiteral("title abc");
    page.design = QStringLiteral("TWO_FIELDS_HORIZONTAL");
    CategoryField first;
    first.descriptionText = QStringLiteral("ABC");
    first.setRtf(QByteArrayLiteral("{\\rtf1\\ansi \\pard aBc and {\\b abc}\\par\r\n}\r\n"));
    CategoryField second;
    second.descriptionVisible = false;
    second.descriptionText = QStringLiteral("abc hidden");
    page.fields << first << second;
    category.pages.append(page);
    // The category name is passed to findAllHits separately; the model has no name set.
    const QList<SearchHit> hits =
        findAllHits(category, QStringLiteral("ABC"), QStringLiteral("abc"));
    // Six hits: the category name, the caption, the title, the first description, and two in the
    // first field's text. The hidden second description gives none.
    QCOMPARE(hits.size(), 6);
    const QList<SearchElement> order = {SearchElement::CategoryName, SearchElement::PageName,
                                        SearchElement::TitleLine,    SearchElement::DescriptionLine,
                                        SearchElement::TextField,    SearchElement::TextField};
    for (int i = 0; i < hits.size(); ++i)
        QCOMPARE(hits[i].element, order[i]);
    // In "aBc and abc" the second match starts at offset 8. Its field is reported as 1, and it is
    // the first entry of page.fields.
    QCOMPARE(hits[5].start, 8);
    QCOMPARE(hits[5].field, 1);
}

QTEST_MAIN(TestCategorySearch)
#include "tst_categorysearch.moc"
