/*
 * Rectangle arithmetic for freeform mode that works on QRects and the page grid without touching
 * widgets. It hit-tests a shape's drag zones, moves or resizes a shape inside limits, lets the
 * field follow a shrinking shape and snaps everything on release. computeShapeLimits derives those
 * limits from the nearest neighbours that findNeighbour finds. findInsertSpot with
 * insertedFieldBounds places a new field, and splitField halves one. renumberByPosition and
 * arrangeFieldRecord prepare the stored arrangement.
 */
#include "freeform/FreeformGeometry.h"

#include "geometry/CoordinatesLibrary.h"
#include "geometry/Rounding.h"

#include <cstdlib>

namespace fh::freeform {

namespace {

// Rectangles as the edges the rules move; right and bottom lie just outside.
struct Edges
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Edges of(const QRect &r)
    {
        return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
    }
    QRect rect() const { return QRect(left, top, right - left, bottom - top); }
};

bool movesLeft(DragZone z)
{
    return z == TopLeft || z == BottomLeft || z == Left;
}

bool movesTop(DragZone z)
{
    return z == TopLeft || z == Top || z == TopRight;
}

bool movesRight(DragZone z)
{
    return z == TopRight || z == Right || z == BottomRight;
}

bool movesBottom(DragZone z)
{
    return z == BottomRight || z == Bottom || z == BottomLeft;
}

// An edge that may only stay above (lower = true) or below a limit.
void moveLowEdge(int &edge, int delta, int limit)
{
    // The edge moves only if it stays beyond the limit. A step that would reach or cross the limit
    // leaves the edge where it is, unless the edge already lies past the limit, in which case it
    // is pulled back to it. Example: left 100, limit 95 and delta -10 give 90, which is not above
    // 95, so left stays 100.
    if (edge + delta > limit)
        edge += delta;
    else if (edge < limit)
        edge = limit;
}

void moveHighEdge(int &edge, int delta, int limit)
{
    if (edge + delta < limit)
        edge += delta;
    else if (edge > limit)
        edge = limit;
}

void moveSpan(int &low, int &high, int delta, int minLow, int maxHigh)
{
    // Both edges move together only when both stay strictly inside, so a move keeps the size.
    // Edges already outside are clamped, which can shrink the span.
    if (low + delta > minLow && high + delta < maxHigh) {
        low += delta;
        high += delta;
    }
    if (low < minLow)
        low = minLow;
    if (high > maxHigh)
        high = maxHigh;
}

// The span of a rectangle on the axis the neighbour search compares.
std::pair<int, int> span(const Edges &e, bool horizontal)
{
    return horizontal ? std::pair{e.left, e.right} : std::pair{e.top, e.bottom};
}

// A candidate lies on a side only when it is strictly beyond the reference, so touching or
// overlapping rectangles are not neighbours.
bool onSide(const Edges &c, const Edges &q, Side side)
{
    switch (side) {
    case Side::Upper:
        return c.bottom < q.top;
    case Side::Lower:
        return q.bottom < c.top;
    case Side::Left:
        return c.right < q.left;
    case Side::Right:
        return q.right < c.left;
    }
    return false;
}

// X lies nearer to the reference than R; 0 on equal distance.
int nearer(const Edges &x, const Edges &r, Side side)
{
    switch (side) {
    case Side::Upper:
        return x.bottom == r.bottom ? 0 : (x.bottom > r.bottom ? 1 : -1);
    case Side::Lower:
        return x.top == r.top ? 0 : (x.top < r.top ? 1 : -1);
    case Side::Left:
        return x.right == r.right ? 0 : (x.right > r.right ? 1 : -1);
    case Side::Right:
        return x.left == r.left ? 0 : (x.left < r.left ? 1 : -1);
    }
    return -1;
}

int centre(std::pair<int, int> s)
{
    return s.first + (s.second - s.first) / 2;
}

bool covers(std::pair<int, int> candidate, std::pair<int, int> reference)
{
    return candidate.first <= reference.first && candidate.second >= reference.second;
}

} // namespace

