/*
 * Turns a design code, the page grid and the page's design record into a PageLayout of pixel
 * rectangles. Fixed designs come from a table of slots, each naming a field, a column, a row and a
 * height rule. A Frame computes column edges and heights from the grid once per run, and slots are
 * placed in table order, so a row can hang below a field placed before it. FREEFORM instead scales
 * each stored relative rectangle to the notebook size. Description lines sit above their fields at
 * an offset taken from the grid.
 */
#include "geometry/LayoutEngine.h"

#include "geometry/CoordinatesLibrary.h"

#include <algorithm>
#include <array>

namespace fh {

namespace {

// Full spans the field area; L2, R2 and R2b split it in halves, and L3, M3, M3b and R3 in thirds,
// each resolved to a left and a width by Frame::column.
enum class Column { Full, L2, R2, R2b, L3, M3, M3b, R3 };
// Resolved by Frame::height; only ToBottom depends on the field's top.
enum class Height { FieldArea, A, B, C, D, E, F, ToBottom };
// Row: 0 = first row, -1 = headline, k > 0 = below field k.
constexpr int kFirstRow = 0;
constexpr int kHeadline = -1;

struct Slot
{
    // Field number 1..9; 0 ends the slot list.
    int field;
    Column column;
    // kHeadline, kFirstRow, or the number of a field this one goes below.
    int row;
    Height height;
};

// Unused slots have field 0.
struct DesignSlots
{
    // A PageDesign code; its index in kDesigns must be code - ONE_FIELD.
    int design;
    // Nine slots cover the largest design, NINE_FIELDS_THREE_COLUMNS.
    Slot placements[9];
};

using C = Column;
using H = Height;

// Three-column rows list left and right before the middle field: the middle
// width is derived from both neighbours.
const std::array<DesignSlots, 24> kDesigns{{
    {ONE_FIELD, {{1, C::Full, kHeadline, H::FieldArea}}},
    {TWO_FIELDS_HORIZONTAL, {{1, C::Full, kHeadline, H::A}, {2, C::Full, 1, H::ToBottom}}},
    {TWO_FIELDS_VERTICAL, {{1, C::L2, kFirstRow, H::ToBottom}, {2, C::R2, kFirstRow, H::ToBottom}}},
    {THREE_FIELDS_VERTICAL,
     {{1, C::L3, kFirstRow, H::ToBottom},
      {3, C::R3, kFirstRow, H::ToBottom},
      {2, C::M3, kFirstRow, H::ToBottom}}},
    {THREE_FIELDS_HORIZONTAL,
     {{1, C::Full, kHeadline, H::C}, {2, C::Full, 1, H::C}, {3, C::Full, 2, H::ToBottom}}},
    {THREE_FIELDS_BIG_LEFT,
     {{1, C::L2, kFirstRow, H::ToBottom}, {2, C::R2, kFirstRow, H::B}, {3, C::R2, 2, H::ToBottom}}},
    {THREE_FIELDS_BIG_RIGHT,
     {{1, C::L2, kFirstRow, H::B}, {2, C::L2, 1, H::ToBottom}, {3, C::R2, kFirstRow, H::ToBottom}}},
    {THREE_FIELDS_BIG_TOP,
     {{1, C::Full, kHeadline, H::A}, {2, C::L2, 1, H::ToBottom}, {3, C::R2, 1, H::ToBottom}}},
    {THREE_FIELDS_BIG_BOTTOM,
     {{1, C::L2, kFirstRow, H::B}, {2, C::R2, kFirstRow, H::B}, {3, C::Full, 1, H::ToBottom}}},
    {FOUR_FIELDS_SQUARES,
     {{1, C::L2, kFirstRow, H::B},
      {2, C::R2, kFirstRow, H::B},
      {3, C::L2, 1, H::ToBottom},
      {4, C::R2, 1, H::ToBottom}}},
    {FOUR_FIELDS_BIG_RIGHT,
     {{1, C::L2, kFirstRow, H::D},
      {2, C::R2, kFirstRow, H::ToBottom},
      {3, C::L2, 1, H::D},
      {4, C::L2, 3, H::ToBottom}}},
    {FOUR_FIELDS_BIG_LEFT,
     {{1, C::L2, kFirstRow, H::ToBottom},
      {2, C::R2b, kFirstRow, H::D},
      {3, C::R2b, 2, H::D},
      {4, C::R2b, 3, H::ToBottom}}},
    {FOUR_FIELDS_THREE_TOP,
     {{1, C::L3, kFirstRow, H::B},
      {3, C::R3, kFirstRow, H::B},
      {2, C::M3, kFirstRow, H::B},
      {4, C::Full, 1, H::ToBottom}}},
    {FOUR_FIELDS_ONE_BIG_TOP,
     {{1, C::Full, kHeadline, H::A},
      {2, C::L3, 1, H::ToBottom},
      {4, C::R3, 1, H::ToBottom},
      {3, C::M3, 1, H::ToBottom}}},
    {FIVE_FIELDS_THREE_TOP,
     {{1, C::L3, kFirstRow, H::B},
      {3, C::R3, kFirstRow, H::B},
      {2, C::M3, kFirstRow, H::B},
      {4, C::L2, 1, H::ToBottom},
      {5, C::R2, 1, H::ToBottom}}},
    {FIVE_FIELDS_TWO_TOP,
     {{1, C::L2, kFirstRow, H::B},
      {2, C::R2, kFirstRow, H::B},
      {3, C::L3, 1, H::ToBottom},
      {5, C::R3, 1, H::ToBottom},
      {4, C::M3, 1, H::ToBottom}}},
    {FIVE_FIELDS_SQUARES_BIG_RIGHT,
     {{1, C::L3, kFirstRow, H::B},
      {5, C::R3, kFirstRow, H::ToBottom},
      {2, C::M3, kFirstRow, H::B},
      {3, C::L3, 1, H::ToBottom},
      {4, C::M3b, 1, H::ToBottom}}},
    {FIVE_FIELDS_TWO_BIG_LEFT,
     {{1, C::L2, kFirstRow, H::B},
      {2, C::R2b, kFirstRow, H::D},
      {3, C::R2b, 2, H::D},
      {4, C::L2, 1, H::ToBottom},
      {5, C::R2b, 3, H::ToBottom}}},
    {FIVE_FIELDS_TWO_LEFT_TOP_BIG,
     {{1, C::L2, kFirstRow, H::F},
      {2, C::R2b, kFirstRow, H::D},
      {3, C::R2b, 2, H::D},
      {4, C::L2, 1, H::ToBottom},
      {5, C::R2b, 1, H::ToBottom}}},
    {FIVE_FIELDS_TWO_RIGHT_BOTTOM_BIG,
     {{1, C::L2, kFirstRow, H::D},
      {2, C::R2, kFirstRow, H::D},
      {3, C::L2, 1, H::D},
      {4, C::L2, 3, H::ToBottom},
      {5, C::R2, 1, H::ToBottom}}},
    {FIVE_FIELDS_BIG_LEFT,
     {{1, C::L2, kFirstRow, H::ToBottom},
      {2, C::R2, kFirstRow, H::E},
      {3, C::R2, 2, H::E},
      {4, C::R2, 3, H::E},
      {5, C::R2, 4, H::ToBottom}}},
    {SIX_FIELDS_TWO_COLUMNS,
     {{1, C::L2, kFirstRow, H::D},
      {2, C::R2, kFirstRow, H::D},
      {3, C::L2, 1, H::D},
      {4, C::R2, 1, H::D},
      {5, C::L2, 3, H::ToBottom},
      {6, C::R2, 3, H::ToBottom}}},
    {SEVEN_FIELDS_WEEK,
     {{1, C::L3, kFirstRow, H::B},
      {3, C::R3, kFirstRow, H::B},
      {2, C::M3, kFirstRow, H::B},
      {4, C::L3, 1, H::ToBottom},
      {5, C::M3, 1, H::ToBottom},
      {6, C::R3, 1, H::E},
      {7, C::R3, 6, H::ToBottom}}},
    {NINE_FIELDS_THREE_COLUMNS,
     {{1, C::L3, kFirstRow, H::D},
      {3, C::R3, kFirstRow, H::D},
      {2, C::M3, kFirstRow, H::D},
      {4, C::L3, 1, H::D},
      {5, C::M3, 1, H::D},
      {6, C::R3, 1, H::D},
      {7, C::L3, 4, H::ToBottom},
      {8, C::M3, 4, H::ToBottom},
      {9, C::R3, 4, H::ToBottom}}},
}};

// The real-valued parts of one layout run, computed once per run.
struct Frame
{
    const PageGrid &g;
    // Gaps are three grid steps. The half, third and quarter sizes are shares of the field area
    // left after the gaps; they stay fractional and are snapped only where a left, width or height
    // is produced.
    double columnGap, rowGap, halfWidth, thirdWidth, halfHeight, thirdHeight, quarterHeight;
    int fieldAreaRight, fieldAreaBottom, firstRowTop;

