#include "storage/FileSnapshot.h"

#include "storage/DurableFile.h"

namespace fh {

FileSnapshot FileSnapshot::of(const QString &fileName)
{
    FileSnapshot snapshot;
    snapshot.m_timeStamp = getFileAge(fileName);
    if (snapshot.m_timeStamp >= 0)
        snapshot.m_bytes = readFileFresh(fileName);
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
    const qint64 age = getFileAge(fileName);
    if (m_timeStamp < 0 || !m_bytes || age < 0)
        return age == m_timeStamp;
    // The bytes decide: a fresh open reads what the server holds now, while
    // the time either snapshot saw may be one a client had cached. A file
    // that cannot be read is judged by its time.
    const std::optional<QByteArray> now = readFileFresh(fileName);
    return now ? *now == *m_bytes : age == m_timeStamp;
}

} // namespace fh
