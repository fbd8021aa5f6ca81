#pragma once

#include "persistence/CategoryModel.h"

#include <QByteArray>
#include <QString>

namespace fh {

// The page block of one page at tab position 1..50: every line with CR LF,
// the last one ("        </Page>") included. The clipboard's page text is
// made of exactly these lines.
QString writePage(const CategoryPage &page, int tabPosition);
// writePage appended to text.
void appendPage(QString &text, const CategoryPage &page, int tabPosition);

// The complete category file: the five-line empty form when the category is
// empty, else the header, the pages in tab order (a lone CR after each page
// block) and the closing lines. Readers take at most 50 pages.
QByteArray writeCategoryContent(const CategoryModel &category);

// The empty form: five lines, CR LF each.
QByteArray emptyCategoryFileContent();
// A newly created category file: the empty form and six lines of one space.
QByteArray newCategoryFileContent();

} // namespace fh
