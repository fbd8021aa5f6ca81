/*
 * Tests writeRtf by its exact output bytes and by round trips through readRtf. Exact bytes are
 * checked for an empty document, character escaping, the colour table, bullets, opaque groups and
 * pictures. The helpers charEdit, blockEdit and listEdit build small documents as Edit functions,
 * which formatRoundTrip runs on a prepared document. verifyRoundTrip writes the document, reads it
 * back, compares both with test::describeDocument, and then requires a second write to give the
 * same bytes. Every document that is written or read back goes through prepare first, so both
 * sides of a comparison start from the same default font.
 */
#include "DocumentCompare.h"

#include "rtf/RtfFormats.h"
#include "rtf/RtfPlainText.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <functional>

using namespace fh;

namespace {

using Edit = std::function<void(QTextDocument &)>;

// Reads a fixture under the test data directory's rtf folder; a file that cannot be opened gives
// an empty array.
QByteArray fixture(const QByteArray &name)
{
    QFile f(QStringLiteral(FH_TEST_DATA_DIR "/rtf/") + QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void prepare(QTextDocument &doc)
{
    // The exact outputs below depend on this font: Tahoma becomes font 0 in the font table, and 10
    // points is written as \fs20 because RTF sizes are in half points.
    doc.setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
}

// TColor values (0xBBGGRR) as the format commands hold them.
QColor tcolor(quint32 bgr)
{
    // Worked example: 0x0000FF gives red 255, green 0, blue 0, and 0xE0E0FF gives red 255, green
    // 224, blue 224. These are the \red/\green/\blue triples expected in colourTableOnlyWhenUsed.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// "Düz " + word formatted by fmt + " son", as a format command leaves a field.
Edit charEdit(const std::function<void(QTextCharFormat &)> &apply)
{
    // The formatted run starts from an empty QTextCharFormat, so only what apply sets differs from
    // the surrounding text. The last run goes back to a default format, so the round trip also
    // checks that the writer switches the formatting off again.
    return [apply](QTextDocument &doc) {
        QTextCursor c(&doc);
        c.insertText(QString::fromUtf8("Düz "));
        QTextCharFormat f;
        apply(f);
        c.insertText(QString::fromUtf8("biçimli ığşİ"), f);
        c.insertText(u" son"_qs, QTextCharFormat());
    };
}

Edit blockEdit(const std::function<void(QTextCursor &)> &apply)
{
    // Three paragraphs; apply gets the cursor at the end of the middle one and may add more
    // blocks, as listEdit does. The closing insertBlock passes an empty block format so nothing
    // apply set carries over to "sonra".
    return [apply](QTextDocument &doc) {
        QTextCursor c(&doc);
        c.insertText(u"önce"_qs);
        c.insertBlock();
        c.insertText(QString::fromUtf8("paragraf ığş"));
        apply(c);
        c.insertBlock(QTextBlockFormat());
        c.insertText(u"sonra"_qs);
    };
}

// Two list items; the first with the given first indent in points.
Edit listEdit(QTextListFormat::Style style, qreal firstIndent)
{
    // The text indent is set before createList turns the block into a list item. The plain
    // insertBlock that follows keeps the list, so "ikinci madde" becomes its second item.
    return blockEdit([style, firstIndent](QTextCursor &c) {
        QTextBlockFormat b;
        b.setTextIndent(pointsToDocUnits(firstIndent));
        c.setBlockFormat(b);
        QTextListFormat lf;
        lf.setStyle(style);
        lf.setIndent(1);
        c.createList(lf);
        c.insertBlock();
        c.insertText(u"ikinci madde"_qs);
    });
}

// Document -> RTF -> document keeps text and formats, and writing again gives the same RTF.
void verifyRoundTrip(const QTextDocument &doc)
{
    // Requiring the second write to equal the first makes the RTF a fixed point: anything the
    // reader drops or changes shows up as a byte difference.
    const QByteArray out = writeRtf(&doc);
    QTextDocument back;
    prepare(back);
    QVERIFY(readRtf(out, &back));
    QCOMPARE(test::describeDocument(back), test::describeDocument(doc));
    QCOMPARE(writeRtf(&back), out);
}

QByteArray body(const QByteArray &rtf)
{
    // Slices from the first \pard up to the last \par. For the euro row of textEncoding this gives
    // "\pard\f0\fs20\'80", which is the paragraph header plus the escaped text.
    const qsizetype start = rtf.indexOf("\\pard");
    return rtf.mid(start, rtf.lastIndexOf("\\par") - start);
}

} // namespace

class TestRtfWriter : public QObject
{
    Q_OBJECT

private slots:
    void emptyDocument();
    void textEncoding_data();
    void textEncoding();
    void linesNeverEqualMarkers_data();
    void linesNeverEqualMarkers();
    void colourTableOnlyWhenUsed();
    void bulletsAsTheControlWritesThem();
    void formatRoundTrip_data();
    void formatRoundTrip();
    void fixtureRoundTrip_data();
    void fixtureRoundTrip();
    void opaqueGroupsWrittenBack();
    void newPictureAsPng();
    void jpegWrittenBackUnchanged();
};

// The whole output is compared byte for byte, including the CR LF line ends. Reading it back must
// give a single empty block.
void TestRtfWriter::emptyDocument()
{
    QTextDocument doc;
    prepare(doc);
    const QByteArray out = writeRtf(&doc);
    QCOMPARE(out, QByteArray("{\\rtf1\\ansi\\ansicpg1254\\deff0\\nouicompat\\deflang1055"
                             "{\\fonttbl{\\f0\\fnil\\fcharset162 Tahoma;}}\r\n"
                             "\\viewkind4\\uc1 \r\n"
                             "\\pard\\f0\\fs20\\par\r\n"
                             "}\r\n"));
    QTextDocument back;
    prepare(back);
    QVERIFY(readRtf(out, &back));
    QCOMPARE(back.blockCount(), 1);
    QVERIFY(back.isEmpty());
    // Even with no document at all, the output ends with a paragraph mark and the closing brace.
    QVERIFY(writeRtf(nullptr).endsWith("\\par\r\n}\r\n"));
}

void TestRtfWriter::textEncoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("rtf");

    QTest::newRow("turkish letters as lower-case hex")
        << QString::fromUtf8("ığşİĞŞçöü")
        << QByteArray("\\'fd\\'f0\\'fe\\'dd\\'d0\\'de\\'e7\\'f6\\'fc");
    QTest::newRow("euro is in the code page") << u"€"_qs << QByteArray("\\'80");
    QTest::newRow("outside the code page") << u"α✓"_qs << QByteArray("\\u945?\\u10003?");
    QTest::newRow("icelandic letters the code page lacks")
        << QString::fromUtf8("Þórður") << QByteArray("\\u222?\\'f3r\\u240?ur");
    QTest::newRow("greek") << QString::fromUtf8("Ωμέγα")
                           << QByteArray("\\u937?\\u956?\\u941?\\u947?\\u945?");
    QTest::newRow("cyrillic") << QString::fromUtf8("Привет")
                              << QByteArray("\\u1055?\\u1088?\\u1080?\\u1074?\\u1077?\\u1090?");
    // 0xF0B7 is 61623, which is above 32767, so it is written as the signed value 61623 − 65536 =
    // −3913.
    QTest::newRow("signed 16 bit") << QString(QChar(0xF0B7)) << QByteArray("\\u-3913?");
    // U+1F600 is the UTF-16 pair D83D DE00, and each half is written signed: 55357 − 65536 =
    // −10179 and 56832 − 65536 = −8704.
    QTest::newRow("surrogate pair") << u"😀"_qs << QByteArray("\\u-10179?\\u-8704?");
    QTest::newRow("braces and backslash") << u"{a}\\"_qs << QByteArray("\\{a\\}\\\\");
    // A space must separate \fs20 from a following letter, which is why these rows begin with "
    // a". After \tab the space is always written, because digits right after a control word would
    // be read as its parameter, as the last row shows.
    QTest::newRow("tab") << u"a\tb"_qs << QByteArray(" a\\tab b");
    QTest::newRow("line break") << u"a\u2028b"_qs << QByteArray(" a\\line b");
    QTest::newRow("no-break space") << u"a\u00A0b"_qs << QByteArray(" a\\~b");
    QTest::newRow("digits after a word") << u"\t12"_qs << QByteArray("\\tab 12");
}

void TestRtfWriter::textEncoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, rtf);
    QTextDocument doc;
    prepare(doc);
    QTextCursor(&doc).insertText(text);
    const QByteArray out = writeRtf(&doc);
    QCOMPARE(body(out), "\\pard\\f0\\fs20" + rtf);
    QTextDocument back;
    prepare(back);
    QVERIFY(readRtf(out, &back));
    QCOMPARE(back.toPlainText(), doc.toPlainText());
    // The plain-text conversion turns the line separator into '\n' and the no-break space into an
    // ordinary space, so the expected text is changed the same way.
    QCOMPARE(rtfToPlainText(out), text.replace(QChar(0x2028), u'\n').replace(QChar(0xA0), u' '));
}

