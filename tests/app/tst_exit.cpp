// The orderly exit saves in a fixed order; the emergency exit writes nothing
// and tells the user at most once.
#include <QtTest>

#include <functional>

#include "app/ExitController.h"
#include "common/ScriptedHost.h"
#include "storage/AppState.h"

using fh::AppState;
using fh::ExitController;
using fh::ExitSteps;

namespace {

// Steps that record their names, and save only what is marked changed.
struct RecordingSteps : ExitSteps
{
    // Only references to state and log are held, so both must outlive the steps object.
    RecordingSteps(AppState &state, QStringList &log) : state(state), log(log) {}

    void acceptOpenRenameUnchanged() override { log << QStringLiteral("rename-unchanged"); }
    void stopStartTimer() override { log << QStringLiteral("timer"); }
    // Save steps log their name only when the matching changed flag is set, so the log shows which
    // saves actually ran.
    void saveColumnIfChanged() override
    {
        if (state.columnChanged)
            log << QStringLiteral("column");
    }
    void saveSettings() override
    {
        // The fault hook runs before anything is logged, so a test can make this save step throw.
        if (settingsFault)
            settingsFault();
        if (state.settingsChanged)
            log << QStringLiteral("settings");
    }
    void leaveSpecialModes() override { log << QStringLiteral("modes"); }
    bool saveCategoryAtExit() override
    {
        // When set, categorySave replaces the default behaviour entirely, and its return value
        // reports whether the save succeeded.
        if (categorySave)
            return categorySave();
        if (state.categoryChanged)
            log << QStringLiteral("category");
        return true;
    }
    // An empty rescueFile stands for a rescue file that could not be written.
    QString writeRescueFile() override
    {
        log << QStringLiteral("rescue");
        return rescueFile;
    }
    void endMessageLoop() override { log << QStringLiteral("quit"); }

    AppState &state;
    QStringList &log;
    std::function<bool()> categorySave;
    std::function<void()> settingsFault;
    QString rescueFile = QStringLiteral("/rescue/01-01-Category 20261213-120000.fhc");
};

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
        RecordingSteps steps(state, log);
        ExitController exit(state, host, steps);

        QVERIFY(exit.exitFolioharbour());
        // Changed flags are set for all three saves, so every step appears in the log; the order
        // compared here is the order ExitController must call them in.
        QCOMPARE(log, (QStringList{"rename-unchanged", "timer", "column", "settings", "modes",
                                   "category", "quit"}));
        QVERIFY(host.errors.isEmpty());
    }

    // A category that cannot be saved never ends with the program unless the
    // user chose a rescue file; a session ending writes one without asking.
    void unsavedCategoryAtExit_data()
    {
        // Each value in choices is the host's answer to the next question, in turn. Judging by the
        // row names, 0 means try again, 1 means rescue file and 2 means back to the program.
        // failures is the number of category saves that fail before one succeeds.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("rescueWritten");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<int>("questions");
        const int user = int(fh::ExitKind::User);
        const int session = int(fh::ExitKind::Session);
        // With 99 failures, every save attempt in the row fails.
        QTest::newRow("back to the program") << user << QList<int>{2} << 99 << true << false << 1;
        // With no scripted answers, the host's default answer must keep the program running.
        QTest::newRow("nothing chosen: the safe answer stays")
            << user << QList<int>{} << 99 << true << false << 1;
        QTest::newRow("try again, saved") << user << QList<int>{0} << 1 << true << true << 1;
        QTest::newRow("rescue file") << user << QList<int>{1} << 99 << true << true << 1;
        // The rescue file comes back empty, so the question is asked a second time and the answer
        // 2 returns to the program.
        QTest::newRow("no rescue file either, then back")
            << user << QList<int>{1, 2} << 99 << false << false << 2;
        // A session ending asks no questions, writes the rescue file and ends regardless.
        QTest::newRow("session ends") << session << QList<int>{} << 99 << true << true << 0;
    }

    void unsavedCategoryAtExit()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, choices);
        QFETCH(int, failures);
        QFETCH(bool, rescueWritten);
        QFETCH(bool, ends);
        QFETCH(int, questions);
        AppState state;
        fh::test::ScriptedHost host;
        host.choices = choices;
        QStringList log;
        RecordingSteps steps(state, log);
        int saves = 0;
        // Worked example for failures = 1: the first call gives saves = 1, and 1 > 1 is false, so
        // the save fails; the second call gives 2 > 1, so it succeeds.
        steps.categorySave = [&saves, failures] { return ++saves > failures; };
        steps.rescueFile = rescueWritten ? QStringLiteral("/rescue/file.fhc") : QString();
        ExitController exit(state, host, steps);

        QCOMPARE(exit.exitFolioharbour(fh::ExitKind(kind)), ends);

        QCOMPARE(exit.exitRequested(), ends);
        QCOMPARE(log.contains(QStringLiteral("quit")), ends);
        QCOMPARE(host.questions.size(), questions);
        // Comparing kind with 0 treats every kind other than the one with value 0 as the session
        // row, where the rescue file is always written.
        QCOMPARE(log.contains(QStringLiteral("rescue")), choices.contains(1) || kind != 0);
        if (ends && choices.contains(1))
            QVERIFY(host.infos.value(0).contains(QStringLiteral("/rescue/file.fhc")));
    }

    void failingSaveDoesNotStopTheExit()
    {
        AppState state;
        fh::test::ScriptedHost host;
        QStringList log;
        RecordingSteps steps(state, log);
        // The exception is thrown from inside saveSettings, yet the exit must still save the
        // category and end with quit.
        steps.settingsFault = [] { throw std::runtime_error("disk gone"); };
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
        // Marks an error as already reported by an earlier step.
        state.saveErrorReported = alreadyReported;
        // The search is left at a hit so the test can check that the emergency exit resets it to
        // Idle.
        state.search().setState(fh::SearchSession::State::AtHit);
        RecordingSteps steps(state, log);
        ExitController exit(state, host, steps);

        // No save step may run, but endMessageLoop still must, as the last logged entry.
        exit.notfallExitNixSpeichern(showMessage);

        QVERIFY(state.emergency);
        QCOMPARE(state.search().state(), fh::SearchSession::State::Idle);
        QVERIFY(!log.contains(QStringLiteral("column")));
        QVERIFY(!log.contains(QStringLiteral("settings")));
        QVERIFY(!log.contains(QStringLiteral("category")));
        QCOMPARE(log.last(), QStringLiteral("quit"));
        QCOMPARE(host.errors.size(), expectedMessages);
        if (expectedMessages)
            QVERIFY(host.errors.first().startsWith(QStringLiteral("Bir Dosya Hatası oluştu!")));
        // The reported flag ends up true if it already was, or if a message was requested.
        QVERIFY(state.saveErrorReported == (alreadyReported || showMessage));
    }

    void secondEmergencyExitStaysQuiet()
    {
        AppState state;
        fh::test::ScriptedHost host;
        QStringList log;
        RecordingSteps steps(state, log);
        ExitController exit(state, host, steps);
        exit.notfallExitNixSpeichern(true);
        // The first call set saveErrorReported, so the second call shows no further message.
        exit.notfallExitNixSpeichern(true);
        QCOMPARE(host.errors.size(), 1);
    }
};

// ScriptedHost collects errors, questions and infos in lists, so no widget application is needed
// here.
QTEST_GUILESS_MAIN(TestExit)
#include "tst_exit.moc"