    // firstRowTop lowers the first row by a description line and one step below the field area
    // top, where a headline field starts.
    explicit Frame(const PageGrid &grid)
        : g(grid), columnGap(3 * grid.gridStepX), rowGap(3 * grid.gridStepY),
          halfWidth((grid.fieldAreaWidth - columnGap) / 2),
          thirdWidth((grid.fieldAreaWidth - 2 * columnGap) / 3),
          halfHeight((grid.fieldAreaHeight - rowGap) / 2),
          thirdHeight((grid.fieldAreaHeight - 2 * rowGap) / 3),
          quarterHeight((grid.fieldAreaHeight - 3 * rowGap) / 4),
          fieldAreaRight(grid.fieldAreaLeft + grid.fieldAreaWidth),
          fieldAreaBottom(grid.fieldAreaTop + grid.fieldAreaHeight),
          firstRowTop(grid.snapY(grid.fieldAreaTop + grid.descriptionHeight + grid.gridStepY))
    {
    }

    // Left and width of a column.
    std::pair<int, int> column(Column c) const
    {
        const int left = g.fieldAreaLeft;
        switch (c) {
        case Column::Full:
            return {left, g.fieldAreaWidth};
        case Column::L2:
            return {left, g.snapX(halfWidth)};
        case Column::R2: {
            // R2 starts after the unsnapped half width plus the gap and runs to the field area's
            // right edge.
            const int x = g.snapX(left + halfWidth + columnGap);
            return {x, fieldAreaRight - x};
        }
        case Column::R2b: {
            // R2b starts after L2's snapped width instead, so it lines up with an L2 field's right
            // edge plus the gap; the two starts can differ by a grid step.
            const int x = g.snapX(left + g.snapX(halfWidth) + columnGap);
            return {x, fieldAreaRight - x};
        }
        case Column::L3:
            return {left, g.snapX(thirdWidth)};
        case Column::M3: {
            // Same gap to the right column as to the left one.
            const int x2 = middleLeft();
            const int x3 = rightLeft();
            // The width is the span to the right column minus the gap left of the middle one. With
            // step 5, field area left 5 and width 990: the gap is 15 and the third 320, so x2 =
            // 340 and x3 = 675, giving width 335 - 15 = 320.
            return {x2, (x3 - x2) - (x2 - (left + g.snapX(thirdWidth)))};
        }
        case Column::M3b:
            return {middleLeft(), g.snapX(thirdWidth)};
        case Column::R3: {
            const int x3 = rightLeft();
            return {x3, fieldAreaRight - x3};
        }
        }
        // Reached only for a value outside Column.
        return {left, g.fieldAreaWidth};
    }

