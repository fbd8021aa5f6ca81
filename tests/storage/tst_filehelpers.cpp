/*
 * Tests the file helpers that check a folder for write access, report access errors through a
 * host, and shorten paths and texts, plus the file checksum. testDirectoryAccess creates each
 * failure in turn, either by injected faults through m_files or by restricting the folder with
 * permission bits or inode flags. It then checks the returned code, the error messages recorded by
 * a ScriptedHost and which temp files remain. The other tests are table-driven comparisons of pure
 * functions.
 */
#include "common/FailingFileOperations.h"
#include "common/ScriptedHost.h"
#include "storage/DurableFile.h"
#include "storage/FileHelperTexts.h"
#include "storage/FileHelpers.h"
#include "storage/StorageLocations.h"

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

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Sets or clears an inode flag (immutable, append-only) of a directory.
// These hold even for root, unlike the permission bits.
bool setInodeFlag(const QString &directory, int flag, bool on)
{
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY);
    // Fails at once when the folder cannot be opened, so no descriptor is left to close.
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // Only the requested flag changes; all other inode flags are written back unchanged.
        flags = on ? (flags | flag) : (flags & ~flag);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// Takes a directory's write access away in a way that binds root as well,
// and gives it back on destruction.
class RestrictedDirectory
{
public:
    RestrictedDirectory(const QString &directory, int flag) : m_directory(directory), m_flag(flag)
    {
        // A user other than root is restricted by removing the write bits with chmod 0555. Root
        // ignores those bits, so root gets the immutable flag instead. The append-only flag always
        // goes through ioctl.
        if (::geteuid() != 0 && flag == FS_IMMUTABLE_FL)
            m_active = ::chmod(QFile::encodeName(directory).constData(), 0555) == 0;
        else
            m_active = setInodeFlag(directory, flag, true);
        // Records which method worked, so the destructor undoes that same method.
        m_chmod = m_active && ::geteuid() != 0 && flag == FS_IMMUTABLE_FL;
    }
    ~RestrictedDirectory()
    {
        if (m_chmod)
            ::chmod(QFile::encodeName(m_directory).constData(), 0755);
        else if (m_active)
            setInodeFlag(m_directory, m_flag, false);
    }
    bool isActive() const { return m_active; }

private:
    QString m_directory;
    int m_flag;
    bool m_active = false;
    bool m_chmod = false;
};

// Stored as an int in the data columns, since QTest rows carry the value as a plain number.
enum Setup { Plain, Missing, BelowFile, ReadOnlyDirectory, AttributeFault, WriteFault, AppendOnly };

} // namespace

class TestFileHelpers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { m_files.reset(); }

    void testDirectoryAccess_data();
    void testDirectoryAccess();
    void showFileAccessError_data();
    void showFileAccessError();
    void getParentOfFileDirectory_data();
    void getParentOfFileDirectory();
    void shortenText_data();
    void shortenText();
    void getFileChecksum();

private:
    test::FailingFileOperations m_files;
};

void TestFileHelpers::testDirectoryAccess_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("filesLeft");

    // Code 0 means success. Failing to create the test file gives 1, changing its attribute 2,
    // writing 3, and deleting 5. The append-only row is the only one that leaves a file behind.
    QTest::newRow("writable directory passes") << int(Plain) << 0 << 0;
    QTest::newRow("missing directory") << int(Missing) << 1 << 0;
    QTest::newRow("path below a regular file") << int(BelowFile) << 1 << 0;
    QTest::newRow("read-only directory") << int(ReadOnlyDirectory) << 1 << 0;
    QTest::newRow("attribute cannot be changed") << int(AttributeFault) << 2 << 0;
    QTest::newRow("file cannot be written") << int(WriteFault) << 3 << 0;
    QTest::newRow("file cannot be deleted, stays behind") << int(AppendOnly) << 5 << 1;
}

void TestFileHelpers::testDirectoryAccess()
{
    QFETCH(int, setup);
    QFETCH(int, code);
    QFETCH(int, filesLeft);

    QTemporaryDir root;
    QString directory = root.filePath("target/");
    QVERIFY(QDir().mkpath(directory));
    if (setup == Missing)
        directory = root.filePath("missing/");
    if (setup == BelowFile) {
        QVERIFY(writeFile(root.filePath("file"), "x"));
        directory = root.filePath("file/");
    }
    // Fault counts are armed before the call so the helper's first matching operation fails.
    if (setup == AttributeFault)
        m_files.failNextAttributeChanges(1);
    if (setup == WriteFault)
        m_files.failNextWrites(1);
    std::unique_ptr<RestrictedDirectory> restricted;
    if (setup == ReadOnlyDirectory || setup == AppendOnly) {
        restricted = std::make_unique<RestrictedDirectory>(
            directory, setup == AppendOnly ? FS_APPEND_FL : FS_IMMUTABLE_FL);
        if (!restricted->isActive())
            QSKIP("the file system refuses the immutable and append-only flags here");
    }

    test::ScriptedHost host;
    StorageLocations locations;
    locations.setHost(&host);
    QCOMPARE(fh::testDirectoryAccess(locations, directory), code);
    // Only a failed creation has its own message; the caller shows the code's.
    QCOMPARE(host.errors.size(), code == 1 ? 1 : 0);
    if (code == 1)
        QCOMPARE(host.errors.first(), cannotCreateTempFileText(directory));

    // The restriction is lifted before inspection, so listing and cleanup happen on a normal
    // folder.
    restricted.reset();
    // Missing and BelowFile have no folder to list, so only the other rows check for leftovers.
    if (QFileInfo(directory).isDir()) {
        const QStringList left = QDir(directory).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), filesLeft);
        if (filesLeft)
            QVERIFY(left.first().startsWith("FolioharbourTempFile_{"));
    }
}

