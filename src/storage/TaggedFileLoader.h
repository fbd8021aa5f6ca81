#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fh {

class Host;

// Load status of every file load.
enum LoadStatus : int {
    LoadOk = 0,
    LoadUnreadable = 1, // in use, locked, no rights; also "not written"
    LoadMissing = 2,    // the file does not exist
    LoadTagMissing = 3, // a required tag line was not found
    LoadParseError = 4, // a section missing or a value line unreadable
    LoadTooShort = 5,   // empty or fewer than 3 lines
};

// The lines inside the root element (the root opening line and everything
// before it removed) and the load status 0..5.
struct TaggedFile
{
    QStringList lines;
    int status = 0;
};

// TaggedFile with the lines left as views of the file's bytes.
struct TaggedByteFile
{
    QList<QByteArrayView> lines;
    int status = 0;
};

// Retry delays of the loaders, in milliseconds.
inline constexpr int kSettingsRetryDelayMs = 1000;
inline constexpr int kColumnRetryDelayMs = 10000;
inline constexpr int kCategoryRetryDelayMs = 10000;
inline constexpr int kFirstStartRetryDelayMs = 1;
// The wait before the one retry of a failed save.
inline constexpr int kSaveRetryDelayMs = 10000;

// Reads a whole tagged-line file with one retry (waiting through the host)
// when it is unreadable, shorter than 3 lines, or missing while a save may be
// under way, and locates its root element (rootName without angle brackets).
TaggedFile loadTaggedFile(const QString &fileName, const QString &rootName, int retryDelayMs,
                          Host &host);

// The reads and retries of loadTaggedFile without the root lookup, for a
// reader that takes the file's bytes as they are: status 0, 1 or 2. A file
// still too short after the retry is given as read, so that the root lookup
// reports it.
int loadFileBytes(const QString &fileName, int retryDelayMs, Host &host, QByteArray *bytes);

// Another instance may be saving the file: a temporary file of this program
// lies in its folder, written in the last ten minutes. A missing file is
// waited for only then (a save moves the old file aside for a moment).
inline constexpr int kSaveUnderWaySeconds = 10 * 60;
bool saveMayBeUnderWay(const QString &fileName);

// The root lookup alone, on lines already read: status 5 for fewer than 3
// lines, 3 when the root lines are missing or out of order, else 0.
TaggedFile locateTaggedRoot(const QStringList &lines, const QString &rootName);
// locateTaggedRoot on the bytes of a file held in memory.
TaggedFile parseTaggedBytes(const QByteArray &bytes, const QString &rootName);
// parseTaggedBytes for a file that splitFileBytes can split, without decoding
// it: the lines are views of bytes, which must outlive them. False for a file
// with a byte-order mark, which must be decoded.
bool parseTaggedByteLines(QByteArrayView bytes, QLatin1StringView rootName, TaggedByteFile *file);

// Joins lines into a file's text, CR LF after every line.
QString joinFileLines(const QStringList &lines);

} // namespace fh