// Takes an eighth of the area left after seven gaps of three grid steps, plus one step. Example:
// width 800 and step 10 give (800 - 210) / 8 + 10 = 83.75, which is then snapped.
MinimumShape minimumShapeSize(const PageGrid &g)
{
    return {g.snapX((g.fieldAreaWidth - 7 * 3 * g.gridStepX) / 8 + g.gridStepX),
            g.snapY((g.fieldAreaHeight - 7 * 3 * g.gridStepY) / 8 + g.gridStepY)};
}

QRect shapeAroundField(const QRect &field, bool descriptionVisible, const PageGrid &grid)
{
    // With a visible line, the shape reaches up over it by descriptionOffset. kShapeMargin pads
    // all four sides.
    const int above = descriptionVisible ? grid.descriptionOffset : 0;
    return QRect(field.x() - kShapeMargin, field.y() - above - kShapeMargin,
                 field.width() + 2 * kShapeMargin, above + field.height() + 2 * kShapeMargin);
}

DragZone hitTest(const QSize &shape, const QPoint &p)
{
    // Edge bands reach 20 pixels (25 on the right) to either side of each border, so a point just
    // outside the shape still grabs an edge. Left is tested first, so on a shape 45 pixels wide or
    // less, a point in both bands picks the left side. Example: size 100 x 60 and point (90, 30)
    // lie 10 from the right border and give Right.
    const bool nearLeft = std::abs(p.x()) <= 20;
    const bool nearRight = std::abs(p.x() - shape.width()) <= 25;
    const bool nearTop = std::abs(p.y()) <= 20;
    const bool nearBottom = std::abs(p.y() - shape.height()) <= 20;
    if (nearLeft)
        return nearTop ? TopLeft : (nearBottom ? BottomLeft : Left);
    if (nearRight)
        return nearTop ? TopRight : (nearBottom ? BottomRight : Right);
    if (nearTop)
        return Top;
    if (nearBottom)
        return Bottom;
    const bool inside = p.x() >= 0 && p.x() < shape.width() && p.y() >= 0 && p.y() < shape.height();
    return inside ? Body : NoZone;
}

QRect dragShape(DragZone zone, const QRect &shape, int dx, int dy, const ShapeLimits &limits,
                MinimumShape minimum)
{
    Edges r = Edges::of(shape);
    if (zone == Body) {
        moveSpan(r.left, r.right, dx, limits.minLeft, limits.maxRight);
        moveSpan(r.top, r.bottom, dy, limits.minTop, limits.maxBottom);
    } else {
        if (movesLeft(zone))
            moveLowEdge(r.left, dx, limits.minLeft);
        if (movesTop(zone))
            moveLowEdge(r.top, dy, limits.minTop);
        if (movesRight(zone))
            moveHighEdge(r.right, dx, limits.maxRight);
        if (movesBottom(zone))
            moveHighEdge(r.bottom, dy, limits.maxBottom);
    }
    // A shape below the minimum size grows back from the dragged edge: a moving left edge is set
    // minimum.width before the right edge, otherwise the right edge is pushed out. This step comes
    // after the limits, so the minimum prevails over them.
    if (r.right - r.left < minimum.width) {
        if (movesLeft(zone))
            r.left = r.right - minimum.width;
        else
            r.right = r.left + minimum.width;
    }
    if (r.bottom - r.top < minimum.height) {
        if (movesTop(zone))
            r.top = r.bottom - minimum.height;
        else
            r.bottom = r.top + minimum.height;
    }
    return r.rect();
}