void TestRtfWriter::linesNeverEqualMarkers_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("field content end") << u"                </FieldContent>"_qs;
    QTest::newRow("field marker") << u"            <Field id = \"1\" >"_qs;
    QTest::newRow("page marker") << u"        <Page id = \"2\" >"_qs;
}

// Each paragraph is written on a line of its own, so its text would be the whole line.
void TestRtfWriter::linesNeverEqualMarkers()
{
    QFETCH(QString, text);
    QTextDocument doc;
    prepare(doc);
    // The marker text fills a whole paragraph twice after a first paragraph "x".
    doc.setPlainText(u"x\n"_qs + text + u"\n"_qs + text);
    const QByteArray out = writeRtf(&doc);
    QVERIFY(out.endsWith("}\r\n"));
    // Every byte must be printable ASCII or part of a line end.
    for (const char c : out)
        QVERIFY2(uchar(c) < 0x80 && (uchar(c) >= 0x20 || c == '\r' || c == '\n'), out.constData());
    const QList<QByteArray> lines = out.split('\n');
    for (const QByteArray &line : lines) {
        QVERIFY(line.isEmpty() || line.endsWith('\r'));
        QVERIFY2(!line.startsWith(' '), line.constData());
        // chopped drops the trailing '\r' so the line is compared without it; the empty piece
        // after the final '\n' is compared as it is.
        QVERIFY(line.chopped(line.isEmpty() ? 0 : 1) != text.toLatin1());
    }
    // \par(?!d) counts paragraph marks but not \pard. Each of them must sit right before a CR LF,
    // so every paragraph mark ends its line.
    QCOMPARE(QString::fromLatin1(out).count(QRegularExpression(u"\\\\par(?!d)"_qs)),
             out.count("\\par\r\n"));
    QTextDocument back;
    prepare(back);
    QVERIFY(readRtf(out, &back));
    QCOMPARE(back.toPlainText(), doc.toPlainText());
}

