#pragma once

#include "persistence/CategoryModel.h"

#include <QByteArray>
#include <QStringList>

namespace fh {

struct CategoryReadResult
{
    // Load status: 3 or 5 from the root lookup; else 0 (read; no pages for the
    // empty form), 3 (a page with more than 64 fields; the pages up to it are
    // kept) or 4 (no page could be read).
    int status = 0;
    // The file is in the empty form.
    bool emptyForm = false;
    // The text departs from the file's structure: a marker line missing,
    // damaged or out of place, or a block that runs into the next one. Only
    // what could be read with certainty is in category: each page's fields up
    // to the first damaged one, and the pages up to the first that cannot be
    // found or read. Written back, the rest would be lost.
    bool damaged = false;
    CategoryModel category;
};

// Reads the lines of a category file after its root line. The name is not
// read back.
CategoryReadResult readCategoryLines(const QStringList &lines);

// readCategoryLines for callers that need the pages and the status only.
int parseCategory(const QStringList &lines, CategoryModel &category);

// A whole category file held in memory.
CategoryReadResult readCategoryContent(const QByteArray &fileContent);
// readCategoryContent without decoding the whole file into lines first: only
// value lines are decoded, rich text is taken from the bytes as they are. The
// same result for every file.
CategoryReadResult readCategoryBytes(const QByteArray &fileContent);

} // namespace fh
