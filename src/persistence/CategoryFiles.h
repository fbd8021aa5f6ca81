#pragma once

#include <QString>

namespace fh {

struct AppState;

// Writes the eleven-line file of a new, empty category (directory created
// when missing). Durable: the bytes are on disk when this returns true.
bool createNewCategoryFile(const QString &fileName);

// Keeps a byte-identical copy of a category file beside it, named after the
// file, the label and the file's modification time, for example
// "01-01-Category_hasarli_2024-05-01_14-03-22.fhc". A copy that is already
// there with the same bytes is reused. The copy's full name; empty when it
// could not be made.
QString keepCopyOfCategoryFile(const QString &fileName, const QString &label);

// Writes every missing category file 1 to 20 and a missing column file.
// False when a category file could not be written (the rest are then not
// tried; the column file still is).
bool writeMissingDataFiles(AppState &state);

} // namespace fh
