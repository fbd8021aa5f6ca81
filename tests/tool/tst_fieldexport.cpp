// The field export reads RTF without a document: its blocks, Markdown and HTML
// must be those of the document readRtf fills, on fixtures, edge cases and
// generated formatted fields.
#include "rtf/DocumentBlocks.h"

#include "rtf/RtfReader.h"
#include "tool/FieldExport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTest>
#include <QTextDocument>

using namespace fh;

namespace {

// Encodes a 3 by 2 PNG filled with one colour and returns its bytes as hex digits, the form
// picture data takes inside an RTF \pict group; different colours give different bytes, so fields
// can hold pictures that are equal or not.
QByteArray pictureHex(Qt::GlobalColor color)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex();
}

// Wraps a body in a complete RTF header: a font table of four fonts, a colour table whose empty
// first entry leaves \cf1 to \cf3 for the three colours, and a first paragraph in \f0 at \fs20,
// which is 10 points in half-points, the size of the default font sameAsDocument sets. The
// appended brace closes the outer group, so the body must be balanced.
QByteArray document(const QByteArray &body)
{
    return "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Tahoma;}"
           "{\\f1\\fnil Courier New;}{\\f2\\fnil tahoma;}{\\f3\\fnil\\fcharset2 Symbol;}}"
           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green128\\blue0;}"
           "\\pard\\f0\\fs20 " +
           body + "}";
}

// Text, words that look like links or Markdown, every character format, paragraph
// and list switches, groups, hidden text, pictures and objects, in random order.
QByteArray generatedField(QRandomGenerator &random)
{
    // Static, so the red picture is encoded once and every generated field that draws it embeds
    // identical bytes; the blue one is encoded again on each call.
    static const QByteArray red = pictureHex(Qt::red);
    const QList<QByteArray> pieces = {
        "kelime ",
        "\\'de\\'f0\\'fd\\'fe ",
        "\\u8364?",
        "\\u1488?",
        " ",
        "  ",
        "http://example.org/a?b=1 ",
        "www.\\'f6rnek.com.",
        "(mailto:a@b.c) ",
        "ftp.x.org",
        "1. ",
        "- ",
        "+x",
        "#*_[x]<y>|~`",
        "\\line ",
        "\\tab ",
        "\\~",
        "\\emdash ",
        "\\b ",
        "\\b0 ",
        "\\i ",
        "\\i0 ",
        "\\ul ",
        "\\ulnone ",
        "\\uld ",
        "\\ulwave ",
        "\\strike ",
        "\\strike0 ",
        "\\cf1 ",
        "\\cf2 ",
        "\\cf3 ",
        "\\cf0 ",
        "\\highlight1 ",
        "\\highlight0 ",
        "\\fs20 ",
        "\\fs24 ",
        "\\fs0 ",
        "\\f0 ",
        "\\f1 ",
        "\\f2 ",
        "\\plain ",
        "\\protect ",
        "\\protect0 ",
        "{\\v gizli}",
        "\\par ",
        "\\par ",
        "\\par\\par ",
        "\\pard ",
        "\\qc ",
        "\\li360 ",
        "{\\pntext\\f3\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf3\\pnindent0{\\pntxtb\\'b7}}\\fi-"
        "360\\li360 ",
        "{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pndec{\\pntxta.}}",
        "{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pnlcltr{\\pntxta)}}",
        "\\ls1 ",
        "{\\pntext 1.\\tab}",
        "{",
        "}",
        "{\\pict\\pngblip\\picwgoal300\\pichgoal150 " + red + "}",
        "{\\pict\\pngblip " + pictureHex(Qt::blue) + "}",
        "{\\pict\\pngblip 0102}",
        "{\\pict\\wmetafile8 0100}",
        "{\\object\\objemb{\\*\\objdata 0102}}"};
    QByteArray body;
    int depth = 0;
    // bounded(1, 60) excludes its upper end, so a field has 1 to 59 pieces, drawn with repeats.
    const int count = random.bounded(1, 60);
    for (int i = 0; i < count; ++i) {
        const QByteArray &piece = pieces[random.bounded(int(pieces.size()))];
        // A closing brace with nothing open is skipped, so the outer document group is never
        // closed early; only the bare "{" and "}" pieces change depth, since every other piece is
        // balanced or opens no group.
        if (piece == "}" && depth == 0)
            continue;
        depth += piece == "{" ? 1 : piece == "}" ? -1 : 0;
        body += piece;
    }
    // Closes every group still open; for example the pieces "{", "a ", "{", "}" leave depth 1 and
    // get one more brace.
    return document(body + QByteArray(depth, '}'));
}

// What the two exports produced from one list of blocks.
struct Export
{
    QString markdown;
    QString html;
    QList<QByteArray> pictures; // what the page was given to store, in order
};

