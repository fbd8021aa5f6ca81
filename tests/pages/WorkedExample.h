/*
 * Adds the columns "design" and "expected", with rows of exact field bounds on a 969 x 728 page
 * for five fixed designs, for a test's _data function to call. Each row pairs a design code with
 * the bounds of all its fields.
 */
#pragma once

#include "geometry/PageDesign.h"

#include <QList>
#include <QRect>
#include <QTest>

namespace fh::test {

using Bounds = QList<QRect>; // indexed by field number - 1

// The field bounds of a 969 x 728 page area, as data rows "design", "expected".
inline void addWorkedExampleRows()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<Bounds>("expected");
    QTest::newRow("ONE_FIELD") << int(ONE_FIELD) << Bounds{QRect(5, 55, 959, 670)};
    QTest::newRow("TWO_FIELDS_HORIZONTAL")
        << int(TWO_FIELDS_HORIZONTAL) << Bounds{QRect(5, 55, 959, 306), QRect(5, 415, 959, 310)};
    QTest::newRow("FOUR_FIELDS_SQUARES")
        << int(FOUR_FIELDS_SQUARES)
        << Bounds{QRect(5, 91, 470, 288), QRect(494, 91, 470, 288), QRect(5, 433, 470, 292),
                  QRect(494, 433, 470, 292)};
    QTest::newRow("FOUR_FIELDS_BIG_LEFT")
        << int(FOUR_FIELDS_BIG_LEFT)
        << Bounds{QRect(5, 91, 470, 634), QRect(489, 91, 475, 171), QRect(489, 317, 475, 171),
                  QRect(489, 542, 475, 183)};
    // The nine rectangles are built row by row, so the numbers run across a row before going down.
    // The rows share their tops and heights with the right column of FOUR_FIELDS_BIG_LEFT.
    Bounds nine;
    const int tops[] = {91, 317, 542};
    const int heights[] = {171, 171, 183};
    const int lefts[] = {5, 329, 654};
    const int widths[] = {310, 311, 310};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            nine << QRect(lefts[col], tops[row], widths[col], heights[row]);
    }
    QTest::newRow("NINE_FIELDS_THREE_COLUMNS") << int(NINE_FIELDS_THREE_COLUMNS) << nine;
}

} // namespace fh::test
