// The orderly exit saves in a fixed order; the emergency exit writes nothing
// and tells the user at most once.
#include <QtTest>

#include "app/ExitController.h"
#include "common/ScriptedHost.h"
#include "storage/AppState.h"

using fh::AppState;
using fh::ExitController;
using fh::ExitSteps;

namespace {

// Steps that record their names, and save only what is marked changed.
ExitSteps recordingSteps(AppState &state, QStringList &log)
{
    ExitSteps steps;
    steps.acceptOpenRenameUnchanged = [&log] { log << QStringLiteral("rename-unchanged"); };
    steps.stopStartTimer = [&log] { log << QStringLiteral("timer"); };
    steps.saveColumnIfChanged = [&state, &log] {
        if (state.columnChanged)
            log << QStringLiteral("column");
    };
    steps.saveSettings = [&state, &log] {
        if (state.settingsChanged)
            log << QStringLiteral("settings");
    };
    steps.leaveSpecialModes = [&log] { log << QStringLiteral("modes"); };
    steps.saveCategory = [&state, &log] {
        if (state.categoryChanged)
            log << QStringLiteral("category");
    };
    steps.endMessageLoop = [&log] { log << QStringLiteral("quit"); };
    return steps;
}

} // namespace

class TestExit : public QObject
{
    Q_OBJECT
private slots:
    void orderlyExitSavesColumnSettingsCategoryInOrder()
    {
        AppState state;
        fh::test::ScriptedHost host;
        QStringList log;
        state.columnChanged = state.settingsChanged = state.categoryChanged = true;
        ExitController exit(state, host, recordingSteps(state, log));

        QVERIFY(exit.exitFolioharbour());
        QCOMPARE(log, (QStringList{"rename-unchanged", "timer", "column", "settings", "modes",
                                   "category", "quit"}));
        QVERIFY(host.errors.isEmpty());
    }

    void failingSaveDoesNotStopTheExit()
    {
        AppState state;
        fh::test::ScriptedHost host;
        QStringList log;
        ExitSteps steps = recordingSteps(state, log);
        steps.saveSettings = [] { throw std::runtime_error("disk gone"); };
        state.categoryChanged = true;
        ExitController exit(state, host, steps);

        QVERIFY(exit.exitFolioharbour());
        QVERIFY(log.contains(QStringLiteral("category")));
        QCOMPARE(log.last(), QStringLiteral("quit"));
    }

    void emergencyExitWritesNothing_data()
    {
        QTest::addColumn<bool>("showMessage");
        QTest::addColumn<bool>("alreadyReported");
        QTest::addColumn<int>("expectedMessages");
        QTest::newRow("message asked") << true << false << 1;
        QTest::newRow("no message asked") << false << false << 0;
        QTest::newRow("error already reported") << true << true << 0;
    }

    void emergencyExitWritesNothing()
    {
        QFETCH(bool, showMessage);
        QFETCH(bool, alreadyReported);
        QFETCH(int, expectedMessages);
        AppState state;
        fh::test::ScriptedHost host;
        QStringList log;
        state.columnChanged = state.settingsChanged = state.categoryChanged = true;
        state.saveErrorReported = alreadyReported;
        state.searchState = 2;
        ExitController exit(state, host, recordingSteps(state, log));

        exit.notfallExitNixSpeichern(showMessage);

        QVERIFY(state.emergency);
        QCOMPARE(state.searchState, 0);
        QVERIFY(!log.contains(QStringLiteral("column")));
        QVERIFY(!log.contains(QStringLiteral("settings")));
        QVERIFY(!log.contains(QStringLiteral("category")));
        QCOMPARE(log.last(), QStringLiteral("quit"));
        QCOMPARE(host.errors.size(), expectedMessages);
        if (expectedMessages)
            QVERIFY(host.errors.first().startsWith(QStringLiteral("Bir Dosya Hatası oluştu!")));
        QVERIFY(state.saveErrorReported == (alreadyReported || showMessage));
    }

    void secondEmergencyExitStaysQuiet()
    {
        AppState state;
        fh::test::ScriptedHost host;
        QStringList log;
        ExitController exit(state, host, recordingSteps(state, log));
        exit.notfallExitNixSpeichern(true);
        exit.notfallExitNixSpeichern(true);
        QCOMPARE(host.errors.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestExit)
#include "tst_exit.moc"