Export exported(const QList<RtfBlock> &blocks)
{
    Export result;
    const PictureSaver save = [&](const QByteArray &data, const QByteArray &kind) {
        result.pictures << kind + ':' + data;
        return QStringLiteral("p%1.png").arg(result.pictures.size());
    };
    result.markdown = fieldToMarkdown(blocks, save);
    result.html = fieldToHtml(blocks, save);
    return result;
}

} // namespace

class TestFieldExport : public QObject
{
    Q_OBJECT

private slots:
    void sameAsDocument_data();
    void sameAsDocument();
    void markdownEscapes();
};

// Rows are every .rtf fixture in the test data folder, hand-written edge cases, then 300 generated
// fields; the fixed seed 19 makes the generated rows the same on each run, so a failing row can be
// run again by its name.
void TestFieldExport::sameAsDocument_data()
{
    QTest::addColumn<QByteArray>("rtf");

    const QDir fixtures(QStringLiteral(FH_TEST_DATA_DIR "/rtf"));
    for (const QString &name : fixtures.entryList({QStringLiteral("*.rtf")}, QDir::Files)) {
        QFile file(fixtures.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(name)) << file.readAll();
    }
    const QByteArray red = pictureHex(Qt::red);
    // Empty input and a bare header must give equal results from both readers.
    QTest::newRow("empty field") << QByteArray();
    QTest::newRow("empty document") << QByteArray("{\\rtf1}");
    // Input without any RTF header, with CRLF, LF, a blank line and bytes above 0x7F.
    QTest::newRow("plain text with line ends") << QByteArray("bir\r\niki\n\n\xfe\xfd");
    QTest::newRow("runs equal to the default font join")
        << document("a\\fs0 b\\f2 c\\b d\\fs24 e\\f1 f");
    QTest::newRow("link across formats")
        << document("bak http://ex\\b ample\\b0 .org/\\i yol\\i0 , www.a.com\\par");
    QTest::newRow("two equal pictures side by side")
        << document("{\\pict\\pngblip " + red + "}{\\pict\\pngblip " + red + "}");
    QTest::newRow("two equal objects side by side")
        << document("{\\object\\objemb{\\*\\objdata 01}}{\\object\\objemb{\\*\\objdata 01}}");
    // The list kind switches from bullets to numbers, a \pard ends the list, then another numbered
    // kind starts, so both readers must end and start lists at the same blocks.
    QTest::newRow("list kinds change") << document(
        "{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}a\\par b\\par{\\*\\pn\\pnlvlbody\\pndec}c\\par "
        "d\\par\\pard e\\par{\\*\\pn\\pnlvlbody\\pnucrm}f\\par");
    // The list is still open when the field ends without a \par, so its last item must be closed
    // alike.
    QTest::newRow("list ends the field") << document("\\ls1 {\\listtext 1.}a\\par b");
    QTest::newRow("empty list items") << document("\\ls1 \\par\\par\\pard x\\par\\par");

    QRandomGenerator random(19);
    for (int i = 0; i < 300; ++i)
        QTest::addRow("generated %d", i) << generatedField(random);
}

void TestFieldExport::sameAsDocument()
{
    QFETCH(QByteArray, rtf);
    QTextDocument doc;
    // Runs in a font or size equal to the default one carry none.
    doc.setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
    // readRtf fills the document that serves as the reference, and documentBlocks turns it into
    // the expected blocks.
    readRtf(rtf, &doc);
    const QList<RtfBlock> expected = test::documentBlocks(doc);
    // The reader without a document gets the same default font, so both decide alike which runs
    // carry a font or size.
    const QList<RtfBlock> blocks = readRtfBlocks(rtf, doc.defaultFont());
    const QString difference = test::blocksDifference(blocks, expected);
    // blocksDifference is empty when the lists match; otherwise its text becomes the failure
    // message.
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // Exporting the expected blocks as well checks that equal blocks give equal Markdown, HTML and
    // pictures, not only that the block lists compare equal.
    const Export actual = exported(blocks);
    const Export fromDocument = exported(expected);
    QCOMPARE(actual.markdown, fromDocument.markdown);
    QCOMPARE(actual.html, fromDocument.html);
    QCOMPARE(actual.pictures, fromDocument.pictures);
}

// Every character Markdown gives a meaning gets a backslash, nothing else does.
void TestFieldExport::markdownEscapes()
{
    // The backslash itself is doubled; each of the other ten signs gets one backslash before it.
    QCOMPARE(markdownEscaped(QStringLiteral("a\\b`c*d_e[f]g<h>i#j|k~l")),
             QStringLiteral("a\\\\b\\`c\\*d\\_e\\[f\\]g\\<h\\>i\\#j\\|k\\~l"));
    // A number with a dot, dash, plus, exclamation mark, parentheses, braces, quotes and non-ASCII
    // letters all pass unchanged, even where they could start a list.
    QCOMPARE(markdownEscaped(QStringLiteral("1. -+!()çğ{}\"'")), QStringLiteral("1. -+!()çğ{}\"'"));
}

QTEST_MAIN(TestFieldExport)
#include "tst_fieldexport.moc"
