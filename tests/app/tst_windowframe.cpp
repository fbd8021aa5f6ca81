// The frame behaves like a window border: band hit test, drag to move, band to resize.
#include <QSignalSpy>
#include <QtTest>

#include "app/FrameHitTest.h"
#include "app/WindowFrame.h"

class TestWindowFrame : public QObject
{
    Q_OBJECT
private slots:
    // Rows show a band 10 pixels wide on an 800x600 window: x 10 is the left edge and x 11 is not,
    // x 790 and y 595 hit their edges, and a point in two bands, such as (3, 598), gives both
    // flags.
    void hitTest_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("edges");
        const int none = 0;
        QTest::newRow("client") << QPoint(100, 100) << none;
        QTest::newRow("left edge") << QPoint(10, 100) << int(Qt::LeftEdge);
        QTest::newRow("just inside the band") << QPoint(11, 100) << none;
        QTest::newRow("right edge") << QPoint(790, 100) << int(Qt::RightEdge);
        QTest::newRow("top edge") << QPoint(100, 0) << int(Qt::TopEdge);
        QTest::newRow("bottom edge") << QPoint(100, 595) << int(Qt::BottomEdge);
        QTest::newRow("bottom-left corner") << QPoint(3, 598) << int(Qt::LeftEdge | Qt::BottomEdge);
        QTest::newRow("bottom-right corner")
            << QPoint(799, 599) << int(Qt::RightEdge | Qt::BottomEdge);
        QTest::newRow("top-left corner") << QPoint(0, 0) << int(Qt::LeftEdge | Qt::TopEdge);
        QTest::newRow("top-right corner") << QPoint(795, 5) << int(Qt::RightEdge | Qt::TopEdge);
    }

    void hitTest()
    {
        QFETCH(QPoint, point);
        QFETCH(int, edges);
        // The returned edge flags are compared as an int, with 0 meaning the client area.
        QCOMPARE(int(fh::frameHitTest(point.x(), point.y(), 800, 600)), edges);
    }

    void dragOnTheFrameMovesTheWindow()
    {
        QWidget window;
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setGeometry(100, 100, 800, 600);
        fh::WindowFrame frame(&window);
        QSignalSpy finished(&frame, &fh::WindowFrame::moveFinished);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // y 15 lies beyond the resize band, so this press starts a move rather than a resize.
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(400, 15));
        QTest::mouseMove(&window, QPoint(450, 45));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(450, 45));
        // The pointer moved by (50, 30), so the window goes from (100, 100) to (150, 130);
        // moveFinished fires once, on the release.
        QCOMPARE(window.pos(), QPoint(150, 130));
        QCOMPARE(finished.count(), 1);
    }

    void dragOnTheBandResizesWithinTheMinimum()
    {
        QWidget window;
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setMinimumSize(400, 345);
        window.setGeometry(100, 100, 800, 600);
        fh::WindowFrame frame(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // x 795 is on the right band. A move of 100 pixels widens the window from 800 to 900 while
        // the height stays 600.
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(795, 300));
        QTest::mouseMove(&window, QPoint(895, 300));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(895, 300));
        QCOMPARE(window.size(), QSize(900, 600));

        // Dragging the left band 795 pixels inward would leave a width of 5, so the minimum of 400
        // is the result.
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(5, 300));
        QTest::mouseMove(&window, QPoint(800, 300));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(800, 300));
        QCOMPARE(window.width(), 400);
    }

    void aClickStartsNoMove()
    {
        QWidget window;
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setGeometry(100, 100, 800, 600);
        fh::WindowFrame frame(&window);
        QSignalSpy pressed(&frame, &fh::WindowFrame::pressed);
        QSignalSpy started(&frame, &fh::WindowFrame::moveStarted);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(400, 15));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(400, 15));
        // The move comes after the release with no button held, so it must neither start a move
        // nor shift the window.
        QTest::mouseMove(&window, QPoint(480, 60));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(started.count(), 0);
        QCOMPARE(window.pos(), QPoint(100, 100));
    }

    void disabledFrameStaysStill()
    {
        QWidget window;
        window.setGeometry(100, 100, 800, 600);
        fh::WindowFrame frame(&window);
        // With the query returning false, the same press-move-release that moves a window
        // elsewhere leaves it where it was.
        frame.setEnabledQuery([] { return false; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint before = window.pos();
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(400, 15));
        QTest::mouseMove(&window, QPoint(450, 45));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(450, 45));
        QCOMPARE(window.pos(), before);
    }

    void doubleClickOnTopBandAndRightClick()
    {
        QWidget window;
        window.resize(800, 600);
        fh::WindowFrame frame(&window);
        QSignalSpy toggle(&frame, &fh::WindowFrame::toggleMaximizedRequested);
        QSignalSpy menu(&frame, &fh::WindowFrame::contextMenuRequested);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A double click at y 20 toggles maximize; the one at y 200, in the client area, does not,
        // so the count is 1.
        QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(300, 20));
        QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(toggle.count(), 1);
        // A right click at (15, 300) requests the context menu, even though x 15 lies outside the
        // 10-pixel resize band seen in the hit test rows.
        QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(15, 300));
        QCOMPARE(menu.count(), 1);
    }
};

QTEST_MAIN(TestWindowFrame)
#include "tst_windowframe.moc"
