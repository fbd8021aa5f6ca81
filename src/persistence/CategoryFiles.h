#pragma once

#include <QString>

namespace fh {

struct AppState;

// Writes the eleven-line file of a new, empty category (directory created
// when missing). Durable: the bytes are on disk when this returns true.
bool createNewCategoryFile(const QString &fileName);

// Writes every missing category file 1 to 20 and a missing column file.
// False when a category file could not be written (the rest are then not
// tried; the column file still is).
bool writeMissingDataFiles(AppState &state);

} // namespace fh
