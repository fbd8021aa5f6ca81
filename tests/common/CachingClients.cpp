/*
 * Keeps one attribute cache per simulated computer and passes every call on to the real
 * FileOperations. attributes fills the acting computer's cache on a miss, and each changing call
 * first drops the touched paths from that cache only, so the other computer keeps its stale
 * answers until freshAttributes or forgetAll. The cache chosen is m_caches[m_computer], so actAs
 * must have set 0 or 1.
 */
#include "common/CachingClients.h"

namespace fh::test {

FileOperations::Attributes CachingClients::attributes(const QString &path)
{
    QHash<QString, Attributes> &cache = m_caches[m_computer];
    const auto cached = cache.constFind(path);
    // A hit is returned even if the file has changed since, unless this computer changed it.
    if (cached != cache.constEnd())
        return *cached;
    const Attributes now = FileOperations::attributes(path);
    cache.insert(path, now);
    return now;
}

FileOperations::Attributes CachingClients::freshAttributes(const QString &path)
{
    // This asks the real file system each time and overwrites the cached entry.
    const Attributes now = FileOperations::freshAttributes(path);
    m_caches[m_computer].insert(path, now);
    return now;
}

bool CachingClients::writeFile(const QString &path, const QByteArray &data)
{
    // The entry is dropped before the call, so it is gone even when the write fails.
    changedHere(path);
    return FileOperations::writeFile(path, data);
}

bool CachingClients::copyFile(const QString &from, const QString &to)
{
    changedHere(to);
    return FileOperations::copyFile(from, to);
}

bool CachingClients::moveFile(const QString &from, const QString &to)
{
    // Both ends are dropped: the source disappears and the destination appears.
    changedHere(from);
    changedHere(to);
    return FileOperations::moveFile(from, to);
}

bool CachingClients::renameOver(const QString &from, const QString &to)
{
    changedHere(from);
    changedHere(to);
    return FileOperations::renameOver(from, to);
}

bool CachingClients::linkFile(const QString &from, const QString &to)
{
    changedHere(to);
    return FileOperations::linkFile(from, to);
}

bool CachingClients::setReadOnly(const QString &path, bool readOnly)
{
    changedHere(path);
    return FileOperations::setReadOnly(path, readOnly);
}

bool CachingClients::createExclusive(const QString &path, const QByteArray &data)
{
    changedHere(path);
    return FileOperations::createExclusive(path, data);
}

} // namespace fh::test
