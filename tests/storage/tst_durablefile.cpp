/*
 * Tests the durable file helpers by writing, copying, moving, replacing, removing and locking
 * files in a QTemporaryDir, then checking the bytes, modes, timestamps and directory listings that
 * remain. Fault injection goes through the `files` member: a test arms a count of failures, and
 * the next operations of that kind fail one by one. Cross-file-system cases need /dev/shm on a
 * different device from the temp folder and skip otherwise. The lock tests check that setReadOnly
 * remembers exactly which write bits it removed, so that a release restores only those bits and
 * only on the same file.
 */
#include "common/FailingFileOperations.h"
#include "storage/DurableFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace fh;

namespace {

// Returns the "<missing>" sentinel instead of an empty array, so a missing file never compares
// equal to expected empty content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

bool makeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

dev_t deviceOf(const QString &path)
{
    struct stat st;
    // Yields dev_t(-1) when stat fails; if both paths fail, the two values are equal and the
    // caller skips.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : dev_t(-1);
}

// The append-only flag: files can be added to the directory but not removed,
// which holds for root as well.
bool setAppendOnly(const QString &directory, bool on)
{
    // Inode flags are read and set through ioctl on a directory descriptor; any failure along the
    // way returns false, and the descriptor is closed in every case.
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    bool ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // Read-modify-write keeps all other inode flags as they were and toggles only
        // FS_APPEND_FL.
        flags = on ? (flags | FS_APPEND_FL) : (flags & ~FS_APPEND_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0)
        ::close(fd);
    return ok;
}

} // namespace

class TestDurableFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and clears any fault count a test left armed, so no later
    // test inherits an injected failure.
    void cleanup() { files.reset(); }

    void writeCreatesAndTruncates();
    void writeFailures();
    void injectedWriteFaultsAreCounted();
    void moveWithinDirectory();
    void moveRefusals_data();
    void moveRefusals();
    void moveAcrossFileSystems();
    void moveAcrossFileSystemsKeepsSourceWhenItCannotBeRemoved();
    void injectedMoveFault();
    void copyReplacesTarget();
    void removeFile_data();
    void removeFile();
    void syncDirectory();
    void fileAgeIsExact();
    void readOnlyBits_data();
    void readOnlyBits();
    void releaseGivesBackExactlyWhatTheLockTook_data();
    void releaseGivesBackExactlyWhatTheLockTook();
    void releaseOfAForeignLockGivesOnlyTheOwnersWriteBit_data();
    void releaseOfAForeignLockGivesOnlyTheOwnersWriteBit();
    void lockOfAReplacedFileIsNotReleasedOntoTheNewOne();
    void replaceKeepsPermissionsAndLeavesNoTemporaryFile();
    void failedReplaceKeepsTheOldFile_data();
    void failedReplaceKeepsTheOldFile();

private:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    // Armed with failNextWrites/failNextMoves; each failing operation uses up one count.
    test::FailingFileOperations files;
};

void TestDurableFile::writeCreatesAndTruncates()
{
    const QString file = path("w.txt");
    // Seventeen bytes with CRLF pairs and an embedded NUL: 4+2+4+2+1+4. The comparison proves the
    // bytes are written unchanged, with no line-ending conversion and no cut at the NUL.
    const QByteArray data("line\r\nnext\r\n\0tail", 17);
    QVERIFY(writeFileDurably(file, data));
    QCOMPARE(readAll(file), data);
    // A shorter second write must truncate, so "x" cannot keep the tail of the previous 17 bytes.
    QVERIFY(writeFileDurably(file, "x"));
    QCOMPARE(readAll(file), QByteArray("x"));
    QVERIFY(writeFileDurably(file, QByteArray()));
    QCOMPARE(QFileInfo(file).size(), 0);
}

void TestDurableFile::writeFailures()
{
    // The parent folders are not created on demand.
    QVERIFY(!writeFileDurably(path("missing/dir/file.txt"), "a"));
    QVERIFY(!writeFileDurably(QString(), "a"));
    // A directory cannot be written as a file.
    QVERIFY(!writeFileDurably(dir.path(), "a"));
    QVERIFY(makeFile(path("plain"), "p"));
    // "plain" is a regular file, so a path below it cannot be opened.
    QVERIFY(!writeFileDurably(path("plain/below"), "a"));
}