void TestFileHelpers::showFileAccessError_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("start");

    // Codes outside 1..6, like 0 and 7 here, produce no message at all.
    QTest::newRow("0 shows nothing") << 0 << QString();
    QTest::newRow("1 create") << 1
                              << "Hata: Folioharbour yükleme dizininde dosya oluşturamadı. Bu "
                                 "klasörde dosya oluşturma yetkisine sahip bir Windows kullanıcı "
                                 "hesabıyla giriş yaptığınızdan emin olun:";
    QTest::newRow("2 attributes") << 2 << "Attributes: Problem at setting file readable/read-only!";
    QTest::newRow("3 write") << 3 << "Write: Problem to save to file!";
    QTest::newRow("4 read") << 4 << "Read: Problem to read exact text from test file!";
    QTest::newRow("5 delete") << 5 << "Delete: Cannot delete a exiting file!";
    QTest::newRow("6 directory") << 6
                                 << "Error: Folioharbour could not create the following "
                                    "directory! Please check if you have sufficient user rights "
                                    "to create this folder:";
    QTest::newRow("7 shows nothing") << 7 << QString();
}

void TestFileHelpers::showFileAccessError()
{
    QFETCH(int, code);
    QFETCH(QString, start);
    const QString directory = "/media/stick/Folioharbour Lite/";
    test::ScriptedHost host;
    fh::showFileAccessError(host, code, directory);
    if (start.isEmpty()) {
        QVERIFY(host.errors.isEmpty());
        return;
    }
    QCOMPARE(host.errors.size(), 1);
    QVERIFY2(host.errors.first().startsWith(start), qPrintable(host.errors.first()));
    // Every message ends in ":\r\n" followed by the folder, so only the prefix is compared and the
    // ending is checked separately.
    QVERIFY(host.errors.first().endsWith(":\r\n" + directory));
}

void TestFileHelpers::getParentOfFileDirectory_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("parent");

    // The result is the folder above the one holding the file, with a trailing separator. "/a/b/"
    // counts as folder b, so it also gives "/a/".
    QTest::newRow("file two levels down") << "/a/b/c.txt"
                                          << "/a/";
    QTest::newRow("directory with separator") << "/a/b/"
                                              << "/a/";
    QTest::newRow("file one level down") << "/a/c.txt"
                                         << "/";
    // When no folder lies above the containing one, the result is empty.
    QTest::newRow("file in the root has no parent") << "/c.txt"
                                                    << "";
    QTest::newRow("bare name") << "c.txt"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestFileHelpers::getParentOfFileDirectory()
{
    QFETCH(QString, fileName);
    QFETCH(QString, parent);
    QCOMPARE(fh::getParentOfFileDirectory(fileName), parent);
}

void TestFileHelpers::shortenText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("expected");

    QString hundred;
    for (int i = 0; i < 100; ++i)
        hundred += QChar('a' + i % 26);
    // 18 head characters + "..." + 19 tail characters = exactly 40.
    QTest::newRow("100 characters to 40")
        << hundred << 40 << hundred.left(18) + "..." + hundred.right(19);
    QTest::newRow("exactly the limit stays") << hundred.left(40) << 40 << hundred.left(40);
    QTest::newRow("one over the limit")
        << hundred.left(41) << 40 << hundred.left(18) + "..." + hundred.left(41).right(19);
    // An odd limit of 41 still gives the same 40-character result as a limit of 40.
    QTest::newRow("odd limit") << hundred << 41 << hundred.left(18) + "..." + hundred.right(19);
    // With a limit of 3 there is no room for text beside the ellipsis.
    QTest::newRow("tiny limit keeps only the dots") << QString("abcdef") << 3 << QString("...");
    QTest::newRow("empty") << QString() << 10 << QString();
}

void TestFileHelpers::shortenText()
{
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    QFETCH(QString, expected);
    QCOMPARE(fh::shortenText(text, maxLength), expected);
}

void TestFileHelpers::getFileChecksum()
{
    QTemporaryDir dir;
    // 26 bytes: the 18-character name, CRLF, two high bytes, a NUL and "end". Any text conversion
    // or cut at the NUL would change the checksum.
    const QByteArray data("01-01-Category.fhc\r\n\x81\xfe\0end", 26);
    QVERIFY(writeFile(dir.filePath("one.fhc"), data));
    QVERIFY(writeFile(dir.filePath("other name.tmp"), data));
    QVERIFY(writeFile(dir.filePath("empty"), QByteArray()));
    QVERIFY(writeFile(dir.filePath("abc"), "abc"));

    const QString first = fh::getFileChecksum(dir.filePath("one.fhc"));
    // 32 uppercase hex digits, a 128-bit digest.
    QCOMPARE(first.size(), 32);
    QCOMPARE(first, first.toUpper());
    // The same content under another name and extension gives the same checksum, so only the bytes
    // count.
    QCOMPARE(fh::getFileChecksum(dir.filePath("other name.tmp")), first);
    // RFC 1321 test values.
    QCOMPARE(fh::getFileChecksum(dir.filePath("empty")),
             QString("D41D8CD98F00B204E9800998ECF8427E"));
    QCOMPARE(fh::getFileChecksum(dir.filePath("abc")), QString("900150983CD24FB0D6963F7D28E17F72"));
    // An unreadable file gives an empty string rather than a digest.
    QCOMPARE(fh::getFileChecksum(dir.filePath("missing")), QString());
}

QTEST_GUILESS_MAIN(TestFileHelpers)
#include "tst_filehelpers.moc"
