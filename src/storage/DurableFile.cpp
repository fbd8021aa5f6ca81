#include "storage/DurableFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fh {

namespace {

// Saves may run off the user-interface thread.
std::atomic<FileOperations *> installedOperations{nullptr};

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool closeChecked(int fd)
{
    // Linux closes the descriptor even when close() reports EINTR.
    return ::close(fd) == 0 || errno == EINTR;
}

// fstat as the server holds the file now: a share's client (sshfs, NFS) may
// otherwise answer from attributes it cached, and reads stop at the size it
// cached, so that a file another computer has replaced reads cut short.
bool freshStat(int fd, struct stat *st)
{
    struct statx sx;
    if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &sx) != 0)
        return ::fstat(fd, st) == 0;
    *st = {};
    st->st_mode = sx.stx_mode;
    st->st_size = off_t(sx.stx_size);
    st->st_atim = {time_t(sx.stx_atime.tv_sec), long(sx.stx_atime.tv_nsec)};
    st->st_mtim = {time_t(sx.stx_mtime.tv_sec), long(sx.stx_mtime.tv_nsec)};
    return true;
}

bool exists(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

QString directoryOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// A name beside target that no other file uses.
QString temporarySibling(const QString &target)
{
    const QFileInfo info(target);
    return info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + info.fileName() +
           QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128) + QLatin1String(".tmp");
}

// Copies from's bytes, permission bits and modification time into a new file
// at temp (which must not exist) and syncs it.
bool copyToNewFile(const QByteArray &from, const QByteArray &temp)
{
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st;
    if (!freshStat(in, &st)) {
        ::close(in);
        return false;
    }
    const int out = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (!writeAll(out, buffer, n)) {
            ok = false;
            break;
        }
    }
    if (ok) {
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ok = ::fchmod(out, st.st_mode & 07777) == 0 && ::futimens(out, times) == 0 &&
             ::fsync(out) == 0;
    }
    ::close(in);
    ok = closeChecked(out) && ok;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
}

// rename() that refuses to replace an existing target. Falls back to a check
// before the rename where the file system cannot do it atomically.
int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return -1;
#endif
    if (exists(to)) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.constData(), to.constData());
}

} // namespace

FileOperations &FileOperations::current()
{
    static FileOperations fileSystem;
    FileOperations *installed = installedOperations.load();
    return installed ? *installed : fileSystem;
}

ScopedFileOperations::ScopedFileOperations(FileOperations &operations)
    : m_previous(installedOperations.exchange(&operations))
{
}

ScopedFileOperations::~ScopedFileOperations()
{
    installedOperations.store(m_previous);
}

bool writeFileDurably(const QString &path, const QByteArray &data)
{
    return !path.isEmpty() && FileOperations::current().writeFile(path, data);
}

bool FileOperations::writeFile(const QString &path, const QByteArray &data)
{
    const int fd =
        ::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, data.constData(), data.size()) && ::fsync(fd) == 0;
    return closeChecked(fd) && written;
}