FieldGeometry followShrinkingShape(DragZone zone, int dx, int dy, const QRect &shape,
                                   const FieldGeometry &current, bool descriptionVisible,
                                   const PageGrid &g)
{
    const Edges r = Edges::of(shape);
    FieldGeometry next = current;
    // Only edges moving inwards change the field: the right edge going left or the left edge going
    // right. The field is snapped inside the margins, and the line takes its left and width.
    if ((dx < 0 && movesRight(zone)) || (dx > 0 && movesLeft(zone))) {
        next.field.setLeft(g.snapX(r.left + kShapeMargin));
        next.field.setWidth(g.snapX(r.right - r.left - 2 * kShapeMargin));
        next.description.moveLeft(next.field.x());
        next.description.setWidth(next.field.width());
    }
    if ((dy < 0 && movesBottom(zone)) || (dy > 0 && movesTop(zone))) {
        const int t = r.top + kShapeMargin;
        const int fieldTop = g.snapY(descriptionVisible ? t + g.descriptionOffset : t);
        next.field.moveTop(fieldTop);
        next.field.setHeight(g.snapY(r.bottom - fieldTop - kShapeMargin));
        if (descriptionVisible)
            next.description.moveTop(t);
    }
    return next;
}

FittedShape fitOnRelease(const QRect &shape, const QRect &description, bool descriptionVisible,
                         const PageGrid &g)
{
    FittedShape fit;
    QRect &field = fit.geometry.field;
    // The field is snapped inside the margins. A visible line sits at the snapped top and keeps
    // its height, or takes descriptionHeight when its rectangle was invalid; the field then starts
    // descriptionOffset below it. A hidden line keeps its old rectangle.
    field.setX(g.snapX(shape.x() + kShapeMargin));
    field.setWidth(g.snapX(shape.width() - 2 * kShapeMargin));
    if (descriptionVisible) {
        const int lineTop = g.snapY(shape.y() + kShapeMargin);
        field.setY(lineTop + g.descriptionOffset);
        field.setHeight(g.snapY(shape.height() - g.descriptionOffset - 2 * kShapeMargin));
        fit.geometry.description =
            QRect(field.x(), lineTop, field.width(),
                  description.isValid() ? description.height() : g.descriptionHeight);
    } else {
        field.setY(g.snapY(shape.y() + kShapeMargin));
        field.setHeight(g.snapY(shape.height() - 2 * kShapeMargin));
        fit.geometry.description = description;
    }
    // Building the shape around the snapped field aligns the shape to the grid as well.
    fit.shape = shapeAroundField(field, descriptionVisible, g);
    return fit;
}

// Returns the index of the nearest item beyond reference on side, or -1. Upper and Lower compare
// horizontal spans, Left and Right compare vertical ones. The reference span is widened by
// widening at both ends, and a candidate qualifies if one of its ends lies inside that span or it
// covers the whole span.
int findNeighbour(const std::vector<PageItem> &items, const QRect &reference, Side side,
                  int widening, const std::function<bool(const PageItem &)> &skip)
{
    const Edges q = Edges::of(reference);
    const bool horizontal = side == Side::Upper || side == Side::Lower;
    const auto [qStart, qEnd] = span(q, horizontal);
    const int lo = qStart - widening;
    const int hi = qEnd + widening;
    int best = -1;
    for (int i = 0; i < int(items.size()); ++i) {
        const PageItem &item = items[std::size_t(i)];
        if (skip && skip(item))
            continue;
        const Edges c = Edges::of(item.rect);
        if (!onSide(c, q, side))
            continue;
        const auto [a, b] = span(c, horizontal);
        if (!((lo <= a && a <= hi) || (lo <= b && b <= hi) || (a < lo && b > hi)))
            continue;
        // The first qualifying item is taken, and later ones replace it when nearer. On a tie, the
        // candidate wins only if the current best does not cover the reference span and the
        // candidate either covers it or has its centre closer to the reference's centre.
        if (best < 0) {
            best = i;
            continue;
        }
        const Edges r = Edges::of(items[std::size_t(best)].rect);
        const int order = nearer(c, r, side);
        if (order > 0) {
            best = i;
        } else if (order == 0) {
            const auto qSpan = span(q, horizontal);
            const auto rSpan = span(r, horizontal);
            const auto xSpan = span(c, horizontal);
            if (!covers(rSpan, qSpan) &&
                (covers(xSpan, qSpan) ||
                 std::abs(centre(xSpan) - centre(qSpan)) < std::abs(centre(rSpan) - centre(qSpan))))
                best = i;
        }
    }
    return best;
}

