/*
 * Tests readRtf, insertRtf and the parallel extractors against fixtures and small inline
 * documents. Text rows are read three ways: into a QTextDocument, through rtfToPlainText and
 * through readRtfBlocks, and all three must match. Format rows compare the one-line descriptions
 * from DocumentCompare.h with expected strings. Hostile rows check that deep nesting, huge numbers
 * and truncated data still give bounded, predictable text, and the last two tests cover insertion
 * at a cursor and how a full read treats the undo stack.
 */
#include "DocumentBlocks.h"
#include "DocumentCompare.h"

#include "rtf/RtfFormats.h"
#include "rtf/RtfPlainText.h"
#include "rtf/RtfReader.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

using namespace fh;

namespace {

QByteArray fixture(const char *name)
{
    // FH_TEST_DATA_DIR is joined to "/rtf/" by literal concatenation, so it must be a string
    // literal.
    QFile f(QStringLiteral(FH_TEST_DATA_DIR "/rtf/") + QLatin1String(name));
    // A missing fixture yields an empty array here rather than a failure.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A field as the application creates it: the main font at the text field size.
void prepare(QTextDocument &doc)
{
    // Without this, descriptions would use the platform's default font instead of the Tahoma 10
    // named in the expected strings.
    doc.setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
}

QTextCharFormat formatOf(const QTextDocument &doc, const QString &text)
{
    // Only the first match is used, so the search text must be unique in the document.
    const QTextCursor found = doc.find(text);
    if (found.isNull())
        return {};
    // QTextCursor needs a non-const document, but this cursor is only read from.
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    // The format at a position belongs to the character before it, so selectionStart + 1 reads the
    // first found character; an empty format is returned when nothing matches.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

QByteArray rtf(const char *body)
{
    // The header ends with \deff0, so a body that starts with text needs a leading space to end
    // that control word, as in " a".
    return QByteArray("{\\rtf1\\ansi\\ansicpg1254\\deff0") + body + "}";
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void characterFormats_data();
    void characterFormats();
    void paragraphFormats_data();
    void paragraphFormats();
    void pictures();
    void protectedText();
    void hyperlinkKeepsVisibleText();
    void boundedOnHostileInput_data();
    void boundedOnHostileInput();
    void insertAtCursor();
    void readReplacesContentAndUndo();
};

// Every row is read into a document, through the extractor and into blocks; all must agree.
void TestRtfReader::text_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Windows control, Turkish and outside the code page")
        << fixture("turkish.rtf")
        << QString::fromUtf8("Başlık: kalın, eğik, altı çizili, üstü çizili.\n"
                             "büyük ve küçük ve sabit\nkırmızı, mavi, sarı zemin.\n"
                             "İĞŞÇÖÜ ığşçöü αβ ✓ 😀 €");
    QTest::newRow("paragraphs, bullets, tabs and line break")
        << fixture("paragraphs.rtf")
        << QString::fromUtf8("Ortada\nGirintili\nİlk satır\nbir\niki\nA\tB\tC\nyeni satır\n"
                             "sayı\naralıklı\n");
    QTest::newRow("pictures stand for U+FFFC")
        << fixture("picture.rtf") << QString::fromUtf8("Resim: \uFFFC son\nMeta: \uFFFC");
    QTest::newRow("hyperlink field")
        << fixture("hyperlink.rtf") << QString::fromUtf8("Site: https://example.com gör");
    QTest::newRow("other word processor")
        << fixture("wordprocessor.rtf")
        << QString::fromUtf8("Başlık kalın kırmızı\nçiçek\nağaç\norta");

    QTest::newRow("cp1254 escapes") << rtf(" \\'fd\\'f0\\'fe\\'dd\\'d0\\'de") << u"ığşİĞŞ"_qs;
    QTest::newRow("cyrillic font charset")
        << rtf("{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}\\f0 \\'cf\\'f0\\'e8") << u"При"_qs;
    QTest::newRow("greek font charset")
        << rtf("{\\fonttbl{\\f1\\fcharset161 Arial;}}\\f1 \\'e1") << u"α"_qs;
    QTest::newRow("central european charset")
        << rtf("{\\fonttbl{\\f1\\fcharset238 Arial;}}\\f1 \\'9a") << u"š"_qs;
    QTest::newRow("baltic charset")
        << rtf("{\\fonttbl{\\f1\\fcharset186 A;}}\\f1 \\'e0") << u"ą"_qs;
    QTest::newRow("hebrew charset")
        << rtf("{\\fonttbl{\\f1\\fcharset177 A;}}\\f1 \\'e0") << u"א"_qs;
    QTest::newRow("arabic charset")
        << rtf("{\\fonttbl{\\f1\\fcharset178 A;}}\\f1 \\'c7") << u"ا"_qs;
    QTest::newRow("thai charset") << rtf("{\\fonttbl{\\f1\\fcharset222 A;}}\\f1 \\'a1") << u"ก"_qs;
    QTest::newRow("western charset in a Turkish document")
        << rtf("{\\fonttbl{\\f0\\fnil\\fcharset162 Tahoma;}{\\f1\\fnil\\fcharset0 Arial;}}"
               "\\f1 \\'de\\'f3r\\'f0ur\\f0  \\'de\\'f0")
        << QString::fromUtf8("Þórður Şğ");
    QTest::newRow("vietnamese charset")
        << rtf("{\\fonttbl{\\f1\\fcharset163 A;}}\\f1 \\'d0") << QString::fromUtf8("Đ");
    QTest::newRow("default charset follows the document")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1253{\\fonttbl{\\f0\\fcharset1 A;}}\\f0 \\'e1}")
        << u"α"_qs;
    QTest::newRow("font without charset follows the document")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 A;}}\\f0 \\'cf}") << u"П"_qs;
    QTest::newRow("document code page given after the fonts")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 A;}{\\f1\\fcharset0 B;}}\\ansicpg1251"
                      "\\f0 \\'cf\\f1 \\'cf}")
        << QString::fromUtf8("ПÏ");
    // \pca selects the OEM code page for escapes, under which \'82 is é.
    QTest::newRow("oem code page of the document") << QByteArray("{\\rtf1\\pca \\'82}") << u"é"_qs;
    // A \cpg in the font table wins over that font's \fcharset0.
    QTest::newRow("font code page overrides charset")
        << rtf("{\\fonttbl{\\f1\\fcharset0\\cpg1251 A;}}\\f1 \\'cf") << u"П"_qs;
    QTest::newRow("ansicpg of the document")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf}") << u"П"_qs;
    QTest::newRow("shift-jis pair")
        << rtf("{\\fonttbl{\\f1\\fcharset128 A;}}\\f1 \\'82\\'a0x") << u"あx"_qs;
    QTest::newRow("shift-jis half-width katakana and a plain trail byte")
        << rtf("{\\fonttbl{\\f1\\fcharset128 A;}}\\f1 \\'b1\\'83A") << u"ｱア"_qs;
    QTest::newRow("double-byte font by code page")
        << rtf("{\\fonttbl{\\f1\\cpg936 A;}}\\f1 \\'c4\\'e3") << u"你"_qs;
    QTest::newRow("gbk pair") << rtf("{\\fonttbl{\\f1\\fcharset134 A;}}\\f1 \\'c4\\'e3")
                              << u"你"_qs;
    QTest::newRow("big5 pair") << rtf("{\\fonttbl{\\f1\\fcharset136 A;}}\\f1 \\'a7\\'41")
                               << u"你"_qs;
    QTest::newRow("korean pair") << rtf("{\\fonttbl{\\f1\\fcharset129 A;}}\\f1 \\'c7\\'d1")
                                 << u"한"_qs;
    QTest::newRow("symbol font bullet")
        << rtf("{\\fonttbl{\\f1\\fnil\\fcharset2 Symbol;}}\\f1\\'b7\\f0  x") << u"• x"_qs;
    QTest::newRow("unicode with fallback") << rtf("\\uc1 \\u305?x") << u"ıx"_qs;
    QTest::newRow("uc2 skips two fallbacks") << rtf("\\uc2 \\u305\\'3f\\'3fx") << u"ıx"_qs;
    QTest::newRow("uc0 skips nothing") << rtf("\\uc0\\u305 x") << u"ıx"_qs;
    // The group's closing brace ends the pending fallback skip, so a and b after it are not
    // skipped.
    QTest::newRow("fallback skip ends at group end") << rtf("\\uc3{\\u305}ab") << u"ıab"_qs;
    QTest::newRow("negative unicode") << rtf("\\u-3913?") << QString(QChar(0xF0B7));
    // -10179 and -8704 become 0xD83D and 0xDE00, a high and a low surrogate that join into one
    // character.
    QTest::newRow("surrogate pair") << rtf("\\u-10179?\\u-8704?") << u"😀"_qs;
    // The space ends \bin3, then the three bytes x, } and y are skipped as data, so only the final
    // b follows a.
    QTest::newRow("bin data is skipped") << rtf(" a\\bin3 x}yb") << u"ab"_qs;
    // Escaped braces inside the skipped group do not change its depth, so the group ends at the
    // real closing brace.
    QTest::newRow("unknown starred destination") << rtf(" a{\\*\\foo b{c\\}}}d") << u"ad"_qs;
    QTest::newRow("unknown plain group keeps text") << rtf(" a{\\foo b}c") << u"abc"_qs;
    QTest::newRow("tables and info skipped")
        << rtf("{\\fonttbl{\\f0 A;}}{\\colortbl;\\red1\\green2\\blue3;}{\\stylesheet{\\s0 N;}}"
               "{\\info{\\title T}}{\\*\\generator G;}x")
        << u"x"_qs;
    QTest::newRow("special characters")
        << rtf("\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~\\_a\\-b")
        << u"—–•‘’“” ‑ab"_qs;
    QTest::newRow("escaped braces and backslash") << rtf(" \\{x\\}\\\\") << u"{x}\\"_qs;
    QTest::newRow("tab and line") << rtf(" a\\tab b\\line c") << u"a\tb\nc"_qs;
    QTest::newRow("hidden text") << rtf(" a{\\v b}c\\v d\\v0 e") << u"ace"_qs;
    QTest::newRow("list text is not content")
        << rtf("{\\pntext\\f1\\'b7\\tab}x\\par{\\listtext 1.\\tab}y") << u"x\ny"_qs;
    // A final \par closes the paragraph without starting a new one, while a second \par leaves an
    // empty last paragraph.
    QTest::newRow("trailing par adds no paragraph") << rtf(" a\\par") << u"a"_qs;
    QTest::newRow("two pars end with an empty paragraph") << rtf(" a\\par\\par") << u"a\n"_qs;
    QTest::newRow("text after the last par") << rtf(" a\\par b") << u"a\nb"_qs;
    // A backslash followed by a line end acts as \par.
    QTest::newRow("backslash line end is a par") << rtf(" a\\\r\nb") << u"a\nb"_qs;
    // \cell becomes a tab and \row a paragraph end.
    QTest::newRow("cell and row") << rtf(" a\\cell b\\cell\\row c") << u"a\tb\t\nc"_qs;
    // Raw and escaped control bytes are dropped, except the escaped tab.
    QTest::newRow("control bytes dropped, escaped tab kept") << rtf(" a\x01"
                                                                    "b\\'0bc\\'09d")
                                                             << u"abc\td"_qs;
    // \* followed by a space instead of a control word does not start a skipped destination, so "
    // b" and c stay while \foo is dropped.
    QTest::newRow("text after a starred symbol") << rtf(" a{\\* b\\foo c}d") << u"a bcd"_qs;
    // The escape sits after 5000 plain bytes, so it must still decode correctly after a long
    // unbroken run of text.
    QTest::newRow("text longer than a reading run")
        << rtf((" " + QByteArray(5000, 'a') + "\\'fd" + QByteArray(5000, 'b')).constData())
        << QString(5000, u'a') + u"ı"_qs + QString(5000, u'b');
    // The explicit length keeps the NUL inside the array, and reading stops there.
    QTest::newRow("NUL ends the input") << QByteArray("{\\rtf1 a\0b}", 11) << u"a"_qs;
    // Nothing after the outermost closing brace is read, not even a second document.
    QTest::newRow("after the closing brace") << QByteArray("{\\rtf1 a}b{\\rtf1 c}") << u"a"_qs;
    QTest::newRow("unbalanced braces") << QByteArray("{\\rtf1 a{\\b b") << u"ab"_qs;
    QTest::newRow("truncated escape") << QByteArray("{\\rtf1 a\\'f") << u"a"_qs;
    QTest::newRow("truncated object is dropped")
        << QByteArray("{\\rtf1 a{\\object\\objemb{\\*\\objdata 01") << u"a"_qs;
    QTest::newRow("empty document") << QByteArray("{\\rtf1}") << QString();
    // Input without the RTF header is read as plain text, with 0xFC and 0xFE giving ü and ş, and
    // with CR LF and a lone CR each becoming one newline.
    QTest::newRow("not RTF is plain text")
        << QByteArray("d\xfc\xfez\r\nmetin\rson") << u"düşz\nmetin\nson"_qs;
}