void TestRtfWriter::colourTableOnlyWhenUsed()
{
    QTextDocument doc;
    prepare(doc);
    doc.setPlainText(u"metin"_qs);
    // Text with no colours must not produce a colour table at all.
    QVERIFY(!writeRtf(&doc).contains("colortbl"));

    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    QTextCharFormat red;
    red.setForeground(tcolor(0x0000FF));
    c.insertText(u" kırmızı"_qs, red);
    QTextCharFormat light;
    light.setBackground(tcolor(0xE0E0FF));
    c.insertText(u" zemin"_qs, light);
    c.insertText(u" düz"_qs, QTextCharFormat());
    const QByteArray out = writeRtf(&doc);
    // The table starts with an empty entry, so index 0 stays the default colour. The red
    // foreground then takes index 1 and the light background index 2, in order of first use.
    QVERIFY(out.contains("{\\colortbl ;\\red255\\green0\\blue0;\\red255\\green224\\blue224;}\r\n"));
    // \cf and \highlight both index the same table, and each is reset to 0 when its run ends. The
    // two spaces after \cf1 are the control-word delimiter plus the text's own leading space.
    QVERIFY2(
        out.contains("\\cf1  k\\'fdrm\\'fdz\\'fd\\cf0\\highlight2  zemin\\highlight0  d\\'fcz"),
        out.constData());
}

