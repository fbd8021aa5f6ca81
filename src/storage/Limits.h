#pragma once

// The size of a database, the same in every version of its files: the
// categories of the column, the pages of a category, the fields of a page.
namespace fh {

inline constexpr int kCategoryCount = 20;
inline constexpr int kMaxPages = 50;
inline constexpr int kMaxFields = 64;

} // namespace fh
