/*
 * Checks that objects the reader keeps as opaque get a layout size from RtfObjectHandler and are
 * drawn. Each row reads one picture or object into a document with the handler installed and asks
 * the handler for the size of that object's character. It then paints the document and looks for
 * any non-white pixel.
 */
#include "rtf/RtfFormats.h"
#include "rtf/RtfObjectHandler.h"
#include "rtf/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextDocument>

using namespace fh;

class TestRtfObjectHandler : public QObject
{
    Q_OBJECT

private slots:
    void keptObjectsTakeTheirStatedSize_data();
    void keptObjectsTakeTheirStatedSize();
};

void TestRtfObjectHandler::keptObjectsTakeTheirStatedSize_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QSizeF>("size");

    // 600 by 300 twips of goal size give 40 by 20, at 15 twips per unit.
    QTest::newRow("metafile with goal size")
        << QByteArray(
               "{\\rtf1 {\\pict\\wmetafile8\\picw10\\pich10\\picwgoal600\\pichgoal300 0100}}")
        << QSizeF(40, 20);
    // With no size stated, the box falls back to 48 by 48.
    QTest::newRow("object without size")
        << QByteArray("{\\rtf1 {\\object{\\*\\objdata 01}}}") << QSizeF(48, 48);
    // 999999 twips would be 66666 units wide, so the expected 2000 by 4 shows that both sides are
    // held within bounds.
    QTest::newRow("absurd size is bounded")
        << QByteArray("{\\rtf1 {\\pict\\emfblip\\picwgoal999999\\pichgoal0 01}}")
        << QSizeF(2000, 4);
}

void TestRtfObjectHandler::keptObjectsTakeTheirStatedSize()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QSizeF, size);
    QTextDocument doc;
    RtfObjectHandler::install(&doc);
    QVERIFY(readRtf(rtf, &doc));
    QTextCursor c(&doc);
    // The format at a position belongs to the character before it, so position 1 reads the object
    // at 0.
    c.setPosition(1);
    const QTextCharFormat f = c.charFormat();
    QCOMPARE(f.objectType(), RtfOpaqueObjectType);
    QTextObjectInterface *handler = doc.documentLayout()->handlerForObject(RtfOpaqueObjectType);
    QVERIFY(handler);
    QCOMPARE(handler->intrinsicSize(&doc, 0, f), size);

    // The document holds nothing else: whatever is painted is the box.
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    doc.drawContents(&painter);
    painter.end();
    bool painted = false;
    // The scan stops at the first pixel that is not white.
    for (int y = 0; y < image.height() && !painted; ++y) {
        for (int x = 0; x < image.width() && !painted; ++x)
            painted = image.pixel(x, y) != qRgb(255, 255, 255);
    }
    QVERIFY(painted);
}

QTEST_MAIN(TestRtfObjectHandler)
#include "tst_rtfobjecthandler.moc"
