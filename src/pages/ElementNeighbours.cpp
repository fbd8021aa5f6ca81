/*
 * Finds the nearest visible element of the same page on one side of a given element.
 * neighbourOfElement collects the page's visible title line, description lines and text fields
 * through neighbourCandidates and drops the element itself. It then passes their geometries, in
 * the same order, to nearestRectangle and maps the chosen index back to a widget. nearestRectangle
 * keeps only rectangles lying strictly beyond the reference that also overlap it across that side,
 * and prefers the largest nearness key.
 */
#include "pages/ElementNeighbours.h"

#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTextField.h"

#include <QWidget>

#include <cstdlib>

namespace fh {

namespace {

// The span of a rectangle on the axis along the side, and across it.
struct Span
{
    // end is start plus the extent, one past the last pixel. centre rounds toward start: a span
    // from 10 to 31 gives 20.
    int start;
    int end;
    int centre() const { return start + (end - start) / 2; }
};

bool horizontalSide(NeighbourSide side)
{
    return side == NeighbourSide::Left || side == NeighbourSide::Right;
}

// For Left and Right the span across is vertical, from top to top + height; for Upper and Lower it
// is horizontal.
Span acrossSpan(const QRect &r, NeighbourSide side)
{
    return horizontalSide(side) ? Span{r.top(), r.top() + r.height()}
                                : Span{r.left(), r.left() + r.width()};
}

// The test is strict, so touching rectangles are not on the side: a candidate with top 0 and
// height 10 ends at 10, and 10 < 10 fails against a reference with top 10.
bool onSide(const QRect &candidate, const QRect &q, NeighbourSide side)
{
    switch (side) {
    case NeighbourSide::Upper:
        return candidate.top() + candidate.height() < q.top();
    case NeighbourSide::Lower:
        return q.top() + q.height() < candidate.top();
    case NeighbourSide::Left:
        return candidate.left() + candidate.width() < q.left();
    case NeighbourSide::Right:
        return q.left() + q.width() < candidate.left();
    }
    return false;
}

// The window runs from lo to hi. With a reference span of 100 to 200 and widening 5, a candidate
// span of 90 to 96 counts by its end. A span of 50 to 300 counts by the third test.
bool overlaps(const QRect &candidate, const QRect &q, NeighbourSide side, int widening)
{
    const Span reference = acrossSpan(q, side);
    const int lo = reference.start - widening;
    const int hi = reference.end + widening;
    const Span c = acrossSpan(candidate, side);
    return (lo <= c.start && c.start <= hi) || (lo <= c.end && c.end <= hi) ||
           (c.start < lo && c.end > hi);
}

// Distance key: the larger, the nearer.
int nearness(const QRect &r, NeighbourSide side)
{
    // Lower and Right negate the top or left, so a smaller coordinate still gives the larger key:
    // tops of 120 and 150 give -120 > -150.
    switch (side) {
    case NeighbourSide::Upper:
        return r.top() + r.height();
    case NeighbourSide::Lower:
        return -r.top();
    case NeighbourSide::Left:
        return r.left() + r.width();
    case NeighbourSide::Right:
        return -r.left();
    }
    return 0;
}

bool covers(const Span &outer, const Span &inner)
{
    return outer.start <= inner.start && outer.end >= inner.end;
}

} // namespace

// The first qualifying index is taken at once. On an equal key the current best stays if its span
// covers the reference's. With equal centres the earlier candidate also stays, so input order
// settles the remaining ties.
int nearestRectangle(const QList<QRect> &candidates, const QRect &reference, NeighbourSide side,
                     int widening)
{
    int best = -1;
    const Span q = acrossSpan(reference, side);
    for (int i = 0; i < candidates.size(); ++i) {
        const QRect &x = candidates[i];
        if (!onSide(x, reference, side) || !overlaps(x, reference, side, widening))
            continue;
        if (best < 0) {
            best = i;
            continue;
        }
        const QRect &r = candidates[best];
        if (nearness(x, side) > nearness(r, side)) {
            best = i;
        } else if (nearness(x, side) == nearness(r, side)) {
            const Span rs = acrossSpan(r, side);
            const Span xs = acrossSpan(x, side);
            if (!covers(rs, q) && (covers(xs, q) || std::abs(xs.centre() - q.centre()) <
                                                        std::abs(rs.centre() - q.centre())))
                best = i;
        }
    }
    return best;
}

QList<QWidget *> neighbourCandidates(PageElements &elements, int page)
{
    QList<QWidget *> found;
    const auto add = [&found](QWidget *element) {
        if (element && !element->isHidden())
            found << element;
    };
    add(elements.getTitleLine(page));
    // Numbering stops at the first missing m, so elements after a gap are never searched. Hidden
    // elements are skipped without ending the loop.
    for (int m = 1; PageLineEdit *line = elements.findDescriptionLine(page, m); ++m)
        add(line);
    for (int m = 1; PageTextField *field = elements.findTextField(page, m); ++m)
        add(field);
    return found;
}

QWidget *neighbourOfElement(PageElements &elements, int page, const QWidget *element,
                            NeighbourSide side)
{
    if (!element || page < 1)
        return nullptr;
    QList<QWidget *> candidates = neighbourCandidates(elements, page);
    // The element is removed so it cannot be found as its own neighbour. const_cast is needed only
    // because the list holds non-const pointers.
    candidates.removeAll(const_cast<QWidget *>(element));
    QList<QRect> rectangles;
    for (const QWidget *candidate : candidates)
        rectangles << candidate->geometry();
    // rectangles is parallel to candidates, so the returned index selects the matching widget.
    const int nearest = nearestRectangle(rectangles, element->geometry(), side);
    return nearest < 0 ? nullptr : candidates[nearest];
}

} // namespace fh