ShapeLimits computeShapeLimits(const QRect &shape, int selectedField,
                               bool selectedDescriptionVisible, const std::vector<PageItem> &items,
                               const PageGrid &g)
{
    ShapeLimits limits;
    // The defaults are the field area widened by the margin. At the top, the field stays one grid
    // step below the area's top, plus descriptionHeight when a line is visible.
    limits.minTop = selectedDescriptionVisible
                        ? g.snapY(g.fieldAreaTop + g.descriptionHeight + g.gridStepY) -
                              g.descriptionOffset - kShapeMargin
                        : g.snapY(g.fieldAreaTop + g.gridStepY) - kShapeMargin;
    limits.minLeft = g.fieldAreaLeft - kShapeMargin;
    limits.maxRight = g.fieldAreaLeft + g.fieldAreaWidth + kShapeMargin;
    limits.maxBottom = g.fieldAreaTop + g.fieldAreaHeight + kShapeMargin;

    // Gaps are three grid steps less the margin. Because shapes lie kShapeMargin outside their
    // fields, the fields stay three steps apart. Example: step 10 keeps a field at least 30 pixels
    // from its neighbour.
    const int gapX = roundHalfEven(3 * g.gridStepX) - kShapeMargin;
    const int gapY = roundHalfEven(3 * g.gridStepY) - kShapeMargin;
    const int wideX = roundHalfEven(2 * g.gridStepX) - kShapeMargin;
    const int wideY = roundHalfEven(2 * g.gridStepY) - kShapeMargin;
    // By shape: the selected field and its description line are no neighbours.
    const auto selected = [selectedField](const PageItem &item) {
        return item.kind != ElementKind::TitleLine && item.field == selectedField;
    };
    const auto item = [&items](int index) -> const QRect & {
        return items[std::size_t(index)].rect;
    };

    if (const int l = findNeighbour(items, shape, Side::Left, wideY, selected); l >= 0)
        limits.minLeft = item(l).x() + item(l).width() + gapX;
    // Description and title lines above are passed over. The search climbs from each one, with no
    // widening and excluding itself, until it meets a text field, whose bottom plus the gap
    // becomes the limit. If none is met, the default minTop stays.
    int u = findNeighbour(items, shape, Side::Upper, wideX, selected);
    while (u >= 0) {
        if (items[std::size_t(u)].kind == ElementKind::TextField) {
            limits.minTop = item(u).y() + item(u).height() + gapY;
            break;
        }
        const PageItem *self = &items[std::size_t(u)];
        u = findNeighbour(items, item(u), Side::Upper, 0,
                          [self](const PageItem &other) { return &other == self; });
    }
    if (const int r = findNeighbour(items, shape, Side::Right, wideY, selected); r >= 0)
        limits.maxRight = item(r).x() - gapX;
    if (const int b = findNeighbour(items, shape, Side::Lower, wideX, selected); b >= 0)
        limits.maxBottom = item(b).y() - gapY;
    return limits;
}

// A point is taken when some shape starts more than kShapeMargin before it on both axes and ends
// after it.
bool isPointFree(double x, double y, const std::vector<QRect> &shapes)
{
    const int rx = roundHalfEven(x);
    const int ry = roundHalfEven(y);
    const int rx5 = roundHalfEven(x - kShapeMargin);
    const int ry5 = roundHalfEven(y - kShapeMargin);
    for (const QRect &s : shapes) {
        if (s.x() < rx5 && s.x() + s.width() > rx && s.y() < ry5 && s.y() + s.height() > ry)
            return false;
    }
    return true;
}

