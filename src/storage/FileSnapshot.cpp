#include "storage/FileSnapshot.h"

#include "storage/DurableFile.h"

#include <QFile>

namespace fh {

namespace {

std::optional<QByteArray> readWholeFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

FileSnapshot FileSnapshot::of(const QString &fileName)
{
    FileSnapshot snapshot;
    snapshot.m_timeStamp = getFileAge(fileName);
    if (snapshot.m_timeStamp >= 0)
        snapshot.m_bytes = readWholeFile(fileName);
    return snapshot;
}

FileSnapshot FileSnapshot::withBytes(const QString &fileName, const QByteArray &bytes)
{
    FileSnapshot snapshot;
    snapshot.m_timeStamp = getFileAge(fileName);
    snapshot.m_bytes = bytes;
    return snapshot;
}

bool FileSnapshot::matches(const QString &fileName) const
{
    if (getFileAge(fileName) != m_timeStamp)
        return false;
    if (m_timeStamp < 0 || !m_bytes)
        return true;
    // A fresh open reads what the server holds now.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return file.size() == m_bytes->size() && file.readAll() == *m_bytes;
}

} // namespace fh