void TestRtfReader::text()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    // An empty input here means the fixture could not be opened.
    QVERIFY(!input.isEmpty());
    QTextDocument doc;
    prepare(doc);
    readRtf(input, &doc);
    QCOMPARE(doc.toPlainText(), expected);
    QCOMPARE(rtfToPlainText(input), expected);
    // readRtfBlocks gets the same default font as the document, so both sides resolve unset fonts
    // alike; an empty difference means they agree.
    const QString difference =
        test::blocksDifference(readRtfBlocks(input, doc.defaultFont()), test::documentBlocks(doc));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestRtfReader::characterFormats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");

    // Expected strings follow describeCharFormat: family, then size, then the attributes that are
    // set, in a fixed order.
    QTest::newRow("plain") << u"Başlık"_qs << u"Tahoma 10"_qs;
    QTest::newRow("bold") << u"kalın"_qs << u"Tahoma 10 bold"_qs;
    QTest::newRow("italic") << u"eğik"_qs << u"Tahoma 10 italic"_qs;
    QTest::newRow("underline") << u"altı çizili"_qs << u"Tahoma 10 underline1"_qs;
    QTest::newRow("strike") << u"üstü çizili"_qs << u"Tahoma 10 strike"_qs;
    QTest::newRow("bigger") << u"büyük"_qs << u"Tahoma 14"_qs;
    QTest::newRow("smaller") << u"küçük"_qs << u"Tahoma 8"_qs;
    QTest::newRow("other font") << u"sabit"_qs << u"Courier New 10"_qs;
    QTest::newRow("red") << u"kırmızı"_qs << u"Tahoma 10 fg#ff0000"_qs;
    QTest::newRow("blue") << u"mavi"_qs << u"Tahoma 10 fg#0000ff"_qs;
    QTest::newRow("highlight") << u"sarı zemin"_qs << u"Tahoma 10 bg#ffff00"_qs;
}

