#pragma once

#include "persistence/CategoryModel.h"

#include <QByteArray>
#include <QStringList>

namespace fh {

class CategoryLineIndex;

// Reads one page block whose `Page id` line is start; field markers count for
// this page while they lie before pageEnd. Used markers are marked in lines
// (see CategoryLineIndex). False on a fault that makes the text unreadable:
// a 65th field, or a FREEFORM field without a position block.
bool readCategoryPage(CategoryLineIndex &lines, int start, int pageEnd, CategoryPage &page);

// Parses the lines of a category file after its root line into category.pages
// (the name is not read back). Returns 0 (read; no pages for the empty form),
// 3 (a fault while parsing; the pages read so far are kept) or 4 (no page).
int parseCategory(const QStringList &lines, CategoryModel &category);

struct CategoryReadResult
{
    // Load status: 3 or 5 from the root lookup, else the parse result.
    int status = 0;
    // The file is in the empty form.
    bool emptyForm = false;
    CategoryModel category;
};

// A whole category file held in memory.
CategoryReadResult readCategoryContent(const QByteArray &fileContent);

} // namespace fh