std::optional<QPointF> findInsertSpot(const std::vector<QRect> &shapes, const PageGrid &g,
                                      MinimumShape minimum)
{
    // A grid step of zero or less would never advance the scans, so no spot is reported.
    if (g.gridStepX <= 0.0 || g.gridStepY <= 0.0)
        return std::nullopt;
    const auto free = [&shapes](double x, double y) { return isPointFree(x, y, shapes); };
    const double halfWidth = roundHalfEven(minimum.width / 2.0);
    const double halfHeight = roundHalfEven(minimum.height / 2.0);
    // Scans rows, then columns, by grid steps. It returns the first top-left corner whose probe is
    // free at the probe's four corners and at five points on the lines through a minimum shape's
    // centre.
    for (double y = g.fieldAreaTop;
         y < g.fieldAreaTop + g.fieldAreaHeight - minimum.height + g.gridStepY; y += g.gridStepY) {
        const int t = g.snapY(y);
        // The probe is the minimum size plus the gap a new field needs: 3 steps below, or 6 once y
        // reaches minimum.height; across, 2 steps, or 4 once x reaches minimum.width.
        const int b = g.snapY(y + minimum.height + g.gridStepY * (y < minimum.height ? 3 : 6));
        const int cy = g.snapY(y + halfHeight);
        for (double x = g.fieldAreaLeft;
             x < g.fieldAreaLeft + g.fieldAreaWidth - minimum.width + g.gridStepX;
             x += g.gridStepX) {
            const int l = g.snapX(x);
            const int r = g.snapX(x + minimum.width + g.gridStepX * (x < minimum.width ? 2 : 4));
            if (!(free(l, t) && free(r, b) && free(l, b) && free(r, t)))
                continue;
            const int cx = g.snapX(x + halfWidth);
            if (free(cx, cy) && free(l, cy) && free(r, cy) && free(cx, t) && free(cx, b))
                return QPointF(x, y);
        }
    }
    return std::nullopt;
}

QRect insertedFieldBounds(const QPointF &spot, const PageGrid &g, MinimumShape minimum)
{
    const double x = spot.x();
    const double y = spot.y();
    // The field is offset by the matching gaps: two steps right and three down, unless the spot
    // lies before the minimum size. It is also moved descriptionOffset down so its line fits above
    // it.
    const int left = x < minimum.width ? g.snapX(x) : g.snapX(x + 2 * g.gridStepX);
    const int top = y < minimum.height ? g.snapY(y + g.descriptionOffset)
                                       : g.snapY(y + g.descriptionOffset + 3 * g.gridStepY);
    return QRect(left, top, minimum.width, minimum.height - g.descriptionOffset);
}

