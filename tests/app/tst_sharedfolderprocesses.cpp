// Two real processes of the program, as on two computers: each with its own
// home and settings, its notes in one folder served by a local sshd and
// mounted twice with sshfs (default options). Keys come from outside as a
// user types them. The turns: A edits, B edits (refused, A named), A saves,
// B edits (A's text reloaded first), B saves, A edits (B's text reloaded),
// both end; every confirmed save is in the final file. Needs an X server,
// xdotool, sshd and sshfs; elsewhere it says why it skips.
#include <QGuiApplication>
#include <QTextDocument>
#include <QtTest>

#include "ProgramProcess.h"
#include "common/SshfsShare.h"
#include "persistence/CategoryFormatReader.h"
#include "rtf/RtfReader.h"
#include "storage/DurableFile.h"
#include "storage/LockFile.h"

#include <memory>

using namespace fh;
using fh::test::windowsOf;

namespace {

QString notesIn(const QString &categoryFile)
{
    const std::optional<QByteArray> bytes = readFileFresh(categoryFile);
    if (!bytes)
        return QString();
    QString notes;
    for (const CategoryPage &page : readCategoryBytes(*bytes).category.pages) {
        for (const CategoryField &field : page.fields) {
            QTextDocument document;
            readRtf(field.rtf, &document);
            notes += document.toPlainText() + u'\n';
        }
    }
    return notes;
}

} // namespace

class TestSharedFolderProcesses : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::SshfsShare> m_share;

    QString categoryFile() const
    {
        return m_share->server() + QStringLiteral("notes/") + getCategoryFileName(1);
    }
    qint64 lockHolderPid() const { return test::lockHolderPid(categoryFile()); }

private slots:
    void initTestCase()
    {
        if (const QString why = test::whyProgramProcessCannotRun(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QString whyNot;
        m_share = test::SshfsShare::create(&whyNot);
        if (!m_share)
            QSKIP(qPrintable(QStringLiteral("two sshfs mounts are not possible here: ") + whyNot));
    }

    void cleanupTestCase() { m_share.reset(); }

    void turnsBetweenTwoComputers()
    {
        const QByteArray list = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n"
                                "\\pard\\f0\\fs20 Liste\\par\r\n}\r\n";
        QVERIFY(test::writeNotesFolder(m_share->server() + QStringLiteral("notes/"),
                                       {test::oneFieldPage(list)}));
        test::ProgramHome a;
        test::ProgramHome b;
        QVERIFY(a.prepare({}, m_share->mount(0) + QStringLiteral("notes")));
        QVERIFY(b.prepare({}, m_share->mount(1) + QStringLiteral("notes")));
        QVERIFY(a.start());
        QVERIFY(b.start());
        const QString file = categoryFile();

        // A edits: its lock file appears on the server.
        QVERIFY(a.type(QStringLiteral(" XA1Y")));
        QTRY_COMPARE_WITH_TIMEOUT(lockHolderPid(), a.process.processId(), 20000);

        // B edits a second later: refused with a box that names A.
        QTest::qWait(1000);
        QVERIFY(b.type(QStringLiteral("b")));
        QTRY_VERIFY_WITH_TIMEOUT(windowsOf(b.process).size() > 1, 20000);
        QVERIFY(b.answerBox(QStringLiteral("Return")));
        QTRY_COMPARE_WITH_TIMEOUT(windowsOf(b.process).size(), 1, 20000);
        QCOMPARE(lockHolderPid(), a.process.processId());

        // A saves: its note is in the file, its lock gone.
        QVERIFY(a.press(QStringLiteral("ctrl+s")));
        QTRY_COMPARE_WITH_TIMEOUT(lockHolderPid(), qint64(0), 20000);
        QVERIFY(notesIn(file).contains(QStringLiteral("XA1Y")));

        // B edits: A's text is reloaded first, then B holds the category.
        QVERIFY(b.type(QStringLiteral(" XB2Y")));
        QTRY_COMPARE_WITH_TIMEOUT(lockHolderPid(), b.process.processId(), 20000);
        QVERIFY(b.press(QStringLiteral("ctrl+s")));
        QTRY_COMPARE_WITH_TIMEOUT(lockHolderPid(), qint64(0), 20000);
        QString notes = notesIn(file);
        QVERIFY2(notes.contains(QStringLiteral("XA1Y")) && notes.contains(QStringLiteral("XB2Y")),
                 qPrintable(notes));

        // A edits: B's text is reloaded first.
        QVERIFY(a.type(QStringLiteral(" XA3Y")));
        QTRY_COMPARE_WITH_TIMEOUT(lockHolderPid(), a.process.processId(), 20000);

        // Both end the orderly way.
        a.stop();
        b.stop();
        QCOMPARE(a.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(b.process.exitStatus(), QProcess::NormalExit);
        notes = notesIn(file);
        for (const char *note : {"XA1Y", "XB2Y", "XA3Y"})
            QVERIFY2(notes.contains(QLatin1String(note)), qPrintable(notes));
        QVERIFY2(!notes.contains(u'b'), qPrintable(notes)); // B's refused key
        QVERIFY(!QFile::exists(lockFileName(file)));
        QVERIFY(!isReadOnly(file));
    }
};

QTEST_MAIN(TestSharedFolderProcesses)
#include "tst_sharedfolderprocesses.moc"
