#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace fh {

// Who holds a data file: written into the lock file beside it.
struct LockOwner
{
    QString host;
    QString user;
    qint64 pid = 0;
    // One running copy of the program among others of the same process.
    QString instance;
    QDateTime since;

    // This program as it runs here and now, a new instance each call, alive
    // until retired (one process may run several, as tests do).
    static LockOwner thisInstance();
    static void retire(const LockOwner &owner);

    bool sameInstance(const LockOwner &other) const;
    // Written on this computer by a copy that has ended (its process, or the
    // instance within this process): nobody holds it.
    bool isGone() const;
};

// The owner of one running copy's locks, from its start to its end. A copy
// of the state it belongs to is another running copy; an assigned state
// keeps its own.
class InstanceLockOwner
{
public:
    InstanceLockOwner() : m_owner(LockOwner::thisInstance()) {}
    ~InstanceLockOwner() { LockOwner::retire(m_owner); }
    InstanceLockOwner(const InstanceLockOwner &) : InstanceLockOwner() {}
    InstanceLockOwner(InstanceLockOwner &&) : InstanceLockOwner() {}
    InstanceLockOwner &operator=(const InstanceLockOwner &) { return *this; }
    InstanceLockOwner &operator=(InstanceLockOwner &&) { return *this; }

    operator const LockOwner &() const { return m_owner; }

private:
    LockOwner m_owner;
};

// The lock file of a data file: its name with ".lock" appended.
QString lockFileName(const QString &dataFile);

// The turn between running copies of the program, also on several computers
// sharing a folder: a lock file created in one step that the file system
// (the server of a share) decides, so that two copies never both take it,
// however their computers cache the folder. The read-only attribute of the
// data file stays beside it for the Windows build.
class LockFile
{
public:
    enum class Take {
        Taken,      // created now
        TakenOver,  // left by a copy on this computer that has ended; now ours
        Ours,       // this copy holds it already
        Held,       // another copy holds it (see holder)
        Unsupported // the folder takes no new file: the attribute alone decides
    };

    static Take take(const QString &dataFile, const LockOwner &me,
                     std::optional<LockOwner> *holder = nullptr);
    // The holder named by the lock file; nothing when there is none. A file
    // that cannot be read names an unknown holder.
    static std::optional<LockOwner> holder(const QString &dataFile);
    // Removes the lock file when it is this copy's; true when none of this
    // copy's is left.
    static bool release(const QString &dataFile, const LockOwner &me);
    // Removes the lock file whoever holds it: the user said the holder is gone.
    static bool breakLock(const QString &dataFile);
};

} // namespace fh