bool syncDirectory(const QString &directory)
{
    const int fd = ::open(nativePath(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Some file systems (e.g. network shares) cannot sync a directory at all;
    // there is nothing more we can do for them.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

bool moveFileDurably(const QString &from, const QString &to)
{
    return !from.isEmpty() && !to.isEmpty() && FileOperations::current().moveFile(from, to);
}

bool FileOperations::moveFile(const QString &from, const QString &to)
{
    const QByteArray source = nativePath(from);
    const QByteArray target = nativePath(to);
    if (!exists(source) || exists(target))
        return false;

    if (renameNoReplace(source, target) == 0) {
        syncDirectory(directoryOf(to));
        if (directoryOf(from) != directoryOf(to))
            syncDirectory(directoryOf(from));
        return true;
    }
    if (errno != EXDEV)
        return false;

    // Across file systems: the final step must still be a real rename, so
    // that the target never shows a half-copied file.
    const QByteArray temp = nativePath(temporarySibling(to));
    if (!copyToNewFile(source, temp))
        return false;
    if (renameNoReplace(temp, target) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    // A source that cannot be removed would leave the file under both
    // names; undo the copy so that the move either happened or did not.
    if (::unlink(source.constData()) != 0) {
        ::unlink(target.constData());
        return false;
    }
    syncDirectory(directoryOf(to));
    syncDirectory(directoryOf(from));
    return true;
}

bool removeFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    return ::unlink(nativePath(path).constData()) == 0 || errno == ENOENT;
}

bool copyFileDurably(const QString &from, const QString &to)
{
    return !from.isEmpty() && !to.isEmpty() && FileOperations::current().copyFile(from, to);
}

bool FileOperations::copyFile(const QString &from, const QString &to)
{
    const QByteArray temp = nativePath(temporarySibling(to));
    if (!copyToNewFile(nativePath(from), temp))
        return false;
    if (::rename(temp.constData(), nativePath(to).constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    syncDirectory(directoryOf(to));
    return true;
}

qint64 getFileAge(const QString &path)
{
    return path.isEmpty() ? -1 : FileOperations::current().attributes(path).modified;
}

namespace {

FileOperations::Attributes attributesOf(const struct stat &st)
{
    FileOperations::Attributes a;
    a.exists = true;
    a.readOnly = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    a.modified = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return a;
}

} // namespace

FileOperations::Attributes FileOperations::attributes(const QString &path)
{
    struct stat st;
    if (::stat(nativePath(path).constData(), &st) != 0)
        return Attributes();
    return attributesOf(st);
}

FileOperations::Attributes FileOperations::freshAttributes(const QString &path)
{
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return attributes(path);
    struct stat st;
    const bool known = freshStat(fd, &st);
    ::close(fd);
    return known ? attributesOf(st) : attributes(path);
}

std::optional<QByteArray> readFileFresh(const QString &path)
{
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    if (!freshStat(fd, &st)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size));
    char block[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(block, qsizetype(n));
    }
    ::close(fd);
    return bytes;
}

bool FileOperations::createExclusive(const QString &path, const QByteArray &data)
{
    const int fd =
        ::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, data.constData(), data.size()) && ::fsync(fd) == 0;
    if (!closeChecked(fd) || !written) {
        ::unlink(nativePath(path).constData());
        return false;
    }
    return true;
}

bool replaceFileDurably(const QString &path, const QByteArray &data)
{
    if (path.isEmpty())
        return false;
    const QString temp = temporarySibling(path);
    if (!writeFileDurably(temp, data)) {
        removeFile(temp);
        return false;
    }
    if (QFileInfo::exists(path))
        copyPermissions(path, temp);
    if (!FileOperations::current().renameOver(temp, path)) {
        removeFile(temp);
        return false;
    }
    syncDirectory(directoryOf(path));
    return true;
}

bool FileOperations::renameOver(const QString &from, const QString &to)
{
    return ::rename(nativePath(from).constData(), nativePath(to).constData()) == 0;
}

bool FileOperations::linkFile(const QString &from, const QString &to)
{
    return ::link(nativePath(from).constData(), nativePath(to).constData()) == 0;
}

bool copyPermissions(const QString &from, const QString &to)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
    // The bits as the server holds them: a client's cached ones may still be
    // those of another computer's lock.
    struct stat st;
    const int fd = ::open(nativePath(from).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    const bool known =
        fd >= 0 ? freshStat(fd, &st) : ::stat(nativePath(from).constData(), &st) == 0;
    if (fd >= 0)
        ::close(fd);
    return known && ::chmod(nativePath(to).constData(), st.st_mode & 07777) == 0;
}

namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// The write bits each lock of this process took, by the file's identity, so
// that releasing the lock gives back exactly those. The change time the lock
// left tells a file that was replaced meanwhile and took the inode's number.
using FileIdentity = std::pair<dev_t, ino_t>;
struct TakenBits
{
    mode_t bits = 0;
    struct timespec changed = {};
};
std::mutex takenBitsMutex;
std::map<FileIdentity, TakenBits> takenWriteBits;

bool sameTime(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

mode_t processUmask()
{
    // Read without changing it: umask() itself would briefly clear it for
    // every thread of the process.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask & 0777);
            }
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// What releasing a lock gives back when this process did not take it.
mode_t ownerWriteBit()
{
    const mode_t bit = S_IWUSR & ~processUmask();
    // Without the owner's write bit the file would stay locked for good.
    return bit ? bit : mode_t(S_IWUSR);
}

} // namespace

// The mode bits themselves, not Qt's view of them: Qt mixes in what the
// current user may do, which for root is everything.
bool isReadOnly(const QString &path)
{
    return !path.isEmpty() && FileOperations::current().attributes(path).readOnly;
}

bool isReadOnlyNow(const QString &path)
{
    return !path.isEmpty() && FileOperations::current().freshAttributes(path).readOnly;
}

bool setReadOnly(const QString &path, bool readOnly)
{
    return !path.isEmpty() && QFileInfo::exists(path) &&
           FileOperations::current().setReadOnly(path, readOnly);
}

bool FileOperations::setReadOnly(const QString &path, bool readOnly)
{
    struct stat st;
    const QByteArray name = nativePath(path);
    if (::stat(name.constData(), &st) != 0)
        return false;
    const mode_t mode = st.st_mode & 07777;
    const FileIdentity identity(st.st_dev, st.st_ino);
    const std::lock_guard<std::mutex> guard(takenBitsMutex);
    const auto taken = takenWriteBits.find(identity);
    if (readOnly) {
        if (::chmod(name.constData(), mode & ~kWriteBits) != 0)
            return false;
        struct stat locked;
        if (::stat(name.constData(), &locked) != 0)
            return true;
        // Locking a locked file takes nothing and must not forget what the
        // first lock took.
        mode_t bits = mode & kWriteBits;
        if (taken != takenWriteBits.end() && sameTime(taken->second.changed, st.st_ctim))
            bits |= taken->second.bits;
        if (bits)
            takenWriteBits[identity] = TakenBits{bits, locked.st_ctim};
        return true;
    }
    const bool ours = taken != takenWriteBits.end() && sameTime(taken->second.changed, st.st_ctim);
    const mode_t giveBack = ours ? taken->second.bits : ownerWriteBit();
    if (::chmod(name.constData(), mode | giveBack) != 0)
        return false;
    if (taken != takenWriteBits.end())
        takenWriteBits.erase(taken);
    return true;
}

} // namespace fh
