#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace fh {

// A data file as this copy loaded or last saved it: its modification time and
// its bytes. Another copy's save shows in the bytes; the time alone does not
// tell, because a share's client may show a time it cached, old or new.
class FileSnapshot
{
public:
    FileSnapshot() = default;

    // The file as it is now (time -1 and no bytes when it is missing).
    static FileSnapshot of(const QString &fileName);
    // The file whose bytes were just read or written.
    static FileSnapshot withBytes(const QString &fileName, const QByteArray &bytes);

    qint64 timeStamp() const { return m_timeStamp; }
    // The same bytes, read afresh; the same time where the bytes are not
    // known or cannot be read.
    bool matches(const QString &fileName) const;

private:
    qint64 m_timeStamp = -1;
    std::optional<QByteArray> m_bytes;
};

} // namespace fh
