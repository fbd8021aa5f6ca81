/*
 * Tests the plain-text side of the RTF code without building a full document. rtfHasObject and
 * rtfHasVisibleContent are the quick checks, and rtfToPlainText and rtfPlainTextPieces are the
 * extractors. visibleContent checks each quick answer against a full extraction. textAtEveryOffset
 * slides every fragment through the input and requires the extractor, the piece receiver and
 * readRtf into a QTextDocument to give the same text.
 */
#include "rtf/RtfPlainText.h"
#include "rtf/RtfReader.h"

#include <QTest>
#include <QTextDocument>

#include <algorithm>

using namespace fh;

class TestRtfPlainText : public QObject
{
    Q_OBJECT

private slots:
    void hasObject_data();
    void hasObject();
    void blankFieldWithPictureIsContent();
    void visibleContent_data();
    void visibleContent();
    void textAtEveryOffset_data();
    void textAtEveryOffset();
};

void TestRtfPlainText::hasObject_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("object");

    QTest::newRow("text only") << QByteArray("{\\rtf1 text\\par}") << false;
    QTest::newRow("png picture") << QByteArray("{\\rtf1 {\\pict\\pngblip 8950}}") << true;
    QTest::newRow("metafile picture") << QByteArray("{\\rtf1 {\\pict\\wmetafile8 0100}}") << true;
    QTest::newRow("embedded object")
        << QByteArray("{\\rtf1 {\\object\\objemb{\\*\\objdata 01}}}") << true;
    QTest::newRow("picture in shppict")
        << QByteArray("{\\rtf1 {\\*\\shppict{\\pict\\pngblip 01}}}") << true;
    // The doubled backslash is an escaped backslash, so "pict" here is plain text and must not be
    // taken for a control word.
    QTest::newRow("escaped backslash before pict") << QByteArray("{\\rtf1 a\\\\pict b}") << false;
    // An unknown starred destination is skipped whole, taking the picture inside it along.
    QTest::newRow("picture in an unknown destination")
        << QByteArray("{\\rtf1 {\\*\\foo{\\pict\\pngblip 01}}}") << false;
    QTest::newRow("picture in hidden text")
        << QByteArray("{\\rtf1 {\\v{\\pict\\pngblip 01}}}") << false;
    // Input without the RTF header reports no object even though it holds the word.
    QTest::newRow("not RTF") << QByteArray("\\pict") << false;
}

void TestRtfPlainText::hasObject()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, object);
    QCOMPARE(rtfHasObject(rtf), object);
}

// A field of blanks with a picture is not empty: the picture shows in the text too.
void TestRtfPlainText::blankFieldWithPictureIsContent()
{
    const QByteArray rtf("{\\rtf1 \\par  {\\pict\\wmetafile8 0100}\\tab\\par}");
    // Traced: \par gives the newline, the first space after it ends the control word and the
    // second is kept, the picture becomes U+FFFC, \tab a tab, and the final \par adds nothing.
    QCOMPARE(rtfToPlainText(rtf), u"\n \uFFFC\t"_qs);
    QVERIFY(rtfHasObject(rtf));
    // Blanks, a tab and paragraph marks alone trim to empty text.
    QVERIFY(rtfToPlainText("{\\rtf1 \\par   \\tab\\par}").trimmed().isEmpty());
}

void TestRtfPlainText::visibleContent_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("visible");

    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("empty document") << QByteArray("{\\rtf1\\ansi\\par}") << false;
    QTest::newRow("blanks, tabs, breaks")
        << QByteArray("{\\rtf1   \\tab\\line\\par  \\par}") << false;
    QTest::newRow("no-break spaces") << QByteArray("{\\rtf1 \\~\\~\\'a0\\par}") << false;
    // Spaces inside the font table are not document text.
    QTest::newRow("blanks in the font table only")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}  \\par}") << false;
    QTest::newRow("a letter at the end") << QByteArray("{\\rtf1 \\par \\par  x}") << true;
    QTest::newRow("escaped letter") << QByteArray("{\\rtf1 \\'fd}") << true;
    QTest::newRow("unicode letter") << QByteArray("{\\rtf1 \\u287?}") << true;
    QTest::newRow("hidden text") << QByteArray("{\\rtf1 {\\v hidden}}") << false;
    QTest::newRow("picture between blanks")
        << QByteArray("{\\rtf1 \\par  {\\pict\\wmetafile8 0100}\\tab\\par}") << true;
    QTest::newRow("object") << QByteArray("{\\rtf1 {\\object\\objemb{\\*\\objdata 01}}}") << true;
    QTest::newRow("not RTF, text") << QByteArray("plain words") << true;
    QTest::newRow("not RTF, blanks") << QByteArray("  \r\n ") << false;
}

// The early stop agrees with the whole extraction.
void TestRtfPlainText::visibleContent()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, visible);
    QCOMPARE(rtfHasVisibleContent(rtf), visible);
    const QString plain = rtfToPlainText(rtf);
    const bool anyVisible =
        std::any_of(plain.cbegin(), plain.cend(), [](QChar c) { return c.unicode() > u' '; });
    QCOMPARE(anyVisible, visible);
}

