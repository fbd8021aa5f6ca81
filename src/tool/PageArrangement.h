#pragma once

#include "persistence/CategoryModel.h"

#include <QList>
#include <optional>

namespace fh {

// The page area an exported page is arranged in, as a width:height ratio.
inline constexpr int kExportPageWidth = 1000;
inline constexpr int kExportPageHeight = 640;

// Where each field of a page sits (description line included), in
// ten-thousandths of the page area: the design's own arrangement for fixed
// designs, the stored rectangles for FREEFORM. One entry per field of the
// page; none for a field the design does not show. Empty for a page whose
// design is unknown: it is exported as a flow of boxes.
QList<std::optional<RelativeRect>> arrangeFields(const CategoryPage &page);

} // namespace fh