void TestRtfWriter::bulletsAsTheControlWritesThem()
{
    QTextDocument doc;
    prepare(doc);
    QTextCursor c(&doc);
    c.insertText(u"bir"_qs);
    QTextListFormat lf;
    lf.setStyle(QTextListFormat::ListDisc);
    c.createList(lf);
    c.insertBlock();
    c.insertText(u"iki"_qs);
    const QByteArray out = writeRtf(&doc);
    // The bullet needs a Symbol font entry, added as f1 with \fcharset2.
    QVERIFY(out.contains("{\\f1\\fnil\\fcharset2 Symbol;}"));
    // The first list paragraph carries both the \pntext bullet and the \*\pn definition; the
    // second repeats only \pntext. The bullet byte is expected in upper-case hex, unlike the
    // lower-case escapes in text.
    QVERIFY(out.contains(
        "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0"
        "{\\pntxtb\\'B7}}\\f0\\fs20 bir\\par\r\n{\\pntext\\f1\\'B7\\tab}iki\\par\r\n"));
}

void TestRtfWriter::formatRoundTrip_data()
{
    QTest::addColumn<Edit>("edit");

    QTest::newRow("bold") << charEdit([](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); });
    QTest::newRow("italic") << charEdit([](QTextCharFormat &f) { f.setFontItalic(true); });
    QTest::newRow("underline") << charEdit([](QTextCharFormat &f) { f.setFontUnderline(true); });
    QTest::newRow("dotted underline")
        << charEdit([](QTextCharFormat &f) { f.setUnderlineStyle(QTextCharFormat::DotLine); });
    QTest::newRow("strike") << charEdit([](QTextCharFormat &f) { f.setFontStrikeOut(true); });
    QTest::newRow("all styles") << charEdit([](QTextCharFormat &f) {
        f.setFontWeight(QFont::Bold);
        f.setFontItalic(true);
        f.setFontUnderline(true);
        f.setFontStrikeOut(true);
    });
    QTest::newRow("font bigger") << charEdit([](QTextCharFormat &f) { f.setFontPointSize(11); });
    QTest::newRow("font smaller") << charEdit([](QTextCharFormat &f) { f.setFontPointSize(9); });
    QTest::newRow("half point size")
        << charEdit([](QTextCharFormat &f) { f.setFontPointSize(10.5); });
    QTest::newRow("other font") << charEdit(
        [](QTextCharFormat &f) { f.setFontFamilies({u"Courier New"_qs}); });
    // Font colours are given as TColor values and converted by tcolor; the row name shows the raw
    // value.
    for (const quint32 bgr :
         {0x0000FFu, 0xFF0000u, 0x00FF00u, 0x00FFFFu, 0xFF00FFu, 0xC0C0C0u, 0x000000u, 0x000080u,
          0x800000u, 0x008000u, 0xFFFF00u, 0x800080u, 0x808080u, 0xFFFFFFu}) {
        QTest::addRow("font colour %06X", bgr)
            << charEdit([bgr](QTextCharFormat &f) { f.setForeground(tcolor(bgr)); });
    }
    for (const quint32 bgr :
         {0xE0E0FFu, 0xDFFFDFu, 0xFDE3C9u, 0xD3FFFFu, 0xBCE3FFu, 0xFDCCE5u, 0xF9FFC8u, 0xE8E8E8u,
          0x7070FEu, 0x70FE70u, 0xFFCC99u, 0x66FFFFu, 0x24A4FDu, 0xFCA0CEu, 0xE7F478u}) {
        QTest::addRow("background colour %06X", bgr)
            << charEdit([bgr](QTextCharFormat &f) { f.setBackground(tcolor(bgr)); });
    }
    QTest::newRow("colour and background") << charEdit([](QTextCharFormat &f) {
        f.setForeground(tcolor(0x0000FF));
        f.setBackground(tcolor(0xD3FFFF));
        f.setFontWeight(QFont::Bold);
    });
    // RtfProtectedProperty is a custom character property; the round trip checks that it survives
    // writing and reading.
    QTest::newRow("protected") << charEdit(
        [](QTextCharFormat &f) { f.setProperty(RtfProtectedProperty, true); });
    QTest::newRow("centre") << blockEdit([](QTextCursor &c) {
        QTextBlockFormat b;
        b.setAlignment(Qt::AlignHCenter);
        c.setBlockFormat(b);
    });
    // The second paragraph asks for left alignment explicitly, so the writer must switch centring
    // off between paragraphs.
    QTest::newRow("left after centre") << Edit([](QTextDocument &doc) {
        QTextCursor c(&doc);
        QTextBlockFormat centre;
        centre.setAlignment(Qt::AlignHCenter);
        c.setBlockFormat(centre);
        c.insertText(u"orta"_qs);
        QTextBlockFormat left;
        left.setAlignment(Qt::AlignLeft);
        c.insertBlock(left);
        c.insertText(u"sol"_qs);
    });
    QTest::newRow("indent 10 twice") << blockEdit([](QTextCursor &c) {
        QTextBlockFormat b;
        // pointsToDocUnits converts points to document units, so this row uses a left margin of 20
        // points.
        b.setLeftMargin(pointsToDocUnits(20));
        c.setBlockFormat(b);
    });
    QTest::newRow("first indent 5, right indent") << blockEdit([](QTextCursor &c) {
        QTextBlockFormat b;
        b.setTextIndent(pointsToDocUnits(5));
        b.setRightMargin(pointsToDocUnits(10));
        c.setBlockFormat(b);
    });
    QTest::newRow("bullets with first indent 5") << listEdit(QTextListFormat::ListDisc, 5);
    QTest::newRow("numbered") << listEdit(QTextListFormat::ListDecimal, 0);
    QTest::newRow("spacing") << blockEdit([](QTextCursor &c) {
        QTextBlockFormat b;
        // These margins are set in document units directly, without pointsToDocUnits, and the line
        // height is 150 percent.
        b.setTopMargin(8);
        b.setBottomMargin(16);
        b.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        c.setBlockFormat(b);
    });
    QTest::newRow("empty paragraphs keep their size") << Edit([](QTextDocument &doc) {
        QTextCursor c(&doc);
        QTextCharFormat big;
        big.setFontPointSize(20);
        c.insertText(u"a"_qs);
        // The empty middle block carries a 20-point character format. The round trip checks that
        // an empty paragraph keeps its size even though it holds no text.
        c.insertBlock(QTextBlockFormat(), big);
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        c.insertText(u"b"_qs);
    });
    QTest::newRow("tabs and line breaks")
        << Edit([](QTextDocument &doc) { QTextCursor(&doc).insertText(u"a\tb\u2028c\td"_qs); });
}

