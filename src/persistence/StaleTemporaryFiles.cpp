#include "persistence/StaleTemporaryFiles.h"

#include "persistence/CategoryFormatLines.h"
#include "persistence/CategoryFormatReader.h"
#include "storage/CodePage.h"
#include "storage/ColumnFile.h"
#include "storage/ColumnRecord.h"
#include "storage/DurableFile.h"
#include "storage/FileHelpers.h"
#include "storage/FileNames.h"
#include "storage/StorageLocations.h"
#include "storage/TaggedFileLoader.h"
#include "storage/TaggedLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <optional>

namespace fh {

namespace {

// The root line is the third line of every data file.
constexpr int kHeadLines = 4;
// The category name is on the eighth line of a category file.
constexpr int kNameLineSearch = 12;
constexpr qsizetype kHeadBytes = 8192;

enum class Content { Nothing, AccessTest, Category, Column, Other };

const QRegularExpression &temporaryNamePattern()
{
    static const QRegularExpression pattern(
        QLatin1Char('^') + QRegularExpression::escape(QLatin1String(kTempFilePrefix)) +
        QStringLiteral("_\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}"
                       "\\.tmp$"));
    return pattern;
}

std::optional<QByteArray> readBytes(const QString &path, qsizetype limit = -1)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = limit < 0 ? file.readAll() : file.read(limit);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

QByteArray categoryHeader()
{
    using namespace categoryline;
    return QByteArray(kXmlHeader.data(), kXmlHeader.size()) + "\r\n" +
           QByteArray(kComment.data(), kComment.size()) + "\r\n" +
           QByteArray(kRootOpen.data(), kRootOpen.size()) + "\r\n";
}

Content contentOf(const QByteArray &bytes)
{
    if (bytes.trimmed().isEmpty())
        return Content::Nothing;
    // Files are written in one piece: an unfinished one holds the start of a whole one.
    if ((QByteArray(kAccessTestLine) + "\r\n").startsWith(bytes))
        return Content::AccessTest;
    const QStringList lines = splitFileText(bytes.left(kHeadBytes)).mid(0, kHeadLines);
    for (const QString &line : lines) {
        if (equalsIgnoringAsciiCase(line, categoryline::kRootOpen))
            return Content::Category;
        if (equalsIgnoringAsciiCase(line, QLatin1Char('<') + QLatin1String(kColumnRootName) +
                                              QLatin1Char('>')))
            return Content::Column;
    }
    if (categoryHeader().startsWith(bytes))
        return Content::Category;
    return Content::Other;
}

// The value of the categoryName line, which the category reader passes over.
std::optional<QString> categoryNameIn(const QByteArray &bytes)
{
    const QStringList lines = splitFileText(bytes.left(kHeadBytes)).mid(0, kNameLineSearch);
    const QString head = categoryline::kNameHead;
    for (const QString &line : lines) {
        if (line.startsWith(head, Qt::CaseInsensitive))
            return readStringValue(line, QString());
    }
    return std::nullopt;
}

// The category files 1 to 20, each looked at once and only as far as needed.
class CategoryFilesSeen
{
public:
    explicit CategoryFilesSeen(const StorageLocations &locations) : m_locations(locations) {}

    // The one category file whose name line is this name; 0 when none or
    // several are.
    int categoryNamed(const std::optional<QString> &name)
    {
        if (!name)
            return 0;
        int found = 0;
        for (int category = 1; category <= kCategoryCount; ++category) {
            if (look(category).name != name)
                continue;
            if (found != 0)
                return 0;
            found = category;
        }
        return found;
    }

    // A category file with exactly these bytes.
    bool holds(const QByteArray &bytes)
    {
        for (int category = 1; category <= kCategoryCount; ++category) {
            Seen &seen = look(category);
            if (seen.size != bytes.size())
                continue;
            if (readBytes(fileName(category)) == bytes)
                return true;
        }
        return false;
    }

    // A category file holding the category the backup was a version of, not
    // older than it, that loads without damage and is not empty.
    bool supersedes(const std::optional<QString> &name, qint64 backupModified)
    {
        if (!name)
            return false;
        for (int category = 1; category <= kCategoryCount; ++category) {
            Seen &seen = look(category);
            if (seen.modified < backupModified || seen.name != name)
                continue;
            if (isSound(category))
                return true;
        }
        return false;
    }

private:
    struct Seen
    {
        bool looked = false;
        qint64 modified = -1;
        qint64 size = -1;
        std::optional<QString> name;
        std::optional<bool> sound;
    };

