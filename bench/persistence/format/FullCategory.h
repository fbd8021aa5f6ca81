#pragma once

#include "persistence/CategoryModel.h"

namespace fh::bench {

// A category at the limits of everyday use: 50 pages of 9 fields, each field
// with about 2 KB of text (about 4 KB of rich text; 2 MB on disk). seed varies
// the text.
CategoryModel fullCategory(int seed);

// The same text with bold, italic and coloured words, as formatted notes
// carry them.
CategoryModel formattedFullCategory(int seed);

} // namespace fh::bench
