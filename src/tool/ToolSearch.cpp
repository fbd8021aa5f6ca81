#include "tool/ToolSearch.h"

#include "persistence/search/CategorySearch.h"
#include "storage/FileNames.h"
#include "tool/DataFileLoader.h"
#include "tool/ToolTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <thread>

namespace fh {

namespace {

constexpr int kExitHits = 0;
constexpr int kExitNoHits = 1;
constexpr int kExitFailure = 2;
constexpr int kCategories = 20;
constexpr int kContextChars = 30;

// Whether each category might hold the text, as far as its file and name
// tell. The files are read on two threads: they do not depend on each other.
std::array<bool, kCategories + 1> prefilterCategories(const QDir &dir, const TColumn &column,
                                                      const SearchText &text)
{
    std::array<QString, kCategories + 1> paths;
    std::array<QString, kCategories + 1> names;
    for (int category = 1; category <= kCategories; ++category) {
        paths[category] = dir.filePath(getCategoryFileName(category));
        names[category] = column.columnCategories[category].categoryName;
    }
    std::array<bool, kCategories + 1> mightHold{};
    const auto check = [&](int first) {
        for (int category = first; category <= kCategories; category += 2) {
            const QString &path = paths[category];
            const QString &name = names[category];
            mightHold[category] = (QFileInfo::exists(path) || text.inLine(name)) &&
                                  categoryFileContainsText(path, name, text);
        }
    };
    std::thread evenCategories(check, 2);
    check(1);
    evenCategories.join();
    return mightHold;
}

QString elementName(const SearchHit &hit)
{
    switch (hit.element) {
    case SearchElement::CategoryName:
        return QStringLiteral("category name");
    case SearchElement::PageName:
        return QStringLiteral("page name");
    case SearchElement::TitleLine:
        return QStringLiteral("title line");
    case SearchElement::DescriptionLine:
        return QStringLiteral("description line %1").arg(hit.field);
    case SearchElement::TextField:
        return QStringLiteral("text field %1").arg(hit.field);
    }
    return {};
}

// Some characters either side of the match, on one line.
QString context(const SearchHit &hit)
{
    const int from = qMax(0, hit.start - kContextChars);
    const int to = qMin(int(hit.text.size()), hit.start + hit.length + kContextChars);
    QString text = hit.text.mid(from, to - from);
    for (QChar &c : text) {
        if (c.unicode() < 0x20 || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

int runSearch(const QString &directory, const QString &text, bool json, QTextStream &out,
              QTextStream &err)
{
    if (!QFileInfo(directory).isDir()) {
        err << tooltext::notADirectory(directory);
        return kExitFailure;
    }
    if (text.isEmpty()) {
        err << tooltext::usage();
        return kExitFailure;
    }
    const QDir dir(directory);
    const TColumn column = loadColumnQuietly(dir.filePath(QLatin1String(kColumnFileName)));
    const SearchText searchText(text);
    const std::array<bool, kCategories + 1> mightHold =
        prefilterCategories(dir, column, searchText);
    QJsonArray hitsJson;
    int hitCount = 0;
    bool failed = false;
    for (int category = 1; category <= kCategories; ++category) {
        const QString path = dir.filePath(getCategoryFileName(category));
        const QString name = column.columnCategories[category].categoryName;
        if (!mightHold[category])
            continue;
        const LoadedCategory loaded = loadCategoryQuietly(path);
        if (loaded.status == 1) {
            err << tooltext::cannotOpen(path);
            failed = true;
        }
        for (const SearchHit &hit : findAllHits(loaded.category, name, text)) {
            ++hitCount;
            const QString pageName =
                hit.tab >= 0 ? loaded.category.pages[hit.tab].caption : QString();
            if (json) {
                hitsJson.append(QJsonObject{{QStringLiteral("category"), category},
                                            {QStringLiteral("categoryName"), name},
                                            {QStringLiteral("tab"), hit.tab + 1},
                                            {QStringLiteral("pageName"), pageName},
                                            {QStringLiteral("element"), elementName(hit)},
                                            {QStringLiteral("start"), hit.start},
                                            {QStringLiteral("length"), hit.length},
                                            {QStringLiteral("context"), context(hit)}});
            } else {
                out << category << '\t' << name << '\t' << (hit.tab >= 0 ? hit.tab + 1 : 0) << '\t'
                    << pageName << '\t' << elementName(hit) << '\t' << context(hit) << '\n';
            }
        }
    }
    if (json) {
        const QJsonObject result{{QStringLiteral("text"), text},
                                 {QStringLiteral("hits"), hitsJson}};
        out << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Indented));
    }
    if (failed)
        return kExitFailure;
    return hitCount > 0 ? kExitHits : kExitNoHits;
}

} // namespace fh
