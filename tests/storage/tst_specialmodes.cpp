#include "storage/SpecialModes.h"

#include <QSignalSpy>
#include <QTest>

using namespace fh;

class TestSpecialModes : public QObject
{
    Q_OBJECT

private slots:
    void changedOnlyOnARealChange()
    {
        SpecialModes modes;
        QSignalSpy changed(&modes, &SpecialModes::changed);
        modes.setFreeform(true);
        modes.setFreeform(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(modes.any());
        modes.setFreeform(false);
        modes.setSearchRunning(true);
        QCOMPARE(changed.count(), 3);
        // A running search does not freeze the window.
        QVERIFY(!modes.any());
    }

    void leaveAsksTheOwnerOfEachModeThatIsOn()
    {
        SpecialModes modes;
        QStringList asked;
        connect(&modes, &SpecialModes::leaveMaximizeRequested, [&] {
            asked << QStringLiteral("maximize");
            modes.setMaximize(false);
        });
        connect(&modes, &SpecialModes::cancelFreeformRequested, [&] {
            asked << QStringLiteral("freeform");
            modes.setFreeform(false);
        });
        modes.leaveMaximizeAndFreeform();
        QVERIFY(asked.isEmpty());
        modes.setMaximize(true);
        modes.leaveMaximizeAndFreeform();
        QCOMPARE(asked, QStringList{QStringLiteral("maximize")});
        modes.setFreeform(true);
        modes.leaveMaximizeAndFreeform();
        QCOMPARE(asked.last(), QStringLiteral("freeform"));
        QVERIFY(!modes.any());
    }
};

QTEST_MAIN(TestSpecialModes)
#include "tst_specialmodes.moc"
