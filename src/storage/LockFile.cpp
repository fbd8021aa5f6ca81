/*
 * Keeps an advisory lock beside each data file: "<data>.lock", holding a marker line and key=value
 * lines for host, user, pid, instance and start time. take creates it exclusively through the
 * current FileOperations. When it exists, take reads the holder, recognises its own instance, and
 * removes a lock left by an ended copy on this computer before trying again. release removes only
 * this instance's lock; breakLock removes any. Instances of this process are kept in a set guarded
 * by a mutex, so a retired instance's lock counts as gone even though its pid runs.
 */
#include "storage/LockFile.h"

#include "storage/DurableFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSysInfo>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace fh {

namespace {

const QByteArray kFirstLine = "Folioharbour Lite lock";

QString userName()
{
    if (const passwd *entry = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    // Without a passwd entry the numeric uid stands in for the name.
    return QString::number(::getuid());
}

// The instances of this process that are running.
std::mutex liveMutex;
QSet<QString> &liveInstances()
{
    static QSet<QString> live;
    return live;
}

QByteArray lockText(const LockOwner &owner)
{
    return kFirstLine + "\nhost=" + owner.host.toUtf8() + "\nuser=" + owner.user.toUtf8() +
           "\npid=" + QByteArray::number(owner.pid) + "\ninstance=" + owner.instance.toUtf8() +
           "\nsince=" + owner.since.toUTC().toString(Qt::ISODateWithMs).toUtf8() + '\n';
}

// Values split at the first '=', so a value may hold '='. Unknown keys and lines without '=' (the
// marker line among them) are skipped, and a missing key keeps its LockOwner default.
std::optional<LockOwner> parseLockText(const QByteArray &text)
{
    if (!text.startsWith(kFirstLine))
        return std::nullopt;
    LockOwner owner;
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals);
        const QString value = QString::fromUtf8(line.mid(equals + 1));
        if (key == "host")
            owner.host = value;
        else if (key == "user")
            owner.user = value;
        else if (key == "pid")
            owner.pid = value.toLongLong();
        else if (key == "instance")
            owner.instance = value;
        else if (key == "since")
            owner.since = QDateTime::fromString(value, Qt::ISODateWithMs);
    }
    return owner;
}

// The program a process runs, as the kernel names it.
QByteArray commandOf(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    // Empty when /proc holds no entry for the pid or it cannot be read.
    return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
}

} // namespace

LockOwner LockOwner::thisInstance()
{
    LockOwner me;
    me.host = QSysInfo::machineHostName();
    me.user = userName();
    me.pid = QCoreApplication::applicationPid();
    // A fresh UUID tells apart two instances in one process that share host and pid. It stays in
    // the live set until retire.
    me.instance = QUuid::createUuid().toString(QUuid::WithoutBraces);
    me.since = QDateTime::currentDateTimeUtc();
    const std::lock_guard<std::mutex> guard(liveMutex);
    liveInstances().insert(me.instance);
    return me;
}

void LockOwner::retire(const LockOwner &owner)
{
    const std::lock_guard<std::mutex> guard(liveMutex);
    liveInstances().remove(owner.instance);
}

bool LockOwner::sameInstance(const LockOwner &other) const
{
    // user and since are left out: take stamps a new since into each lock it writes, so it would
    // not match the owner in memory.
    return host == other.host && pid == other.pid && instance == other.instance;
}

bool LockOwner::isGone() const
{
    // A lock from another computer, or without a positive pid, is never judged gone.
    if (host != QSysInfo::machineHostName() || pid <= 0)
        return false;
    if (pid == QCoreApplication::applicationPid()) {
        const std::lock_guard<std::mutex> guard(liveMutex);
        return !liveInstances().contains(instance);
    }
    // Signal 0 only tests whether the process exists; ESRCH means it does not. EPERM (it exists
    // under another user) falls through to the name comparison.
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return true;
    // The number may since belong to another program: then the copy that
    // wrote the file has ended as well.
    const QByteArray running = commandOf(pid);
    const QByteArray ours = commandOf(QCoreApplication::applicationPid());
    // If either name cannot be read, the holder counts as alive.
    return !running.isEmpty() && !ours.isEmpty() && running != ours;
}

QString lockFileName(const QString &dataFile)
{
    return dataFile + QStringLiteral(".lock");
}

std::optional<LockOwner> LockFile::holder(const QString &dataFile)
{
    // Opened, not looked up: a share's client may still list a file that
    // is gone from the server, and the open asks the server.
    const int fd = ::open(QFile::encodeName(lockFileName(dataFile)).constData(),
                          O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // Only ENOENT means "no lock". Any other open failure, and below an empty or unmarked file,
    // gives a default LockOwner: held by an unknown owner.
    if (fd < 0)
        return errno == ENOENT ? std::nullopt : std::optional<LockOwner>(LockOwner());
    char text[4096];
    // A single read of at most 4096 bytes.
    const ssize_t size = ::read(fd, text, sizeof text);
    ::close(fd);
    const std::optional<LockOwner> owner =
        size > 0 ? parseLockText(QByteArray(text, int(size))) : std::nullopt;
    return owner ? owner : LockOwner();
}

LockFile::Take LockFile::take(const QString &dataFile, const LockOwner &me,
                              std::optional<LockOwner> *holder)
{
    const QString name = lockFileName(dataFile);
    bool tookOver = false;
    // Example: the first create fails with EEXIST and the holder is a killed local copy, so the
    // file is removed and tookOver is set. The second create succeeds and gives TakenOver. A
    // holder found after a takeover gives Held rather than a second removal.
    for (int attempt = 0; attempt < 3; ++attempt) {
        LockOwner stamped = me;
        stamped.since = QDateTime::currentDateTimeUtc();
        if (FileOperations::current().createExclusive(name, lockText(stamped)))
            return tookOver ? Take::TakenOver : Take::Taken;
        // Any failure other than an existing file means exclusive creation cannot be relied on
        // here.
        if (errno != EEXIST)
            return Take::Unsupported;
        const std::optional<LockOwner> current = LockFile::holder(dataFile);
        // Released meanwhile, or only a client's memory of a file that is
        // gone (the failed open made it forget): try again.
        if (!current)
            continue;
        if (current->sameInstance(me))
            return Take::Ours;
        if (tookOver || !current->isGone()) {
            if (holder)
                *holder = current;
            return Take::Held;
        }
        // A copy on this computer that was killed left it: nobody holds it.
        removeFile(name);
        tookOver = true;
    }
    // After three attempts that each found the lock gone, *holder is left unset.
    return Take::Held;
}

bool LockFile::release(const QString &dataFile, const LockOwner &me)
{
    const std::optional<LockOwner> current = holder(dataFile);
    if (!current)
        return true;
    // Another instance's lock is left alone and still counts as success, since this instance holds
    // nothing to release.
    if (!current->sameInstance(me))
        return true;
    return removeFile(lockFileName(dataFile));
}

bool LockFile::breakLock(const QString &dataFile)
{
    // No holder check: any lock is removed.
    return removeFile(lockFileName(dataFile));
}

} // namespace fh