void TestDurableFile::injectedWriteFaultsAreCounted()
{
    const QString file = path("faults.txt");
    QVERIFY(writeFileDurably(file, "old"));
    // Two failures are armed: the write below uses the first, and the copy uses the second. The
    // third call succeeds, which shows the counter is exhausted.
    files.failNextWrites(2);
    QVERIFY(!writeFileDurably(file, "new"));
    QVERIFY(!copyFileDurably(file, path("copy.txt")));
    // A failed write leaves the previous content intact, and a failed copy leaves no partial
    // target.
    QCOMPARE(readAll(file), QByteArray("old"));
    QVERIFY(!QFile::exists(path("copy.txt")));
    QVERIFY(writeFileDurably(file, "new"));
    QCOMPARE(readAll(file), QByteArray("new"));
}

void TestDurableFile::moveWithinDirectory()
{
    const QString from = path("from.txt");
    const QString to = path("to.txt");
    QVERIFY(makeFile(from, "content"));
    QVERIFY(moveFileDurably(from, to));
    QVERIFY(!QFile::exists(from));
    QCOMPARE(readAll(to), QByteArray("content"));
}

void TestDurableFile::moveRefusals_data()
{
    QTest::addColumn<bool>("sourceExists");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QString>("targetDir");

    // Each row must leave every existing file untouched and create nothing new.
    QTest::newRow("existing target is never overwritten") << true << true << QString();
    QTest::newRow("missing source") << false << false << QString();
    QTest::newRow("missing target folder") << true << false << QStringLiteral("nowhere");
}

void TestDurableFile::moveRefusals()
{
    QFETCH(bool, sourceExists);
    QFETCH(bool, targetExists);
    QFETCH(QString, targetDir);

    QTemporaryDir local;
    const QString from = local.filePath("a.txt");
    // For the "nowhere" row, the target sits in a subfolder that is never created.
    const QString to =
        local.filePath(targetDir.isEmpty() ? QStringLiteral("b.txt") : targetDir + "/b.txt");
    if (sourceExists)
        QVERIFY(makeFile(from, "source"));
    if (targetExists)
        QVERIFY(makeFile(to, "target"));

    QVERIFY(!moveFileDurably(from, to));
    if (sourceExists)
        QCOMPARE(readAll(from), QByteArray("source"));
    if (targetExists)
        QCOMPARE(readAll(to), QByteArray("target"));
    // Counting only files: for example, the existing-target row expects exactly 2, so any leftover
    // temporary file would raise the count.
    QCOMPARE(QDir(local.path()).entryList(QDir::Files | QDir::Hidden).size(),
             int(sourceExists) + int(targetExists));
}