void TestRtfReader::characterFormats()
{
    QFETCH(QString, text);
    QFETCH(QString, format);
    QTextDocument doc;
    prepare(doc);
    QVERIFY(readRtf(fixture("turkish.rtf"), &doc));
    QVERIFY(!doc.find(text).isNull());
    QCOMPARE(test::describeCharFormat(doc, formatOf(doc, text)), format);
}

void TestRtfReader::paragraphFormats_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("format");

    QTest::newRow("centred") << QByteArray("paragraphs.rtf") << 0
                             << u"align 4 left 0 right 0 first 0 before 0 after 0 line 0/0 "
                                u"list none"_qs;
    // 200 twips become 13.3333 units at 15 twips per unit, and the 400 twips on the next row give
    // 26.6667.
    QTest::newRow("left indent 200 twips")
        << QByteArray("paragraphs.rtf") << 1
        << u"align 1 left 13.3333 right 0 first 0 before 0 after 0 line 0/0 list none"_qs;
    QTest::newRow("first and right indent")
        << QByteArray("paragraphs.rtf") << 2
        << u"align 1 left 0 right 26.6667 first 13.3333 before 0 after 0 line 0/0 list none"_qs;
    // -1 is the disc bullet style; the numbered row below expects -4, decimal.
    QTest::newRow("bullet")
        << QByteArray("paragraphs.rtf") << 3
        << u"align 1 left 6.66667 right 0 first -6.66667 before 0 after 0 line 0/0 list -1"_qs;
    QTest::newRow("bullet continues without pn group")
        << QByteArray("paragraphs.rtf") << 4
        << u"align 1 left 6.66667 right 0 first -6.66667 before 0 after 0 line 0/0 list -1"_qs;
    QTest::newRow("pard ends the list")
        << QByteArray("paragraphs.rtf") << 5
        << u"align 1 left 0 right 0 first 0 before 0 after 0 line 0/0 list none"_qs;
    QTest::newRow("numbered")
        << QByteArray("paragraphs.rtf") << 6
        << u"align 1 left 24 right 0 first -24 before 0 after 0 line 0/0 list -4"_qs;
    // Line type 1 with height 115 means proportional spacing at 115 percent; before 8 and after 16
    // are 120 and 240 twips.
    QTest::newRow("spacing")
        << QByteArray("paragraphs.rtf") << 7
        << u"align 1 left 0 right 0 first 0 before 8 after 16 line 1/115 list none"_qs;
    QTest::newRow("word processor bullet")
        << QByteArray("wordprocessor.rtf") << 1
        << u"align 1 left 48 right 0 first -24 before 0 after 0 line 0/0 list -1"_qs;
    QTest::newRow("word processor centred")
        << QByteArray("wordprocessor.rtf") << 3
        << u"align 4 left 0 right 0 first 0 before 0 after 0 line 0/0 list none"_qs;
}

