// The real program as a process, killed with SIGKILL at random moments (while
// it holds a category with unsaved text, just after Ctrl+S, or at rest) and
// started again. After every restart each note a save confirmed before the
// kill is in the category file, the file reads back whole, and the first
// edit takes over the lock the killed copy left without a question and
// without losing a key. Keys come from outside as a user types them. Needs an
// X server and xdotool; elsewhere it skips.
//
// FH_KILL_ROUNDS sets the number of kills (12 by default).
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QtTest>

#include "ProgramProcess.h"
#include "persistence/CategoryFormatReader.h"
#include "rtf/RtfReader.h"
#include "storage/DurableFile.h"
#include "storage/LockFile.h"

using namespace fh;
using fh::test::windowsOf;

namespace {

// The category file read back: its notes as plain text, and whether it is
// whole.
struct ReadBack
{
    bool whole = false;
    QString notes;
};

ReadBack readBack(const QString &categoryFile)
{
    ReadBack back;
    const std::optional<QByteArray> bytes = readFileFresh(categoryFile);
    if (!bytes)
        return back;
    const CategoryReadResult read = readCategoryBytes(*bytes);
    back.whole = read.status == 0 && !read.damaged;
    for (const CategoryPage &page : read.category.pages) {
        for (const CategoryField &field : page.fields) {
            QTextDocument document;
            readRtf(field.rtf, &document);
            back.notes += document.toPlainText() + u'\n';
        }
    }
    return back;
}

} // namespace

class TestKilledProcess : public QObject
{
    Q_OBJECT

    test::ProgramHome m_program;

    qint64 lockHolderPid() const { return test::lockHolderPid(m_program.categoryFile()); }

private slots:
    void initTestCase()
    {
        if (const QString why = test::whyProgramProcessCannotRun(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY(m_program.prepare({test::oneFieldPage()}));
    }

    void cleanupTestCase()
    {
        if (m_program.process.state() != QProcess::NotRunning)
            m_program.kill();
    }

    void savedNotesSurviveKills()
    {
        const int rounds = qEnvironmentVariableIsSet("FH_KILL_ROUNDS")
                               ? qEnvironmentVariableIntValue("FH_KILL_ROUNDS")
                               : 12;
        QRandomGenerator random(27);
        QStringList confirmed;
        QStringList log;
        int kills[3] = {0, 0, 0};
        for (int round = 1; round <= rounds; ++round) {
            QVERIFY(m_program.start());
            // The first edit after a kill takes the killed copy's lock over:
            // no box, and every key arrives.
            const QString note = QStringLiteral("K%1Z").arg(round);
            QVERIFY(m_program.type(QStringLiteral(" ") + note));
            QTRY_COMPARE_WITH_TIMEOUT(lockHolderPid(), m_program.process.processId(), 20000);
            QCOMPARE(windowsOf(m_program.process).size(), 1);
            const int moment = int(random.bounded(3));
            ++kills[moment];
            if (moment == 0) {
                log << QStringLiteral("%1: typed %2, killed holding it").arg(round).arg(note);
            } else if (moment == 1) {
                // Killed somewhere in or after the save: the note may be
                // saved or not, but the file is whole.
                QVERIFY(m_program.press(QStringLiteral("ctrl+s")));
                QTest::qWait(int(random.bounded(40)));
                log << QStringLiteral("%1: typed %2, Ctrl+S, killed at once").arg(round).arg(note);
            } else {
                QVERIFY(m_program.press(QStringLiteral("ctrl+s")));
                QTRY_COMPARE_WITH_TIMEOUT(lockHolderPid(), qint64(0), 20000);
                confirmed << note;
                log << QStringLiteral("%1: typed %2, saved, killed at rest").arg(round).arg(note);
            }
            m_program.kill();

            const ReadBack back = readBack(m_program.categoryFile());
            QVERIFY2(back.whole, qPrintable(log.join(u'\n')));
            for (const QString &saved : std::as_const(confirmed))
                QVERIFY2(back.notes.contains(saved),
                         qPrintable(log.join(u'\n') + QStringLiteral("\nmissing ") + saved));
            // What a kill left unconfirmed but in the file counts from now on.
            if (moment == 1 && back.notes.contains(note))
                confirmed << note;
        }
        qInfo("%d kills: %d holding unsaved text, %d just after Ctrl+S, %d at rest", rounds,
              kills[0], kills[1], kills[2]);
    }
};

QTEST_MAIN(TestKilledProcess)
#include "tst_killedprocess.moc"
