/*
 * Works out where each field of a page sits for export, in ten-thousandths of a fixed page area.
 * Freeform pages use their stored rectangles. Fixed designs are laid out by the layout engine on a
 * page of kExportPageWidth by kExportPageHeight pixels, and the result is then scaled.
 */
#include "tool/PageArrangement.h"

#include "geometry/LayoutEngine.h"
#include "geometry/PageDesign.h"

namespace fh {

namespace {

// Example: a left edge of 250 on the 1000-wide page gives 2500, and a height of 320 on the
// 640-high page gives 5000. The product is taken in 64 bits before dividing.
RelativeRect relativeTo(const QRect &pixels)
{
    const auto scaled = [](int value, int reference) {
        return int(qint64(value) * 10000 / reference);
    };
    return {scaled(pixels.left(), kExportPageWidth), scaled(pixels.top(), kExportPageHeight),
            scaled(pixels.width(), kExportPageWidth), scaled(pixels.height(), kExportPageHeight)};
}

} // namespace

QList<std::optional<RelativeRect>> arrangeFields(const CategoryPage &page)
{
    QList<std::optional<RelativeRect>> result;
    if (page.isFreeform()) {
        for (const CategoryField &field : page.fields)
            result.append(field.visible ? std::optional(field.rect) : std::nullopt);
        return result;
    }
    const int design = designCode(page.design);
    if (!isFixedDesign(design))
        return result;
    const PageGrid grid = computePageGrid(kExportPageWidth, kExportPageHeight);
    const PageLayout layout =
        computePageLayout(design, grid, TPageDesignRecord{}, kExportPageWidth, kExportPageHeight);
    // Fields with no visible placement keep an empty entry.
    result.resize(page.fields.size());
    for (const FieldPlacement &placement : layout.fields) {
        // Placements number the fields from 1.
        const qsizetype index = placement.field - 1;
        if (!placement.visible || index < 0 || index >= page.fields.size() ||
            !page.fields[index].visible)
            continue;
        QRect bounds = placement.bounds;
        // The description line counts as part of the field unless the placement is a headline.
        if (placement.descriptionVisible && !placement.headline)
            bounds = bounds.united(placement.descriptionBounds);
        result[index] = relativeTo(bounds);
    }
    return result;
}

} // namespace fh