    int middleLeft() const { return g.snapX(g.fieldAreaLeft + thirdWidth + columnGap); }
    // The field area's right edge minus one third.
    int rightLeft() const { return g.snapX(g.fieldAreaWidth - thirdWidth + g.fieldAreaLeft); }

    // Each rule subtracts the description height d: A is a half plus three steps, B a half minus
    // two, C and D a third plus one and minus three, E a quarter minus three, and F two thirds
    // plus one.
    int height(Height h, int top) const
    {
        const double d = g.descriptionHeight;
        const double s = g.gridStepY;
        switch (h) {
        case Height::FieldArea:
            return g.fieldAreaHeight;
        case Height::A:
            return g.snapY(halfHeight + 3 * s - d);
        case Height::B:
            return g.snapY(halfHeight - 2 * s - d);
        case Height::C:
            return g.snapY(thirdHeight - d + s);
        case Height::D:
            return g.snapY(thirdHeight - d - 3 * s);
        case Height::E:
            return g.snapY(quarterHeight - d - 3 * s);
        case Height::F:
            return g.snapY(2 * thirdHeight - d + s);
        case Height::ToBottom:
            // The field reaches the field area bottom, filling what is left of its column.
            return fieldAreaBottom - top;
        }
        // Reached only for a value outside Height.
        return 0;
    }

