/*
 * Runs the search command. It finds every match of a text in the category files of a database
 * folder and prints each hit with its category, page, element and surrounding context, either as
 * tab-separated lines or as one JSON object. The column file supplies the category names. A
 * CategoryPrefilter skips categories that cannot hold the text before they are loaded, and
 * findAllHits does the matching in each loaded category.
 */
#include "tool/ToolSearch.h"
#include "storage/Limits.h"

#include "persistence/search/CategoryPrefilter.h"
#include "persistence/search/CategorySearch.h"
#include "storage/FileNames.h"
#include "tool/DataFileLoader.h"
#include "tool/ToolTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fh {

namespace {

constexpr int kExitHits = 0;
constexpr int kExitNoHits = 1;
constexpr int kExitFailure = 2;
constexpr int kContextChars = 30;

// Hits in a description line or text field carry the field number, as in "text field 3".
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
    // Example: a match at 5 of length 3 in a 100-character text takes characters 0 to 37, with the
    // start clamped at 0.
    const int from = qMax(0, hit.start - kContextChars);
    const int to = qMin(int(hit.text.size()), hit.start + hit.length + kContextChars);
    QString text = hit.text.mid(from, to - from);
    // Control characters and paragraph or line separators become blanks so that each hit stays on
    // one output line.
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
    // An empty search text is a usage error.
    if (text.isEmpty()) {
        err << tooltext::usage();
        return kExitFailure;
    }
    const QDir dir(directory);
    const TColumn column = loadColumnQuietly(dir.filePath(QLatin1String(kColumnFileName)));
    const SearchText searchText(text);
    QList<CategoryPrefilter::Category> categories;
    for (int category = 1; category <= kCategoryCount; ++category)
        categories.append({dir.filePath(getCategoryFileName(category)),
                           column.columnCategories[category].categoryName});
    // The prefilter gets the categories in order, so category N is asked for as index N-1.
    CategoryPrefilter prefilter(categories, text);
    QJsonArray hitsJson;
    int hitCount = 0;
    bool failed = false;
    for (int category = 1; category <= kCategoryCount; ++category) {
        const QString path = dir.filePath(getCategoryFileName(category));
        const QString name = column.columnCategories[category].categoryName;
        // A category with no file is still searched when its name matches, so a hit on the name
        // itself is reported.
        if (!QFileInfo::exists(path) && !searchText.inLine(name))
            continue;
        if (!prefilter.mightHoldText(category - 1))
            continue;
        const LoadedCategory loaded = loadCategoryQuietly(path);
        // Status 1 means the file could not be read. The failure is noted and the search goes on
        // through the remaining categories.
        if (loaded.status == 1) {
            err << tooltext::cannotOpen(path);
            failed = true;
        }
        for (const SearchHit &hit : findAllHits(loaded.category, name, text)) {
            ++hitCount;
            // A negative tab marks a hit outside any page; it gets an empty page name and tab 0 in
            // both outputs.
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
    // JSON is written in one piece after all categories are searched; plain lines were already
    // streamed as they were found.
    if (json) {
        const QJsonObject result{{QStringLiteral("text"), text},
                                 {QStringLiteral("hits"), hitsJson}};
        out << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Indented));
    }
    // A read failure gives 2 even when hits were found.
    if (failed)
        return kExitFailure;
    return hitCount > 0 ? kExitHits : kExitNoHits;
}

} // namespace fh
