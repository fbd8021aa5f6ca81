#include "storage/TaggedFileLoader.h"

#include "storage/CodePage.h"
#include "storage/DurableFile.h"
#include "storage/FileNames.h"
#include "storage/Host.h"
#include "storage/TaggedLine.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace fh {

namespace {

constexpr int kMinimumLines = 3;

// One read of the whole file: 0, 1 (cannot be read) or 2 (missing).
int readFileBytes(const QString &fileName, QByteArray *bytes)
{
    bytes->clear();
    if (!QFileInfo::exists(fileName))
        return LoadMissing;
    std::optional<QByteArray> read = readFileFresh(fileName);
    if (!read)
        return LoadUnreadable;
    *bytes = std::move(*read);
    return LoadOk;
}

int readFileLines(const QString &fileName, QStringList *lines)
{
    QByteArray bytes;
    const int status = readFileBytes(fileName, &bytes);
    *lines = status == LoadOk ? splitFileText(bytes) : QStringList();
    return status;
}

// The number of lines splitFileText gives, without decoding where the bytes
// need none.
qsizetype fileLineCount(const QByteArray &bytes)
{
    QList<QByteArrayView> lines;
    if (splitFileBytes(bytes, &lines))
        return lines.size();
    return splitFileText(bytes).size();
}

} // namespace

namespace {

// The index of the first line inside the root element, or the load status
// 3 or 5 negated.
template <typename Line, typename Text>
int rootContentStart(const QList<Line> &lines, const Text &open, const Text &close)
{
    if (lines.size() < kMinimumLines)
        return -LoadTooShort;
    const int openIndex = findLineIndex(lines, open);
    const int closeIndex = findLineIndex(lines, close);
    if (openIndex < 0 || closeIndex < 0 || openIndex >= closeIndex)
        return -LoadTagMissing;
    return openIndex + 1;
}

template <typename File, typename Line, typename Text>
File locate(const QList<Line> &lines, const Text &open, const Text &close)
{
    File result;
    const int start = rootContentStart(lines, open, close);
    if (start < 0)
        result.status = -start;
    else
        result.lines = lines.mid(start);
    return result;
}

} // namespace

bool saveMayBeUnderWay(const QString &fileName)
{
    // A save moves the old file aside under this program's temporary name in
    // the same folder; without such a recent file nothing will bring a
    // missing file back within a wait.
    const QFileInfo info(fileName);
    const QFileInfoList candidates = info.dir().entryInfoList(
        {QLatin1String(kTempFilePrefix) + QStringLiteral("_*.tmp")}, QDir::Files | QDir::Hidden);
    const QDateTime recent = QDateTime::currentDateTimeUtc().addSecs(-kSaveUnderWaySeconds);
    return std::any_of(candidates.begin(), candidates.end(),
                       [&recent](const QFileInfo &c) { return c.lastModified() >= recent; });
}

namespace {

// The wait before a second try: for a missing file only while a save may
// still put it back.
void waitBeforeRetry(const QString &fileName, int status, int retryDelayMs, Host &host)
{
    if (status == LoadMissing && !saveMayBeUnderWay(fileName))
        return;
    host.waitWithHourglass(retryDelayMs);
}

} // namespace

TaggedFile locateTaggedRoot(const QStringList &lines, const QString &rootName)
{
    return locate<TaggedFile>(lines, u'<' + rootName + u'>',
                              QStringLiteral("</") + rootName + u'>');
}

TaggedFile parseTaggedBytes(const QByteArray &bytes, const QString &rootName)
{
    return locateTaggedRoot(splitFileText(bytes), rootName);
}

bool parseTaggedByteLines(QByteArrayView bytes, QLatin1StringView rootName, TaggedByteFile *file)
{
    QList<QByteArrayView> lines;
    if (!splitFileBytes(bytes, &lines))
        return false;
    const QByteArray name(rootName.data(), rootName.size());
    *file =
        locate<TaggedByteFile>(lines, QByteArray('<' + name + '>'), QByteArray("</" + name + '>'));
    return true;
}

TaggedFile loadTaggedFile(const QString &fileName, const QString &rootName, int retryDelayMs,
                          Host &host)
{
    QStringList lines;
    int status = readFileLines(fileName, &lines);
    if (status != LoadOk) {
        waitBeforeRetry(fileName, status, retryDelayMs, host);
        status = readFileLines(fileName, &lines);
        if (status != LoadOk)
            return TaggedFile{{}, status};
    }
    if (lines.size() < kMinimumLines) {
        host.waitWithHourglass(retryDelayMs);
        readFileLines(fileName, &lines);
    }
    return locateTaggedRoot(lines, rootName);
}

int loadFileBytes(const QString &fileName, int retryDelayMs, Host &host, QByteArray *bytes)
{
    int status = readFileBytes(fileName, bytes);
    if (status != LoadOk) {
        waitBeforeRetry(fileName, status, retryDelayMs, host);
        status = readFileBytes(fileName, bytes);
        if (status != LoadOk)
            return status;
    }
    if (fileLineCount(*bytes) < kMinimumLines) {
        host.waitWithHourglass(retryDelayMs);
        readFileBytes(fileName, bytes);
    }
    return LoadOk;
}

QString joinFileLines(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

} // namespace fh
