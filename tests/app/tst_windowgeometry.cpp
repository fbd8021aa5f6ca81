// The saved window geometry comes back on screen, also after a monitor was removed.
#include <QtTest>

#include "app/WindowGeometry.h"
#include "geometry/Rounding.h"

using fh::SavedGeometry;
// Registering the type lets QTest::addColumn hold SavedGeometry values.
Q_DECLARE_METATYPE(SavedGeometry)

class TestWindowGeometry : public QObject
{
    Q_OBJECT
private slots:
    void restore_data()
    {
        QTest::addColumn<SavedGeometry>("saved");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<int>("categoriesWidth");

        // Left, top, width and height in ten-thousandths of the screen, then the categories width.
        // 5000 of 1920x1080 gives 960x540.
        const SavedGeometry normal{100, 50, 5000, 5000, 180};
        QTest::newRow("inside the desktop") << normal << QRect(100, 50, 960, 540) << 180;
        // Window positions off the desktop come back 20 pixels inside it.
        QTest::newRow("right of the desktop")
            << SavedGeometry{3000, 50, 5000, 5000, 180} << QRect(20, 50, 960, 540) << 180;
        QTest::newRow("below the desktop")
            << SavedGeometry{100, 1200, 5000, 5000, 180} << QRect(100, 20, 960, 540) << 180;
        // A saved width of 10000 fills the whole width, so the window starts at x 0 with no
        // 20-pixel inset.
        QTest::newRow("full width goes to the very edge")
            << SavedGeometry{3000, 50, 10000, 5000, 180} << QRect(0, 50, 1920, 540) << 180;
        QTest::newRow("left of the desktop")
            << SavedGeometry{-2000, 50, 5000, 5000, 180} << QRect(20, 50, 960, 540) << 180;
        // A width of 2000 gives 384 pixels. The categories width of 180 is cut to a quarter of
        // that, 96, and the minimum width becomes 96 + 300.
        QTest::newRow("categories wider than a quarter")
            << SavedGeometry{0, 0, 2000, 5000, 180} << QRect(0, 0, 384, 540) << 96;
        // 1920 * 1 / 10000 = 0.192 and 1080 * 25 / 10000 = 2.7: rounded, halves to even.
        QTest::newRow("tiny sizes round")
            << SavedGeometry{100, 100, 1, 25, 0} << QRect(100, 100, 0, 3) << 0;
    }

    void restore()
    {
        QFETCH(SavedGeometry, saved);
        QFETCH(QRect, expected);
        QFETCH(int, categoriesWidth);
        const QRect desktop(0, 0, 1920, 1080);
        const auto result = fh::restoreWindowGeometry(saved, desktop.size(), desktop, desktop);
        QCOMPARE(result.rect, expected);
        QCOMPARE(result.categoriesWidth, categoriesWidth);
        QCOMPARE(result.minimumWidth, categoriesWidth + 300);
    }

    void roundsHalfToEven()
    {
        // 0.5 and 2.5 go down to the even neighbour, 1.5 goes up to 2, and 2.6 is not a half, so
        // it rounds normally to 3.
        QCOMPARE(fh::roundHalfEven(0.5), 0);
        QCOMPARE(fh::roundHalfEven(1.5), 2);
        QCOMPARE(fh::roundHalfEven(2.5), 2);
        QCOMPARE(fh::roundHalfEven(-2.5), -2);
        QCOMPARE(fh::roundHalfEven(2.6), 3);
    }

    void storeIsTheInverseInTenThousandths()
    {
        // The inverse scale: 960 of 1920 is 5000, and 541 * 10000 / 1080 = 5009.26, truncated to
        // 5009.
        const auto saved = fh::storeWindowGeometry(QRect(10, 20, 960, 541), QSize(1920, 1080));
        QCOMPARE(saved.left, 10);
        QCOMPARE(saved.top, 20);
        QCOMPARE(saved.zoomHorizontal, 5000);
        QCOMPARE(saved.zoomVertical, 5009); // integer division
    }
};

QTEST_GUILESS_MAIN(TestWindowGeometry)
#include "tst_windowgeometry.moc"
