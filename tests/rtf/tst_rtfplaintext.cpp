#include "rtf/RtfPlainText.h"

#include <QTest>

using namespace fh;

class TestRtfPlainText : public QObject
{
    Q_OBJECT

private slots:
    void hasObject_data();
    void hasObject();
    void blankFieldWithPictureIsContent();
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

QTEST_MAIN(TestRtfPlainText)
#include "tst_rtfplaintext.moc"
