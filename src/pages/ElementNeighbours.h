#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace fh {

class PageElements;

enum class NeighbourSide { Upper, Lower, Left, Right };

// The nearest of candidates strictly on side of reference that overlaps it on
// the other axis (widened by widening on both ends); -1 when none does. Ties
// in distance go to the candidate that spans the reference, else to the one
// whose centre is nearer; right and bottom are left + width and top + height.
int nearestRectangle(const QList<QRect> &candidates, const QRect &reference, NeighbourSide side,
                     int widening = 0);

// The visible elements of page in search order: the title line (created when
// missing), the description lines, then the text fields.
QList<QWidget *> neighbourCandidates(PageElements &elements, int page);

// getUpperFolioharbourElement and its three siblings: the nearest visible
// element of the page on that side of element, or null.
QWidget *neighbourOfElement(PageElements &elements, int page, const QWidget *element,
                            NeighbourSide side);

} // namespace fh