void TestRtfPlainText::textAtEveryOffset_data()
{
    QTest::addColumn<QByteArray>("fragment");
    QTest::addColumn<QString>("expected");

    QTest::newRow("escape") << QByteArray("\\'fd") << u"\u0131"_qs;
    QTest::newRow("escapes in a row") << QByteArray("\\'fd\\'f0") << u"\u0131\u011F"_qs;
    QTest::newRow("format words in a word")
        << QByteArray("\\b k\\'fdz\\b0 \\cf1\\'e7ay\\cf0  ") << u"k\u0131z\u00E7ay "_qs;
    QTest::newRow("nine letters") << QByteArray("\\highlight3 x\\highlight0 ") << u"x"_qs;
    // An unknown control word of seventeen letters is dropped with its delimiting space, leaving
    // only the letter after it.
    QTest::newRow("seventeen letters") << QByteArray("\\abcdefghijklmnopq y") << u"y"_qs;
    // Even a control word far longer than usual is consumed whole rather than spilling letters
    // into the text.
    QTest::newRow("longer than a word is kept")
        << QByteArray("\\abcdefghijklmnopqrstuvwxyzabcdefghijklm z") << u"z"_qs;
    QTest::newRow("long numbers") << QByteArray("\\li-1234567 \\fi12345678 \\ri123456789012 w")
                                  << u"w"_qs;
    // Escaped carriage return and line feed are dropped, while an escaped tab is kept.
    QTest::newRow("escaped control bytes") << QByteArray("\\'0d\\'0a\\'09") << u"\t"_qs;
    QTest::newRow("line ends") << QByteArray("c\r\nd\re\nf") << u"cdef"_qs;
    QTest::newRow("tab and line") << QByteArray("\\tab\\line ") << u"\t\n"_qs;
    // A non-hex first digit leaves the escape's two characters as text.
    QTest::newRow("broken escape") << QByteArray("\\'g1") << u"g1"_qs;
    // One hex digit followed by a non-hex one drops the digit and keeps the letter.
    QTest::newRow("half an escape") << QByteArray("\\'4x") << u"x"_qs;
    QTest::newRow("unicode") << QByteArray("\\u287?") << u"\u011F"_qs;
    QTest::newRow("unicode with two fallbacks") << QByteArray("\\uc2\\u8212xyz") << u"\u2014z"_qs;
    QTest::newRow("a word is a fallback") << QByteArray("\\u305\\b x") << u"\u0131x"_qs;
    QTest::newRow("starred format word") << QByteArray("{\\*\\b x}y") << u"y"_qs;
    QTest::newRow("hidden") << QByteArray("a\\v b\\v0 c") << u"ac"_qs;
    QTest::newRow("fonts of other pages") << QByteArray("\\f1\\'fd\\f0\\'fd") << u"\u044D\u0131"_qs;
    // \bin3 takes the next three bytes as binary data, braces included, so they neither open
    // groups nor appear.
    QTest::newRow("binary") << QByteArray("\\bin3 {}}x") << u"x"_qs;
    QTest::newRow("symbols") << QByteArray("\\~\\_") << u" \u2011"_qs;
    QTest::newRow("paragraph") << QByteArray("\\'e7\\par \\'f6") << u"\u00E7\n\u00F6"_qs;
    // A raw byte is decoded through the header's code page 1254, the same way as the escaped \'fd.
    QTest::newRow("raw byte") << QByteArray("\xfd") << u"\u0131"_qs;
}

// Text is read in blocks: a fragment gives the same text wherever it falls, at the end of
// the input too, in the plain text, its pieces and the document.
void TestRtfPlainText::textAtEveryOffset()
{
    QFETCH(QByteArray, fragment);
    QFETCH(QString, expected);

    // Collects every piece handed to it, so the streamed output can be compared with
    // rtfToPlainText.
    class Joiner : public RtfPlainTextReceiver
    {
    public:
        QString text;
        bool append(QStringView piece) override
        {
            text += piece;
            return true;
        }
    };

    // after = 0 puts the fragment at the very end of the input, where a read that stops mid-escape
    // or mid-word would show up.
    for (const qsizetype after : {0, 100}) {
        // Shifting the fragment one byte at a time from 0 to 80 makes it fall at each offset in
        // that range relative to the start of the body.
        for (qsizetype before = 0; before <= 80; ++before) {
            // Font 0 uses charset 162 and font 1 charset 204, so \'fd reads as ı under \f0 and as
            // э under \f1.
            const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil"
                                   "\\fcharset162 Tahoma;}{\\f1\\fnil\\fcharset204 Arial;}}"
                                   "\\uc1\\pard " +
                                   QByteArray(before, 'a') + fragment + QByteArray(after, 'b') +
                                   "}";
            const QString text = QString(before, u'a') + expected + QString(after, u'b');
            QCOMPARE(rtfToPlainText(rtf), text);
            Joiner joiner;
            rtfPlainTextPieces(rtf, joiner);
            QCOMPARE(joiner.text, text);
            QTextDocument doc;
            readRtf(rtf, &doc);
            QCOMPARE(doc.toPlainText(), text);
        }
    }
}

QTEST_MAIN(TestRtfPlainText)
#include "tst_rtfplaintext.moc"