SplitResult splitField(const QRect &field, bool descriptionVisible, const QRect &shape,
                       const PageGrid &g, MinimumShape minimum)
{
    SplitResult result;
    const int offset = g.descriptionOffset;
    const int h =
        descriptionVisible ? field.height() + offset + roundHalfEven(g.gridStepY) : field.height();
    const int w = field.width();
    // Splitting needs twice the minimum along at least one axis. A non-positive minimum is refused
    // before the divisions below.
    if ((h < 2 * minimum.height && w < 2 * minimum.width) || minimum.width <= 0 ||
        minimum.height <= 0)
        return result;
    result.possible = true;
    // Example: a minimum of 100 x 100 with h 200 and w 300 gives 3 > 3, which is false, so the
    // split is side by side. With w 250 it gives 3 > 2.5, so upper/lower.
    result.upperLower = double(h) / minimum.height + 1 > double(w) / minimum.width;
    const double gX = 3 * g.gridStepX;
    const double gY = 3 * g.gridStepY;
    result.field = field;
    result.shape = shape;
    if (result.upperLower) {
        // Each half is half the height less half a gap. With a visible line it is also less half
        // the offset, so the new field's line fits above it.
        const int height = descriptionVisible
                               ? roundHalfEven(field.height() / 2.0 - (gY + offset) / 2.0)
                               : roundHalfEven(field.height() / 2.0 - gY / 2.0);
        result.field.setHeight(height);
        result.shape.setHeight(height + (descriptionVisible ? offset : 0) + 2 * kShapeMargin);
        const int top = field.y() + height + roundHalfEven(gY) + (descriptionVisible ? offset : 0);
        result.newField = QRect(field.x(), top, field.width(), height);
    } else {
        // Example: width 300 and step 10 give 150 - 15 = 135 per half. The new half starts 165
        // from the left, so both halves end within the old width.
        const int width = roundHalfEven(w / 2.0) - roundHalfEven(gX / 2.0);
        result.field.setWidth(width);
        result.shape.setWidth(width + 2 * kShapeMargin);
        result.newField =
            QRect(field.x() + width + roundHalfEven(gX), field.y(), width, field.height());
    }
    return result;
}

// Weights y ten times x. Example: (400, 40) gives 800 and (50, 100) gives 1050.
int positionKey(const QRect &field)
{
    return field.x() + 10 * field.y();
}

// Returns the swaps, as 1-based slot pairs, in the order the caller must apply them. The slots are
// swapped here only to track the effect of each swap.
Renumbering renumberByPosition(std::vector<FieldSlot> fieldSlots)
{
    Renumbering result;
    const auto exchange = [&](std::size_t a, std::size_t b) {
        std::swap(fieldSlots[a], fieldSlots[b]);
        result.swaps.emplace_back(int(a) + 1, int(b) + 1);
    };
    // Compaction: the visible fields take the lowest numbers.
    for (bool changed = true; changed;) {
        changed = false;
        std::optional<std::size_t> hidden;
        // Each pass swaps the first visible slot after a hidden one with the first hidden slot,
        // then restarts. Slots that do not exist are passed over.
        for (std::size_t m = 0; m < fieldSlots.size(); ++m) {
            if (!fieldSlots[m].exists)
                continue;
            if (!fieldSlots[m].visible) {
                if (!hidden)
                    hidden = m;
            } else if (hidden) {
                exchange(m, *hidden);
                changed = true;
                break;
            }
        }
    }
    // Ordering by position, one exchange of neighbours per pass.
    for (bool changed = true; changed && !result.coordinatesWrong;) {
        changed = false;
        std::optional<std::size_t> previous;
        int previousKey = 0;
        // A bubble sort on key among visible slots, swapping with the previous visible slot and
        // restarting after each swap.
        for (std::size_t m = 0; m < fieldSlots.size(); ++m) {
            if (!fieldSlots[m].exists || !fieldSlots[m].visible)
                continue;
            if (fieldSlots[m].key < previousKey) {
                // previousKey starts at 0, so a negative key on the first visible slot stops the
                // sort and flags the coordinates as wrong.
                if (!previous) {
                    result.coordinatesWrong = true;
                    break;
                }
                exchange(m, *previous);
                changed = true;
                break;
            }
            previous = m;
            previousKey = fieldSlots[m].key;
        }
    }
    return result;
}

void arrangeFieldRecord(TFieldRecord &record, bool visible, bool descriptionVisible,
                        const QRect &bounds, const QSize &notebook)
{
    // A hidden field is only marked unused; its other record values stay as they were.
    record.fieldUsed = visible ? 1 : 0;
    if (!visible)
        return;
    record.descriptionVisible = descriptionVisible ? 1 : 0;
    record.relativeRect = toRelativeRect(bounds, notebook.width(), notebook.height(), false);
}

} // namespace fh::freeform
