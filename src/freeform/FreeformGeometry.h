#pragma once

#include "geometry/PageDesignRecord.h"
#include "geometry/PageGrid.h"
#include "pages/ElementNames.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace fh::freeform {

// The geometry of the freeform editor in pure numbers: all rectangles are
// pixels in the coordinates of the notebook page that holds the fields.

// A shape reaches this far beyond its field on every side.
inline constexpr int kShapeMargin = 5;

struct MinimumShape
{
    int width = 0;
    int height = 0;
};

// One eighth of the field area after seven gaps of three grid steps, plus one step.
MinimumShape minimumShapeSize(const PageGrid &grid);

// The overlay invariant: the field grown by the margin, over its description
// line too when that is shown.
QRect shapeAroundField(const QRect &field, bool descriptionVisible, const PageGrid &grid);

// The part of a shape a press lands on.
enum DragZone : int {
    NoZone = 0,
    TopLeft = 1,
    Top = 2,
    TopRight = 3,
    Right = 4,
    BottomRight = 5,
    Bottom = 6,
    BottomLeft = 7,
    Left = 8,
    Body = 9,
};

// Client coordinates of a shape of the given size; the left edge wins on
// shapes too narrow for both edge zones.
DragZone hitTest(const QSize &shape, const QPoint &point);

// How far a shape may reach: its top stays above minTop, and so on.
struct ShapeLimits
{
    int minTop = 0;
    int minLeft = 0;
    int maxRight = 0;
    int maxBottom = 0;
};

// One mouse step of a drag: the edges the zone names move by (dx, dy) unless
// the step would cross a limit; the minimum size wins over the limits.
QRect dragShape(DragZone zone, const QRect &shape, int dx, int dy, const ShapeLimits &limits,
                MinimumShape minimum);

// A text field with its description line (valid only when shown).
struct FieldGeometry
{
    QRect field;
    QRect description;
};

// While a shape shrinks, its field shrinks with it at once (snapped); moves
// and growing drags leave the field until the release.
FieldGeometry followShrinkingShape(DragZone zone, int dx, int dy, const QRect &shape,
                                   const FieldGeometry &current, bool descriptionVisible,
                                   const PageGrid &grid);

// On release the field snaps to the grid and the shape is fitted around it.
struct FittedShape
{
    FieldGeometry geometry;
    QRect shape;
};
FittedShape fitOnRelease(const QRect &shape, const QRect &description, bool descriptionVisible,
                         const PageGrid &grid);

// The visible elements of a page as neighbour candidates, in candidate order:
// the title line, the description lines, then the text fields.
struct PageItem
{
    ElementKind kind = ElementKind::TextField;
    int field = 0; // 0 for the title line
    QRect rect;
};

enum class Side { Upper, Lower, Left, Right };

// The nearest candidate on the side of reference whose span on the other axis
// (widened by widening) meets the reference's; -1 for none.
int findNeighbour(const std::vector<PageItem> &items, const QRect &reference, Side side,
                  int widening, const std::function<bool(const PageItem &)> &skip);

// The movement limits of the shape of selectedField: the field area, and the
// nearest neighbour on each side kept three grid steps away.
ShapeLimits computeShapeLimits(const QRect &shape, int selectedField,
                               bool selectedDescriptionVisible, const std::vector<PageItem> &items,
                               const PageGrid &grid);

// False when (x, y) lies inside a shape (strictly, five pixels in from its top left).
bool isPointFree(double x, double y, const std::vector<QRect> &shapes);

// The first spot, row by row from the top, where a field of the minimum size
// and its spacing fit between the shapes; none on a full page.
std::optional<QPointF> findInsertSpot(const std::vector<QRect> &shapes, const PageGrid &grid,
                                      MinimumShape minimum);
// The bounds of the field inserted at a spot; its description line is shown.
QRect insertedFieldBounds(const QPointF &spot, const PageGrid &grid, MinimumShape minimum);

// Split of a field into two: upper and lower, or left and right.
struct SplitResult
{
    bool possible = false;
    bool upperLower = false;
    QRect field;    // the field split, after the split
    QRect shape;    // its shape
    QRect newField; // the second field, below or right of it
};
SplitResult splitField(const QRect &field, bool descriptionVisible, const QRect &shape,
                       const PageGrid &grid, MinimumShape minimum);

// Renumbering by position: visible fields first without gaps, then ordered by
// left + 10 x top. The result lists the exchanges of field numbers in order.
struct FieldSlot
{
    bool exists = false;
    bool visible = false;
    int key = 0;
};
struct Renumbering
{
    std::vector<std::pair<int, int>> swaps;
    // The first field lies at a negative key: the ordering stopped there.
    bool coordinatesWrong = false;
};
int positionKey(const QRect &field);
Renumbering renumberByPosition(std::vector<FieldSlot> fieldSlots);

// What OK stores for a field: used or not and, when used, its bounds in
// ten-thousandths of the notebook (not clamped) and its description line.
void arrangeFieldRecord(TFieldRecord &record, bool visible, bool descriptionVisible,
                        const QRect &bounds, const QSize &notebook);

} // namespace fh::freeform