void TestRtfReader::paragraphFormats()
{
    QFETCH(QByteArray, file);
    QFETCH(int, block);
    QFETCH(QString, format);
    QTextDocument doc;
    prepare(doc);
    QVERIFY(readRtf(fixture(file.constData()), &doc));
    QVERIFY(block < doc.blockCount());
    QCOMPARE(test::describeBlockFormat(doc.findBlockByNumber(block)), format);
}

void TestRtfReader::pictures()
{
    QTextDocument doc;
    prepare(doc);
    QVERIFY(readRtf(fixture("picture.rtf"), &doc));
    QList<QTextCharFormat> objects;
    // Images and opaque objects are collected in document order, so index 0 is the PNG and index 1
    // the metafile.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat() ||
                it.fragment().charFormat().objectType() == RtfOpaqueObjectType)
                objects << it.fragment().charFormat();
        }
    }
    QCOMPARE(objects.size(), 2);

    QVERIFY(objects.at(0).isImageFormat());
    const QTextImageFormat png = objects.at(0).toImageFormat();
    QVERIFY(png.property(RtfImageDataProperty).toByteArray().startsWith("\x89PNG"));
    QCOMPARE(png.property(RtfImageKindProperty).toByteArray(), QByteArray("png"));
    QCOMPARE(png.width(), 2.0); // \picwgoal30 = 2 units
    const QImage image =
        doc.resource(QTextDocument::ImageResource, QUrl(png.name())).value<QImage>();
    QCOMPARE(image.size(), QSize(2, 2));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));

    // A metafile is not shown but kept whole, so the field keeps its picture.
    QCOMPARE(objects.at(1).objectType(), RtfOpaqueObjectType);
    const QByteArray raw = objects.at(1).property(RtfOpaqueGroupProperty).toByteArray();
    QVERIFY(raw.startsWith("{\\pict\\wmetafile8"));
    QVERIFY(raw.endsWith("}"));
    // The hex payload is kept verbatim inside the raw group.
    QVERIFY(raw.contains("000c02e803e8"));
}