    int topBelow(const QRect &above) const
    {
        // Below the field, a description line and six steps. With step 4 and description height
        // 36, a field at 100 of height 200 puts the next top at 100 + 200 + 36 + 24 = 360.
        return g.snapY(above.top() + above.height() + g.descriptionHeight + 6 * g.gridStepY);
    }
};

void layOutFixed(const DesignSlots &design, const PageGrid &grid, PageLayout &layout)
{
    const Frame f(grid);
    // Indexed by field number, index 0 unused. A slot naming a field not yet placed reads an empty
    // rectangle, so referenced fields must come earlier in the slot list.
    std::array<QRect, 10> placed{};
    for (const Slot &slot : design.placements) {
        // Slots after the design's last field are zero-filled.
        if (slot.field == 0)
            break;
        const auto [left, width] = f.column(slot.column);
        int top = 0;
        // A headline starts at the field area top, because it has no description line above it.
        if (slot.row == kHeadline)
            top = grid.fieldAreaTop;
        else if (slot.row == kFirstRow)
            top = grid.snapY(f.firstRowTop);
        else
            top = f.topBelow(placed[static_cast<std::size_t>(slot.row)]);
        const QRect bounds(left, top, width, f.height(slot.height, top));
        // Kept so later slots whose row is this field can go below it.
        placed[static_cast<std::size_t>(slot.field)] = bounds;

        FieldPlacement p;
        p.field = slot.field;
        p.visible = true;
        p.bounds = bounds;
        // The headline's description goes to the title instead.
        p.headline = slot.row == kHeadline;
        p.descriptionVisible = !p.headline;
        if (p.descriptionVisible)
            p.descriptionBounds = descriptionBoundsFor(bounds, grid);
        // Appended in slot order, which for three-column rows is not field order.
        layout.fields.append(p);
    }
    // For example, FOUR_FIELDS_SQUARES has 4 fields, so fields 5 to 64 are hidden.
    layout.firstHiddenField = fieldCountOfDesign(design.design) + 1;
}

// Builds one placement per field record, in field order, from the page's stored relative
// rectangles.
void layOutFreeform(const PageGrid &grid, const TPageDesignRecord &record, int nw, int nh,
                    PageLayout &layout)
{
    for (int m = 1; m <= kMaxFields; ++m) {
        const TFieldRecord &r = record.field(m);
        FieldPlacement p;
        p.field = m;
        // Unused fields are still appended, invisible and with empty bounds, so the list always
        // holds kMaxFields entries.
        p.visible = r.fieldUsed != 0;
        if (p.visible) {
            // clamp true keeps the field inside the notebook: a width past the right edge is cut
            // to nw - left.
            p.bounds = toPixelRect(r.relativeRect, nw, nh, true);
            p.descriptionVisible = r.descriptionVisible != 0;
            if (p.descriptionVisible)
                p.descriptionBounds = descriptionBoundsFor(p.bounds, grid);
        }
        layout.fields.append(p);
    }
}

} // namespace

// With step 4, the offset is 44 and the height 36, so the description line ends 8 pixels above the
// field.
QRect descriptionBoundsFor(const QRect &field, const PageGrid &grid)
{
    return QRect(field.left(), field.top() - grid.descriptionOffset, field.width(),
                 grid.descriptionHeight);
}

PageLayout computePageLayout(int design, const PageGrid &grid, const TPageDesignRecord &record,
                             int notebookWidth, int notebookHeight)
{
    PageLayout layout;
    layout.design = design;
    // The title spans the field area's width at titleTop.
    layout.title = QRect(grid.fieldAreaLeft, grid.titleTop, grid.fieldAreaWidth, grid.titleHeight);
    if (design == FREEFORM) {
        // Rectangles scale by the notebook size; the grid only places the description lines.
        layOutFreeform(grid, record, notebookWidth, notebookHeight, layout);
    } else if (isFixedDesign(design)) {
        // ONE_FIELD = 2 maps to index 0; the table order must follow the codes 2..25.
        layOutFixed(kDesigns[static_cast<std::size_t>(design - ONE_FIELD)], grid, layout);
    }
    return layout;
}

bool designHasHeadline(int design)
{
    if (!isFixedDesign(design))
        return false;
    const DesignSlots &layout = kDesigns[static_cast<std::size_t>(design - ONE_FIELD)];
    // In the table, this is true for five designs: ONE_FIELD, TWO_FIELDS_HORIZONTAL,
    // THREE_FIELDS_HORIZONTAL, THREE_FIELDS_BIG_TOP and FOUR_FIELDS_ONE_BIG_TOP.
    return std::any_of(std::begin(layout.placements), std::end(layout.placements),
                       [](const Slot &slot) { return slot.field != 0 && slot.row == kHeadline; });
}

QList<QRect> plainArrangement(int count)
{
    // The field area below the title, with margins, in ten-thousandths.
    constexpr int kLeft = 50;
    constexpr int kTop = 900;
    constexpr int kWidth = 9900;
    constexpr int kHeight = 9050;
    constexpr int kGap = 100;
    constexpr int kDescription = 550;
    QList<QRect> rects;
    if (count < 1)
        return rects;
    int columns = 1;
    // The smallest column count whose square holds count; rows round up. For count 5 this gives 3
    // columns and 2 rows, and cells of 3300 x 4525.
    while (columns * columns < count)
        ++columns;
    const int rows = (count + columns - 1) / columns;
    const int cellWidth = kWidth / columns;
    const int cellHeight = kHeight / rows;
    for (int i = 0; i < count; ++i) {
        const int left = kLeft + (i % columns) * cellWidth;
        const int top = kTop + (i / columns) * cellHeight;
        // Each rect leaves the description height above it and kGap to its right and bottom. Field
        // 4 of 5 becomes left 3350, top 5975, width 3200 and height 3875.
        rects << QRect(left, top + kDescription, cellWidth - kGap,
                       cellHeight - kDescription - kGap);
    }
    return rects;
}

} // namespace fh
