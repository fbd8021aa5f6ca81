#include "storage/TaggedFileLoader.h"

#include "storage/CodePage.h"
#include "storage/Host.h"
#include "storage/TaggedLine.h"

#include <QFile>
#include <QFileInfo>

namespace fh {

namespace {

constexpr int kMinimumLines = 3;

// One read of the whole file: 0, 1 (cannot be read) or 2 (missing).
int readFileLines(const QString &fileName, QStringList *lines)
{
    lines->clear();
    if (!QFileInfo::exists(fileName))
        return LoadMissing;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return LoadUnreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return LoadUnreadable;
    *lines = splitFileText(bytes);
    return LoadOk;
}

} // namespace

TaggedFile locateTaggedRoot(const QStringList &lines, const QString &rootName)
{
    TaggedFile result;
    if (lines.size() < kMinimumLines) {
        result.status = LoadTooShort;
        return result;
    }
    const int open = findLineIndex(lines, u'<' + rootName + u'>');
    const int close = findLineIndex(lines, QStringLiteral("</") + rootName + u'>');
    if (open < 0 || close < 0 || open >= close) {
        result.status = LoadTagMissing;
        return result;
    }
    result.lines = lines.mid(open + 1);
    return result;
}

TaggedFile parseTaggedBytes(const QByteArray &bytes, const QString &rootName)
{
    return locateTaggedRoot(splitFileText(bytes), rootName);
}

TaggedFile loadTaggedFile(const QString &fileName, const QString &rootName, int retryDelayMs,
                          Host &host)
{
    QStringList lines;
    int status = readFileLines(fileName, &lines);
    if (status != LoadOk) {
        host.waitWithHourglass(retryDelayMs);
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
