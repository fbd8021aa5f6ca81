#include "rtf/RtfPlainText.h"

#include <QTest>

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
    QTest::newRow("escaped backslash before pict") << QByteArray("{\\rtf1 a\\\\pict b}") << false;
    QTest::newRow("picture in an unknown destination")
        << QByteArray("{\\rtf1 {\\*\\foo{\\pict\\pngblip 01}}}") << false;
    QTest::newRow("picture in hidden text")
        << QByteArray("{\\rtf1 {\\v{\\pict\\pngblip 01}}}") << false;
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
    QCOMPARE(rtfToPlainText(rtf), u"\n \uFFFC\t"_qs);
    QVERIFY(rtfHasObject(rtf));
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

QTEST_MAIN(TestRtfPlainText)
#include "tst_rtfplaintext.moc"
