#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace fh {

// A data file as this copy loaded or last saved it: its modification time and
// its bytes. Another copy's save shows in either; the bytes count because a
// share's client may go on showing the old time for a while.
class FileSnapshot
{
public:
    FileSnapshot() = default;

    // The file as it is now (time -1 and no bytes when it is missing).
    static FileSnapshot of(const QString &fileName);
    // The file whose bytes were just read or written.
    static FileSnapshot withBytes(const QString &fileName, const QByteArray &bytes);

    qint64 timeStamp() const { return m_timeStamp; }
    // Same time and, when both can be read, the same bytes, read afresh.
    bool matches(const QString &fileName) const;

private:
    qint64 m_timeStamp = -1;
    std::optional<QByteArray> m_bytes;
};

} // namespace fh
