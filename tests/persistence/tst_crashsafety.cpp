#include "tst_categoryloadsave_fixture.h"

#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>

using namespace fh;
using namespace fh::test;

namespace {

const char kSaveLoopSwitch[] = "--save-loop";

// Two versions of one category that the helper saves in turn; a file that
// holds neither completely is torn.
CategoryModel version(int n)
{
    return n % 2 == 0 ? sampleCategory(QStringLiteral("first"), 20, 2000)
                      : sampleCategory(QStringLiteral("second"), 30, 1500);
}

// The helper: saves the category again and again until it is killed.
int runSaveLoop(const QString &database, const QString &temp)
{
    Instance instance(database, temp);
    // As in the program, the category is saved over the version it loaded.
    if (!instance.store.LoadCategory())
        return 3;
    std::puts("ready");
    std::fflush(stdout);
    for (int i = 0;; ++i) {
        instance.view.model() = version(i);
        instance.state.categoryChanged = true;
        if (!instance.store.SaveCategory())
            return 2;
        std::puts("saved");
        std::fflush(stdout);
    }
}

bool sameFileSystem(const QString &a, const QString &b)
{
    struct stat sa, sb;
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

// Spins instead of sleeping: the moment of the kill is what is tested.
void spin(int microseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.nsecsElapsed() < qint64(microseconds) * 1000) {
    }
}

} // namespace

class TestCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedSaveLeavesOldOrNewFile_data();
    void killedSaveLeavesOldOrNewFile();
    void cleanupTestCase();

private:
    QByteArray m_versions[2];
    int m_kills = 0;
    int m_killsAfterASave = 0;
};

void TestCrashSafety::initTestCase()
{
    for (int n = 0; n < 2; ++n)
        m_versions[n] = writeCategoryContent(version(n));
    QVERIFY(m_versions[0] != m_versions[1]);
}

void TestCrashSafety::killedSaveLeavesOldOrNewFile_data()
{
    QTest::addColumn<int>("delayUs");
    QTest::addColumn<bool>("tempElsewhere");
    // Moments spread over the first two or three saves (a save takes some
    // 10 to 40 ms with its syncs), covering every step of a save many times
    // over; every other one with the temp directory on another file system.
    constexpr int kMoments = 200;
    for (int k = 0; k < kMoments; ++k) {
        const int delay = (k * 7919) % 80000;
        const bool elsewhere = k % 2 == 1;
        QTest::addRow("kill after %d us%s", delay, elsewhere ? ", temp elsewhere" : "")
            << delay << elsewhere;
    }
}

void TestCrashSafety::killedSaveLeavesOldOrNewFile()
{
    QFETCH(int, delayUs);
    QFETCH(bool, tempElsewhere);
    TempDatabase dirs;
    QVERIFY(dirs.valid);
    QTemporaryDir otherDrive(QStringLiteral("/dev/shm/catstore-XXXXXX"));
    QString temp = dirs.temp;
    if (tempElsewhere && otherDrive.isValid() && !sameFileSystem(otherDrive.path(), dirs.database))
        temp = otherDrive.path();
    const QString fileName = dirs.database + QStringLiteral("01-01-Category.fhc");
    QVERIFY(writeFileDurably(fileName, m_versions[1]));

    QProcess helper;
    helper.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(kSaveLoopSwitch), dirs.database, temp});
    QVERIFY(helper.waitForStarted());
    QVERIFY(helper.waitForReadyRead());
    spin(delayUs);
    ::kill(pid_t(helper.processId()), SIGKILL);
    QVERIFY(helper.waitForFinished());
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
    ++m_kills;
    if (helper.readAllStandardOutput().contains("saved"))
        ++m_killsAfterASave;

    const QByteArray content = readAll(fileName);
    QVERIFY2(content == m_versions[0] || content == m_versions[1],
             qPrintable(QFile::exists(fileName)
                            ? QStringLiteral("torn file of %1 bytes").arg(content.size())
                            : QStringLiteral("category file missing")));

    QCOMPARE(readCategoryContent(content).status, 0);
}

void TestCrashSafety::cleanupTestCase()
{
    // The kills must have fallen into the first save and into later ones.
    if (m_kills > 1) {
        QVERIFY2(m_killsAfterASave > 0 && m_killsAfterASave < m_kills,
                 qPrintable(QStringLiteral("%1 of %2 runs killed after a completed save")
                                .arg(m_killsAfterASave)
                                .arg(m_kills)));
    }
}

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], kSaveLoopSwitch) == 0)
        return runSaveLoop(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    TestCrashSafety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashsafety.moc"
