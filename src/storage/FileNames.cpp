/*
 * Maps category numbers to their data file names and provides small checks for the "AUTOMATIC"
 * keyword, for error results and for trailing directory separators.
 */
#include "storage/FileNames.h"
#include "storage/Limits.h"

#include "storage/TaggedLine.h"

namespace fh {

namespace {
constexpr int kColumns = 3;
} // namespace

QString getCategoryFileName(int category)
{
    if (category < 1 || category > kCategoryCount * kColumns)
        return QString();
    // Example: category 21 gives column 20/20+1 = 2 and place 20%20+1 = 1, so
    // "02-01-Category.fhc"; category 60 gives "03-20".
    const int column = (category - 1) / kCategoryCount + 1;
    const int place = (category - 1) % kCategoryCount + 1;
    return QStringLiteral("%1-%2-Category.fhc")
        .arg(column, 2, 10, QLatin1Char('0'))
        .arg(place, 2, 10, QLatin1Char('0'));
}

bool isAutomaticKeyword(const QString &path)
{
    return equalsIgnoringAsciiCase(path, QLatin1String(kAutomaticPath));
}

bool isErrorResult(const QString &result)
{
    return result.isEmpty() || result == QLatin1String(kErrorResult);
}

QString withTrailingSeparator(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

} // namespace fh