    QString fileName(int category) const { return m_locations.getCategoryFileAndPath(category); }

    Seen &look(int category)
    {
        Seen &seen = m_seen[size_t(category)];
        if (!seen.looked) {
            seen.looked = true;
            seen.modified = getFileAge(fileName(category));
            seen.size = QFileInfo(fileName(category)).size();
            if (const auto head = readBytes(fileName(category), kHeadBytes))
                seen.name = categoryNameIn(*head);
        }
        return seen;
    }

    bool isSound(int category)
    {
        Seen &seen = m_seen[size_t(category)];
        if (!seen.sound) {
            const auto bytes = readBytes(fileName(category));
            CategoryReadResult read;
            read.status = LoadUnreadable;
            if (bytes)
                read = readCategoryContent(*bytes);
            seen.sound = read.status == LoadOk && !read.damaged && !read.emptyForm;
        }
        return *seen.sound;
    }

    const StorageLocations &m_locations;
    std::array<Seen, kCategoryCount + 1> m_seen;
};

enum class CategoryText { Unfinished, Superseded, Rescue, Damaged };

// What a category text left by a save is: the beginning of one whose writing
// never finished (or an empty category), a version a category file holds or
// has replaced, notes no category file holds, or a damaged text.
CategoryText judgeCategoryText(const QByteArray &bytes, qint64 modified,
                               CategoryFilesSeen &categories)
{
    const CategoryReadResult read = readCategoryContent(bytes);
    if (read.status != LoadOk || read.emptyForm)
        return CategoryText::Unfinished;
    if (categories.holds(bytes) || categories.supersedes(categoryNameIn(bytes), modified))
        return CategoryText::Superseded;
    return read.damaged ? CategoryText::Damaged : CategoryText::Rescue;
}

bool sameDirectory(const QString &a, const QString &b)
{
    const QString canonicalA = QDir(a).canonicalPath();
    return !canonicalA.isEmpty() && canonicalA == QDir(b).canonicalPath();
}

} // namespace

StaleFilesSweep removeStaleTemporaryFiles(const StorageLocations &locations, const QDateTime &now)
{
    StaleFilesSweep result;
    CategoryFilesSeen categories(locations);
    const auto sweep = [&](const QString &directory, bool database) {
        const QStringList filter{QLatin1String(kTempFilePrefix) + QStringLiteral("_*.tmp")};
        const QFileInfoList entries =
            QDir(directory).entryInfoList(filter, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QFileInfo &entry : entries) {
            if (!temporaryNamePattern().match(entry.fileName()).hasMatch() ||
                entry.lastModified().msecsTo(now) < kStaleTemporaryFileAgeMs)
                continue;
            const QString path = entry.absoluteFilePath();
            const std::optional<QByteArray> bytes = readBytes(path);
            if (!bytes)
                continue;
            const Content content = contentOf(*bytes);
            bool remove = content == Content::Nothing || content == Content::AccessTest;
            if (content == Content::Category) {
                switch (judgeCategoryText(*bytes, getFileAge(path), categories)) {
                case CategoryText::Unfinished:
                case CategoryText::Superseded:
                    remove = true;
                    break;
                case CategoryText::Rescue: {
                    // Never removed: offered back.
                    RescueFile file;
                    file.path = path;
                    file.category = categories.categoryNamed(categoryNameIn(*bytes));
                    file.written = entry.lastModified();
                    file.unfinishedSave = true;
                    result.unfinishedSaves << file;
                    break;
                }
                case CategoryText::Damaged:
                    // A damaged backup beside the category files stays for the
                    // user; in the temp directory it is no text of a save.
                    remove = !database;
                    break;
                }
            }
            if (remove && removeFile(path))
                result.removed << path;
        }
    };
    const QString database = locations.getDatabasePath();
    const QString temp = locations.getTempPath();
    if (!database.isEmpty())
        sweep(database, true);
    if (!temp.isEmpty() && !sameDirectory(temp, database))
        sweep(temp, false);
    return result;
}

} // namespace fh
