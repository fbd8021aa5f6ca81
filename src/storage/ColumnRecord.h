#pragma once

#include "storage/Limits.h"

#include <QString>

#include <array>

namespace fh {

// Colour of a category button; the values are the codes 0..8.
enum CategoryColor {
    CATEGORYNORMAL = 0,
    CATEGORYRED,
    CATEGORYGREEN,
    CATEGORYBLUE,
    CATEGORYYELLOW,
    CATEGORYORANGE,
    CATEGORYGRAY,
    CATEGORYPURPLE,
    CATEGORYAQUA,
};
inline constexpr int kCategoryColorCount = 9;

// "NORMAL", "RED", ... for the colour; "NORMAL" for a value out of range.
QString categoryColorKeyword(CategoryColor color);
// Exact (upper-case) keyword; anything else is CATEGORYNORMAL.
CategoryColor categoryColorFromKeyword(const QString &keyword);
// Picture of the category button in its image list (image 1 is no colour).
int categoryColorImageIndex(CategoryColor color);

struct TCategory
{
    QString categoryName;
    CategoryColor categoryColor = CATEGORYNORMAL;

    bool operator==(const TCategory &) const = default;
};

// The column record: names and colours of the 20 categories.
struct TColumn
{
    // Indexed by category number 1..20; element 0 is unused.
    std::array<TCategory, kCategoryCount + 1> columnCategories{};
    // Load status (0..5) after reading; 0 = written, 1 = not written after writing.
    int columnInternalLoadSaveState = 0;

    bool operator==(const TColumn &) const = default;
};

// All names empty, all colours CATEGORYNORMAL, status 0.
void setEmptyColumn(TColumn &column);

} // namespace fh
