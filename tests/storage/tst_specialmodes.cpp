/*
 * Checks that SpecialModes and SearchSession emit changed only when a value really differs, that
 * stop returns a search to Idle from Running and from AtHit alike, and that
 * leaveMaximizeAndFreeform sends a request only to the owner of each mode that is on.
 */
#include "storage/SearchSession.h"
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
        // Setting the same value again emits nothing, so the spy still counts one.
        modes.setFreeform(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(modes.any());
        modes.setFreeform(false);
        QCOMPARE(changed.count(), 2);
        QVERIFY(!modes.any());
    }

    // The search: a typed state, changed only on a real change, and one stop
    // for a walk and for a stop at a hit alike.
    void searchSessionStops()
    {
        SearchSession search;
        QSignalSpy changed(&search, &SearchSession::changed);
        search.setState(SearchSession::State::Running);
        search.setState(SearchSession::State::Running);
        QVERIFY(search.isRunning());
        QCOMPARE(changed.count(), 1);
        search.stop();
        QCOMPARE(search.state(), SearchSession::State::Idle);
        search.setState(SearchSession::State::AtHit);
        QVERIFY(search.isAtHit() && !search.isRunning());
        search.stop();
        QCOMPARE(search.state(), SearchSession::State::Idle);
        // Four emissions, for Running, Idle, AtHit and Idle. The repeated Running added none.
        QCOMPARE(changed.count(), 4);
    }

    void leaveAsksTheOwnerOfEachModeThatIsOn()
    {
        SpecialModes modes;
        QStringList asked;
        // Each handler logs its mode and turns that mode off, the way the mode's owner answers the
        // request.
        connect(&modes, &SpecialModes::leaveMaximizeRequested, [&] {
            asked << QStringLiteral("maximize");
            modes.setMaximize(false);
        });
        connect(&modes, &SpecialModes::cancelFreeformRequested, [&] {
            asked << QStringLiteral("freeform");
            modes.setFreeform(false);
        });
        // With no mode on, no request is sent.
        modes.leaveMaximizeAndFreeform();
        QVERIFY(asked.isEmpty());
        modes.setMaximize(true);
        modes.leaveMaximizeAndFreeform();
        QCOMPARE(asked, QStringList{QStringLiteral("maximize")});
        modes.setFreeform(true);
        // The maximize handler turned maximize off at the previous call, so only freeform is asked
        // now.
        modes.leaveMaximizeAndFreeform();
        QCOMPARE(asked.last(), QStringLiteral("freeform"));
        QVERIFY(!modes.any());
    }
};

QTEST_MAIN(TestSpecialModes)
#include "tst_specialmodes.moc"