void TestRtfReader::protectedText()
{
    QTextDocument doc;
    // \protect0 switches protection off again, so only b carries the property.
    QVERIFY(readRtf(rtf(" a\\protect b\\protect0 c"), &doc));
    QVERIFY(!formatOf(doc, u"a"_qs).boolProperty(RtfProtectedProperty));
    QVERIFY(formatOf(doc, u"b"_qs).boolProperty(RtfProtectedProperty));
    QVERIFY(!formatOf(doc, u"c"_qs).boolProperty(RtfProtectedProperty));
}

void TestRtfReader::hyperlinkKeepsVisibleText()
{
    QTextDocument doc;
    prepare(doc);
    QVERIFY(readRtf(fixture("hyperlink.rtf"), &doc));
    // The field instruction is dropped and only its result text remains.
    QVERIFY(!doc.toPlainText().contains(u"HYPERLINK"_qs));
    QCOMPARE(test::describeCharFormat(doc, formatOf(doc, u"example"_qs)),
             u"Tahoma 10 underline1 fg#0000ff"_qs);
}

void TestRtfReader::boundedOnHostileInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");

    // 200000 unclosed groups must not exhaust the reader; the text before and inside them still
    // comes through.
    QTest::newRow("deep nesting") << "{\\rtf1 a" + QByteArray(200000, '{') + "b" << u"ab"_qs;
    QTest::newRow("deep nesting closed")
        << "{\\rtf1 a" + QByteArray(5000, '{') + "b" + QByteArray(5000, '}') + "c}" << u"abc"_qs;
    // Past the depth limit, a starred group is still skipped and the text after it kept.
    QTest::newRow("starred group beyond the depth limit")
        << "{\\rtf1 a" + QByteArray(400, '{') + "{\\*\\x y}b" << u"ab"_qs;
    QTest::newRow("huge numbers")
        << rtf("\\fs99999999999999999999\\li-99999999999999 x\\u9999999999?")
        << u"x"_qs + QChar(0xFFFF); // clamped to 2^31 - 1
    // A \bin count past the end of the input consumes the rest, leaving only a.
    QTest::newRow("bin longer than the input") << rtf(" a\\bin2147483647 xyz") << u"a"_qs;
    // A thousand-letter control word is consumed whole, together with its delimiting space.
    QTest::newRow("long control word")
        << rtf((" a\\" + QByteArray(1000, 'x') + " b").constData()) << u"ab"_qs;
    // A picture cut off before its closing brace is dropped.
    QTest::newRow("unterminated picture")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip 8950") << u"a"_qs;
    // PNG data that does not decode still keeps its place as an object character.
    QTest::newRow("bad png data is kept opaque")
        << rtf(" a{\\pict\\pngblip 0102}b") << u"a\uFFFCb"_qs;
}