void TestDurableFile::moveAcrossFileSystems()
{
    QTemporaryDir other(QStringLiteral("/dev/shm/fh-durable-XXXXXX"));
    if (!other.isValid() || deviceOf(other.path()) == deviceOf(dir.path()))
        QSKIP("needs /dev/shm on a file system other than the temp folder");

    const QString from = other.filePath("source.txt");
    const QString to = path("moved.txt");
    // 200000 'z' bytes plus the 6-byte "head\r\n" prefix make 200006 bytes, large enough that a
    // copy cannot pass by accident with a tiny buffer.
    QByteArray data(200000, 'z');
    data.prepend("head\r\n");
    QVERIFY(makeFile(from, data));
    // 0640 in effect. The check below masks WriteGroup as well, to show no group write bit is
    // added in the copy.
    QVERIFY(QFile::setPermissions(from, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // The stamp has a nonzero millisecond part (123), so it survives only if the move keeps
    // sub-second precision.
    const QDateTime stamp = QDateTime::fromMSecsSinceEpoch(1700000000123);
    {
        // The inner scope closes the file before the move, so the move sees the stamp that was
        // just set.
        QFile f(from);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }

    // The two devices differ, so the move cannot be a plain rename. Content, mtime and mode must
    // all be carried across and the source deleted.
    QVERIFY(moveFileDurably(from, to));
    QVERIFY(!QFile::exists(from));
    QCOMPARE(readAll(to), data);
    QCOMPARE(getFileAge(to), stamp.toMSecsSinceEpoch());
    QCOMPARE(QFile::permissions(to) &
                 (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // No temporary copy is left beside the target.
    QCOMPARE(QDir(dir.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden), QStringList());

    // Across file systems an existing target is refused as well.
    QVERIFY(makeFile(from, "again"));
    // Even across devices, the target is checked for existence before any copy starts.
    QVERIFY(!moveFileDurably(from, to));
    QCOMPARE(readAll(to), data);
    QCOMPARE(readAll(from), QByteArray("again"));
}

void TestDurableFile::moveAcrossFileSystemsKeepsSourceWhenItCannotBeRemoved()
{
    QTemporaryDir other(QStringLiteral("/dev/shm/fh-durable-XXXXXX"));
    if (!other.isValid() || deviceOf(other.path()) == deviceOf(dir.path()))
        QSKIP("needs /dev/shm on a file system other than the temp folder");
    QTemporaryDir sourceDir;
    const QString from = sourceDir.filePath("kept.txt");
    const QString to = other.filePath("target.txt");
    QVERIFY(makeFile(from, "kept"));
    // Files can still be created inside an append-only source folder, but the source can no longer
    // be unlinked. The copy can therefore succeed while deleting the source cannot.
    if (!setAppendOnly(sourceDir.path(), true))
        QSKIP("the file system refuses the append-only flag here");

    const bool moved = moveFileDurably(from, to);
    // The flag is cleared before any assertion, because a failing QVERIFY returns early and would
    // leave a folder that QTemporaryDir cannot delete.
    QVERIFY(setAppendOnly(sourceDir.path(), false));
    QVERIFY(!moved);
    QCOMPARE(readAll(from), QByteArray("kept"));
    QVERIFY(!QFile::exists(to));
    // The copy made on the other device must be removed again when the move fails.
    QCOMPARE(QDir(other.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestDurableFile::injectedMoveFault()
{
    const QString from = path("fault-from.txt");
    const QString to = path("fault-to.txt");
    QVERIFY(makeFile(from, "x"));
    // Only one failure is armed, so the retry below succeeds and shows the source was left
    // movable.
    files.failNextMoves(1);
    QVERIFY(!moveFileDurably(from, to));
    QVERIFY(QFile::exists(from));
    QVERIFY(!QFile::exists(to));
    QVERIFY(moveFileDurably(from, to));
}

void TestDurableFile::copyReplacesTarget()
{
    const QString from = path("copy-from.txt");
    const QString to = path("copy-to.txt");
    QVERIFY(makeFile(from, "fresh"));
    // The stale target is longer than the new content, so any leftover tail would show up in the
    // comparison.
    QVERIFY(makeFile(to, "stale and longer"));
    QVERIFY(copyFileDurably(from, to));
    QCOMPARE(readAll(to), QByteArray("fresh"));
    QCOMPARE(readAll(from), QByteArray("fresh"));
    // Copying a missing source fails before the existing target is touched.
    QVERIFY(!copyFileDurably(path("no-such-file"), to));
    QCOMPARE(readAll(to), QByteArray("fresh"));
}

void TestDurableFile::removeFile_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("expected");
    QTest::newRow("existing file") << true << false << true;
    QTest::newRow("read-only file") << true << true << true;
    // A missing file counts as success, so callers can remove without checking first.
    QTest::newRow("missing file counts as removed") << false << false << true;
}

void TestDurableFile::removeFile()
{
    QFETCH(bool, create);
    QFETCH(bool, readOnly);
    QFETCH(bool, expected);
    const QString file = path("remove.txt");
    if (create)
        QVERIFY(makeFile(file, "r"));
    if (readOnly)
        QVERIFY(setReadOnly(file, true));
    // Written as fh::removeFile because the test slot of the same name would otherwise hide the
    // free function.
    QCOMPARE(fh::removeFile(file), expected);
    QVERIFY(!QFile::exists(file));
}

void TestDurableFile::syncDirectory()
{
    QVERIFY(fh::syncDirectory(dir.path()));
    // A path that does not exist cannot be opened for syncing, so the call reports failure.
    QVERIFY(!fh::syncDirectory(path("not-there")));
}

void TestDurableFile::fileAgeIsExact()
{
    const QString file = path("age.txt");
    // -1 marks a file that does not exist.
    QCOMPARE(getFileAge(file), qint64(-1));
    QVERIFY(makeFile(file, "a"));
    // The nonzero millisecond part (987) shows the age is reported with millisecond precision.
    const QDateTime stamp = QDateTime::fromMSecsSinceEpoch(1600000000987);
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    QCOMPARE(getFileAge(file), stamp.toMSecsSinceEpoch());
}

void TestDurableFile::readOnlyBits_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("readOnly");
    // Only when all three write bits are clear; any single write bit, even one for group or
    // others, makes the file writable.
    QTest::newRow("all write bits clear") << 0444 << true;
    QTest::newRow("owner may write") << 0644 << false;
    QTest::newRow("only group may write") << 0464 << false;
    QTest::newRow("only others may write") << 0446 << false;
}

void TestDurableFile::readOnlyBits()
{
    QFETCH(int, mode);
    QFETCH(bool, readOnly);
    const QString file = path("bits.txt");
    QVERIFY(makeFile(file, "b"));
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
    QCOMPARE(isReadOnly(file), readOnly);
    QVERIFY(fh::removeFile(file));
}

namespace {

int modeOf(const QString &file)
{
    struct stat st;
    // Masking with 0777 drops the file-type bits, so results compare directly with chmod modes; -1
    // marks a failed stat.
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

int processUmask()
{
    // umask can only be read by setting it, so 022 is set briefly and the old mask put straight
    // back.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return int(mask);
}

} // namespace

void TestDurableFile::releaseGivesBackExactlyWhatTheLockTook_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("locked");
    // Locking clears every write bit: 0640→0440, 0660→0440, 0666→0444, 0464→0444.
    QTest::newRow("owner and group read") << 0640 << 0440;
    QTest::newRow("group may write") << 0660 << 0440;
    QTest::newRow("private") << 0600 << 0400;
    QTest::newRow("everyone may write") << 0666 << 0444;
    QTest::newRow("only group may write") << 0464 << 0444;
}

void TestDurableFile::releaseGivesBackExactlyWhatTheLockTook()
{
    QFETCH(int, mode);
    QFETCH(int, locked);
    const QString file = path("toggle.txt");
    QVERIFY(makeFile(file, "t"));
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);

    QVERIFY(setReadOnly(file, true));
    QCOMPARE(modeOf(file), locked);
    QVERIFY(isReadOnly(file));
    // Locking a locked file takes nothing more and forgets nothing.
    QVERIFY(setReadOnly(file, true));
    QVERIFY(setReadOnly(file, false));
    QCOMPARE(modeOf(file), mode);
    QVERIFY(!isReadOnly(file));
    // Released once: a second release gives at most the owner's write bit.
    QVERIFY(setReadOnly(file, false));
    // With nothing left to restore, the second release adds only the owner's write bit the umask
    // permits. Under umask 022, 0464 becomes 0664, while 0640 already has that bit and stays as it
    // is.
    QCOMPARE(modeOf(file), mode | (0200 & ~processUmask()));
    QVERIFY(fh::removeFile(file));
}

// A lock this process did not take (another instance's, or one set by hand):
// releasing it gives back only the owner's write bit the umask allows.
void TestDurableFile::releaseOfAForeignLockGivesOnlyTheOwnersWriteBit_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("expected");
    QTest::newRow("umask 022") << 022 << 0640;
    QTest::newRow("umask 002") << 002 << 0640;
    QTest::newRow("umask 077") << 077 << 0640;
    // The owner keeps the way out of the lock whatever the umask says.
    QTest::newRow("umask 277") << 0277 << 0640;
}

void TestDurableFile::releaseOfAForeignLockGivesOnlyTheOwnersWriteBit()
{
    QFETCH(int, umask);
    QFETCH(int, expected);
    const QString file = path("foreign.txt");
    QVERIFY(makeFile(file, "f"));
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0440), 0);
    // The umask is restored before any assertion, so a failing check cannot leave the process with
    // a changed umask for later tests.
    const mode_t previous = ::umask(mode_t(umask));
    const bool released = setReadOnly(file, false);
    ::umask(previous);
    QVERIFY(released);
    // Every row expects 0440|0200: only the owner's write bit is added, never group or other bits.
    QCOMPARE(modeOf(file), expected);
    QVERIFY(fh::removeFile(file));

    // Locking and releasing a missing file both report failure.
    QVERIFY(!setReadOnly(path("missing.txt"), true));
    QVERIFY(!setReadOnly(path("missing.txt"), false));
}

// A lock taken before the file was replaced under the same name (another
// instance's save) gives nothing back to the new file.
void TestDurableFile::lockOfAReplacedFileIsNotReleasedOntoTheNewOne()
{
    const QString file = path("replaced.txt");
    QVERIFY(makeFile(file, "old"));
    // The remembered lock of this file covers 0222, the write bits taken from 0666.
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0666), 0);
    QVERIFY(setReadOnly(file, true));
    const QString other = path("other.txt");
    QVERIFY(makeFile(other, "new"));
    QCOMPARE(::chmod(QFile::encodeName(other).constData(), 0440), 0);
    // The rename puts a different inode under the same name, and that inode never had those bits.
    QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()),
             0);
    QVERIFY(setReadOnly(file, false));
    // Under umask 022 this is 0640, not 0666: the remembered group and other bits are not applied
    // to the new file.
    QCOMPARE(modeOf(file), 0440 | (0200 & ~processUmask()));
}

