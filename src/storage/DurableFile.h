#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace fh {

// Writes all bytes to path (created or truncated), flushes and fsyncs it.
// False on any failure, including a short write.
bool writeFileDurably(const QString &path, const QByteArray &data);

// fsync of a directory, so that renames inside it survive a power cut.
bool syncDirectory(const QString &directory);

// Moves a file: a real rename where possible; across file systems (EXDEV) the
// file is copied to a temporary name in the target's directory, synced,
// renamed into place and the source removed. Never overwrites an existing
// target; false when the target exists or the move fails, and then nothing
// has moved. The directories are synced afterwards as far as they allow.
bool moveFileDurably(const QString &from, const QString &to);

// Removes a file; true when it is gone afterwards (also when it never existed).
bool removeFile(const QString &path);

// Copies a file into place through a synced temporary file in the target's
// directory; an existing target is replaced only by the final rename.
bool copyFileDurably(const QString &from, const QString &to);

// Modification time at full precision, in milliseconds since the epoch (UTC);
// -1 for a missing file. Compare stored values for equality only. Like
// isReadOnly, as the file operations in use see it (a share's client may
// answer from its cache).
qint64 getFileAge(const QString &path);

// Replaces path by a file holding data in a single rename: the bytes go to a
// synced temporary file beside it, which takes the old file's permission
// bits, and the directory is synced afterwards. On any failure the old file
// is left as it was and no temporary file remains.
bool replaceFileDurably(const QString &path, const QByteArray &data);

// The whole file as the server holds it now, where a share's client may have
// cached an older size (its reads would stop there); nothing when it cannot
// be opened or read (errno tells why).
std::optional<QByteArray> readFileFresh(const QString &path);

// Gives the file to the permission bits of the file from.
bool copyPermissions(const QString &from, const QString &to);

// The read-only attribute: all three write permission bits cleared. Tests the
// bits themselves, since root may write whatever access() says.
bool isReadOnly(const QString &path);
// The same as the server holds it now, where a share's client may still show
// the attribute it cached: read through a fresh open of the file.
bool isReadOnlyNow(const QString &path);
// true clears the owner, group and other write bits (the lock) and remembers
// them; false gives back exactly the bits a lock of this process took from
// the file, or else only the owner's write bit as the umask allows. Never
// more, so a lock cannot leave a file writable for other users.
bool setReadOnly(const QString &path, bool readOnly);

// The file-system steps the helpers above are built from. The default is the
// real file system; another set (one that fails, say) is installed for a
// scope with ScopedFileOperations.
class FileOperations
{
public:
    virtual ~FileOperations() = default;

    // writeFileDurably, once the path is known to be non-empty.
    virtual bool writeFile(const QString &path, const QByteArray &data);
    // copyFileDurably, with both names non-empty.
    virtual bool copyFile(const QString &from, const QString &to);
    // moveFileDurably, with both names non-empty.
    virtual bool moveFile(const QString &from, const QString &to);
    // One rename of from onto to, replacing it; no directory sync.
    virtual bool renameOver(const QString &from, const QString &to);
    // A second name for a file; false with errno set as link() does.
    virtual bool linkFile(const QString &from, const QString &to);
    // setReadOnly on an existing file.
    virtual bool setReadOnly(const QString &path, bool readOnly);

    // A file's attributes as this computer sees them; a client of a shared
    // folder may answer from a cache that lags behind the server.
    struct Attributes
    {
        bool exists = false;
        bool readOnly = false;
        // Milliseconds since the epoch (UTC), -1 for a missing file.
        qint64 modified = -1;
    };
    virtual Attributes attributes(const QString &path);
    // The attributes through a fresh open, which a share's client answers
    // from the server.
    virtual Attributes freshAttributes(const QString &path);
    // Creates the file holding data only when no file of that name exists,
    // in the one step that the file system (or the server of a share)
    // decides; false with errno EEXIST when it exists.
    virtual bool createExclusive(const QString &path, const QByteArray &data);

    // The operations in use: the real file system unless a scope installed others.
    static FileOperations &current();
};

// Installs operations for its lifetime; the previous ones come back after.
class ScopedFileOperations
{
public:
    explicit ScopedFileOperations(FileOperations &operations);
    ~ScopedFileOperations();
    ScopedFileOperations(const ScopedFileOperations &) = delete;
    ScopedFileOperations &operator=(const ScopedFileOperations &) = delete;

private:
    FileOperations *m_previous;
};

} // namespace fh
