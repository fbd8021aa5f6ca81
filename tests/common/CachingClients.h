#pragma once

#include "storage/DurableFile.h"

#include <QHash>
#include <QString>

namespace fh::test {

// Two computers' clients of one shared folder, within one process: each
// answers attribute queries (write bits, modification time) from its own
// cache, which only that client's own changes refresh — the worst a share's
// client may do. Contents, renames and the exclusive creation of a file go to
// the folder itself, as on a server. The test says which computer acts next.
// Installed for its lifetime.
class CachingClients : public FileOperations
{
public:
    CachingClients() : m_scope(*this) {}

    void actAs(int computer) { m_computer = computer; }
    // A client whose cache has run out: it asks the server again.
    void forgetAll(int computer) { m_caches[computer].clear(); }

    Attributes attributes(const QString &path) override;
    // A fresh open asks the server, and the client keeps what it answered.
    Attributes freshAttributes(const QString &path) override;
    bool writeFile(const QString &path, const QByteArray &data) override;
    bool copyFile(const QString &from, const QString &to) override;
    bool moveFile(const QString &from, const QString &to) override;
    bool renameOver(const QString &from, const QString &to) override;
    bool linkFile(const QString &from, const QString &to) override;
    bool setReadOnly(const QString &path, bool readOnly) override;
    bool createExclusive(const QString &path, const QByteArray &data) override;

private:
    void changedHere(const QString &path) { m_caches[m_computer].remove(path); }

    int m_computer = 0;
    QHash<QString, Attributes> m_caches[2];
    ScopedFileOperations m_scope;
};

} // namespace fh::test