void TestDurableFile::replaceKeepsPermissionsAndLeavesNoTemporaryFile()
{
    const QString file = path("settings.xml");
    QVERIFY(makeFile(file, "old and longer"));
    // An unusual mode that a freshly created file would never get from the umask, so keeping it
    // proves it was copied onto the replacement.
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0604), 0);
    QVERIFY(replaceFileDurably(file, "new"));
    QCOMPARE(readAll(file), QByteArray("new"));
    QCOMPARE(modeOf(file), 0604);
    // The staging file used for the replacement must be gone after success.
    QCOMPARE(QDir(dir.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden), QStringList());

    const QString fresh = path("fresh.xml");
    QVERIFY(replaceFileDurably(fresh, "first"));
    QCOMPARE(readAll(fresh), QByteArray("first"));
    // Replacement needs an existing parent folder and a non-empty path.
    QVERIFY(!replaceFileDurably(path("missing/dir/file.xml"), "x"));
    QVERIFY(!replaceFileDurably(QString(), "x"));
}

void TestDurableFile::failedReplaceKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("failWrite");
    QTest::newRow("the new bytes cannot be written") << true;
    QTest::newRow("the rename into place fails") << false;
}

void TestDurableFile::failedReplaceKeepsTheOldFile()
{
    QFETCH(bool, failWrite);
    QTemporaryDir local;
    const QString file = local.filePath("settings.xml");
    QVERIFY(makeFile(file, "old settings"));
    // One fault is armed either for writing the staging file or for renaming it over the target;
    // both paths must fail cleanly.
    failWrite ? files.failNextWrites(1) : files.failNextMoves(1);
    QVERIFY(!replaceFileDurably(file, "new"));
    QCOMPARE(readAll(file), QByteArray("old settings"));
    // Exactly one entry remains, so the staging file is removed on both failure paths.
    QCOMPARE(QDir(local.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.xml"});
}

// Runs the test object without a GUI application. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDurableFile)
#include "tst_durablefile.moc"