void TestRtfReader::boundedOnHostileInput()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    QTextDocument doc;
    // The result of readRtf is not checked, because these inputs only have to produce the expected
    // text.
    readRtf(input, &doc);
    QCOMPARE(doc.toPlainText(), expected);
    QCOMPARE(rtfToPlainText(input), expected);
    const QString difference =
        test::blocksDifference(readRtfBlocks(input, doc.defaultFont()), test::documentBlocks(doc));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestRtfReader::insertAtCursor()
{
    QTextDocument doc;
    doc.setPlainText(u"ab"_qs);
    QTextCursor cursor(&doc);
    cursor.setPosition(1);
    // Only the inserted Y is bold; its format does not leak onto the b that follows.
    QVERIFY(insertRtf(rtf(" X\\par\\b Y"), cursor));
    QCOMPARE(doc.toPlainText(), u"aX\nYb"_qs);
    QVERIFY(formatOf(doc, u"Y"_qs).fontWeight() == QFont::Bold);
    QVERIFY(formatOf(doc, u"b"_qs).fontWeight() != QFont::Bold);
    // One undo step removes the whole insertion.
    doc.undo();
    QCOMPARE(doc.toPlainText(), u"ab"_qs);
}

void TestRtfReader::readReplacesContentAndUndo()
{
    QTextDocument doc;
    doc.setPlainText(u"old"_qs);
    // Typing makes an undo step available before the read.
    QTextCursor(&doc).insertText(u"typed"_qs);
    QVERIFY(doc.isUndoAvailable());
    QVERIFY(readRtf(rtf(" new"), &doc));
    QCOMPARE(doc.toPlainText(), u"new"_qs);
    // A full read clears the undo history while leaving undo enabled for later edits.
    QVERIFY(!doc.isUndoAvailable());
    QVERIFY(doc.isUndoRedoEnabled());
}

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