void TestRtfWriter::formatRoundTrip()
{
    QFETCH(Edit, edit);
    QTextDocument doc;
    prepare(doc);
    // Each row's Edit builds its document on a prepared default font before the round trip.
    edit(doc);
    verifyRoundTrip(doc);
}

void TestRtfWriter::fixtureRoundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    // Each fixture is read and then round-tripped. The fixture bytes themselves are never compared
    // with the output, only one write against the next.
    for (const char *name :
         {"turkish.rtf", "paragraphs.rtf", "picture.rtf", "hyperlink.rtf", "wordprocessor.rtf"})
        QTest::newRow(name) << QByteArray(name);
}

void TestRtfWriter::fixtureRoundTrip()
{
    QFETCH(QByteArray, file);
    QTextDocument doc;
    prepare(doc);
    QVERIFY(readRtf(fixture(file), &doc));
    verifyRoundTrip(doc);
}

void TestRtfWriter::opaqueGroupsWrittenBack()
{
    QTextDocument doc;
    prepare(doc);
    // \bin3 is followed by three raw bytes 0x01, '}' and 0xFF. The '}' in the middle belongs to
    // the binary data and must not end a group.
    const QByteArray in =
        "{\\rtf1 a{\\object\\objemb{\\*\\objclass Paint}\r\n   {\\*\\objdata \\bin3 "
        "\x01}\xff}{\\result x}}b\\par}";
    QVERIFY(readRtf(in, &doc));
    // The whole \object group is read as one object replacement character between "a" and "b".
    QCOMPARE(doc.toPlainText(), u"a\uFFFCb"_qs);
    const QByteArray out = writeRtf(&doc);
    // The group is written back with the binary data as lower-case hex of the same three bytes,
    // 017dff, where 7d is '}'.
    QVERIFY2(out.contains("{\\object\\objemb{\\*\\objclass Paint}\r\n{\\*\\objdata  017dff}"
                          "{\\result x}}b\\par\r\n"),
             out.constData());
    QTextDocument back;
    QVERIFY(readRtf(out, &back));
    QCOMPARE(back.toPlainText(), u"a\uFFFCb"_qs);
}

