/*
 * Maps category colours to their file keywords and button images by the enum's numeric code, which
 * indexes a single keyword table.
 */
#include "storage/ColumnRecord.h"

namespace fh {

namespace {

// Ordered as the enum values, so a colour's code is its keyword's index.
constexpr const char *kKeywords[kCategoryColorCount] = {
    "NORMAL", "RED", "GREEN", "BLUE", "YELLOW", "ORANGE", "GRAY", "PURPLE", "AQUA"};

} // namespace

QString categoryColorKeyword(CategoryColor color)
{
    const int code = int(color);
    return QLatin1String(kKeywords[code >= 0 && code < kCategoryColorCount ? code : 0]);
}

CategoryColor categoryColorFromKeyword(const QString &keyword)
{
    for (int code = 0; code < kCategoryColorCount; ++code) {
        if (keyword == QLatin1String(kKeywords[code]))
            return CategoryColor(code);
    }
    return CATEGORYNORMAL;
}

// NORMAL and out-of-range codes give 0; any other colour with code c gives c + 1, so RED (1) gives
// 2.
int categoryColorImageIndex(CategoryColor color)
{
    const int code = int(color);
    if (code <= 0 || code >= kCategoryColorCount)
        return 0;
    return code + 1;
}

void setEmptyColumn(TColumn &column)
{
    column = TColumn();
}

} // namespace fh
