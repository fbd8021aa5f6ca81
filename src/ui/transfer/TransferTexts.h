#pragma once

#include <QString>

namespace fh::transferTexts {

QString noCategoryOnClipboard();
QString noPageOnClipboard();
QString pageNotFound();
// The clipboard holds a copied page / category that cannot be read whole.
QString damagedPage();
QString damagedCategory();
// The clipboard's page or category is longer than any category can be.
QString tooLong();
QString confirmOverwriteCategory(const QString &categoryName);
QString cannotCreateCategoryFile();
QString cannotReadCategoryFile(const QString &fileName);

inline constexpr char kCopyPageOperation[] = "Copy Page";
inline constexpr char kCopyPageCommand[] = "mnuCopyPageClick";
inline constexpr char kPastePageOperation[] = "PastePage";

} // namespace fh::transferTexts