void TestRtfWriter::newPictureAsPng()
{
    QTextDocument doc;
    prepare(doc);
    // The picture is 40 by 30 pixels but is shown at 20 by 15 through the image format.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    doc.addResource(QTextDocument::ImageResource, QUrl(u"dropped"_qs), image);
    QTextImageFormat f;
    f.setName(u"dropped"_qs);
    f.setWidth(20);
    f.setHeight(15);
    QTextCursor c(&doc);
    c.insertText(u"resim "_qs);
    c.insertImage(f);
    const QByteArray out = writeRtf(&doc);
    // \picw and \pich give the pixel size. \picwgoal300 and \pichgoal225 are 15 times the format's
    // 20 and 15. The data starts with the PNG signature, so a new picture is encoded as PNG.
    QVERIFY(
        out.contains("{\\pict\\pngblip\\picw40\\pich30\\picwgoal300\\pichgoal225 \r\n89504e47"));
    // The hex data is wrapped so that no output line exceeds 130 bytes.
    for (const QByteArray &line : out.split('\n'))
        QVERIFY(line.size() <= 130);
    QTextDocument back;
    prepare(back);
    QVERIFY(readRtf(out, &back));
    QTextCursor pos(&back);
    // charFormat returns the format of the character before the cursor. Position 7 is therefore
    // the image, which follows the six characters of "resim ".
    pos.setPosition(7);
    const QTextImageFormat read = pos.charFormat().toImageFormat();
    QVERIFY(read.isValid());
    QCOMPARE(read.width(), 20.0);
    QCOMPARE(read.height(), 15.0);
    // The read-back image is looked up under whatever name the reader gave it. It must keep its
    // pixel size and colour, while the format keeps the 20 by 15 display size.
    const QImage again =
        back.resource(QTextDocument::ImageResource, QUrl(read.name())).value<QImage>();
    QCOMPARE(again.size(), QSize(40, 30));
    QCOMPARE(again.pixelColor(5, 5), QColor(Qt::blue));
}

// A photo is written back as the same JPEG bytes, not re-encoded.
void TestRtfWriter::jpegWrittenBackUnchanged()
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(image.save(&buffer, "JPEG"));
    // The RTF wraps a real JPEG, written as hex, in a \jpegblip picture.
    const QByteArray in = "{\\rtf1 {\\pict\\jpegblip\\picw16\\pich8\\picwgoal240\\pichgoal120 " +
                          jpeg.toHex() + "}\\par}";
    QTextDocument doc;
    prepare(doc);
    QVERIFY(readRtf(in, &doc));
    QTextCursor pos(&doc);
    // The picture is the first character of the document, so it is found at position 1.
    pos.setPosition(1);
    QVERIFY(pos.charFormat().isImageFormat());
    const QByteArray out = writeRtf(&doc);
    QVERIFY(out.contains("{\\pict\\jpegblip\\picw16\\pich8\\picwgoal240\\pichgoal120 \r\n"));
    QByteArray hex;
    const QByteArray header("\\pichgoal120 \r\n");
    const qsizetype start = out.indexOf(header) + header.size();
    // The hex is collected up to the closing brace, skipping the CR LF line breaks the writer
    // inserts, and must decode to the original JPEG bytes.
    for (qsizetype i = start; i < out.size() && out.at(i) != '}'; ++i) {
        if (out.at(i) != '\r' && out.at(i) != '\n')
            hex.append(out.at(i));
    }
    QCOMPARE(QByteArray::fromHex(hex), jpeg);
}

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
