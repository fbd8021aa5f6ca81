#pragma once

#include "geometry/PageDesignRecord.h"
#include "geometry/PageGrid.h"

#include <QList>
#include <QRect>

namespace fh {

// Where one text field of a page goes and whether its description line shows.
struct FieldPlacement
{
    int field = 0; // 1-based field number M
    bool visible = false;
    QRect bounds;
    bool descriptionVisible = false;
    QRect descriptionBounds; // valid when descriptionVisible
    // Field 1 of the designs with a headline: its description goes to the title.
    bool headline = false;
};

// The complete placement of one page, independent of any widget.
struct PageLayout
{
    int design = DESIGN_UNDEFINED;
    QRect title;
    // Fixed designs: the fields of the design in placement order. FREEFORM:
    // all 64 records in field order. Other codes: none.
    QList<FieldPlacement> fields;
    // Fixed designs hide fields from this number up to 64; 0 hides nothing.
    int firstHiddenField = 0;
};

// grid is the page area's; the notebook size scales FREEFORM rectangles.
PageLayout computePageLayout(int design, const PageGrid &grid, const TPageDesignRecord &record,
                             int notebookWidth, int notebookHeight);

// Field 1 of the design is a headline: it shows no description line, which
// goes into a blank title line instead.
bool designHasHeadline(int design);

// Rectangles in ten-thousandths of the page for count fields in rows and
// columns below the title line, each with room for its description line:
// how a page of an unknown design without stored positions is shown.
QList<QRect> plainArrangement(int count);

// The description line above a field.
QRect descriptionBoundsFor(const QRect &fieldBounds, const PageGrid &grid);

} // namespace fh
