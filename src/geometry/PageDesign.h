#pragma once

#include "storage/Limits.h"

#include <QString>

namespace fh {

// Design codes as the category file stores them (by keyword).
enum PageDesign : int {
    DESIGN_UNDEFINED = 0,
    FREEFORM = 1,
    ONE_FIELD = 2,
    TWO_FIELDS_HORIZONTAL = 3,
    TWO_FIELDS_VERTICAL = 4,
    THREE_FIELDS_VERTICAL = 5,
    THREE_FIELDS_HORIZONTAL = 6,
    THREE_FIELDS_BIG_LEFT = 7,
    THREE_FIELDS_BIG_RIGHT = 8,
    THREE_FIELDS_BIG_TOP = 9,
    THREE_FIELDS_BIG_BOTTOM = 10,
    FOUR_FIELDS_SQUARES = 11,
    FOUR_FIELDS_BIG_RIGHT = 12,
    FOUR_FIELDS_BIG_LEFT = 13,
    FOUR_FIELDS_THREE_TOP = 14,
    FOUR_FIELDS_ONE_BIG_TOP = 15,
    FIVE_FIELDS_THREE_TOP = 16,
    FIVE_FIELDS_TWO_TOP = 17,
    FIVE_FIELDS_SQUARES_BIG_RIGHT = 18,
    FIVE_FIELDS_TWO_BIG_LEFT = 19,
    FIVE_FIELDS_TWO_LEFT_TOP_BIG = 20,
    FIVE_FIELDS_TWO_RIGHT_BOTTOM_BIG = 21,
    FIVE_FIELDS_BIG_LEFT = 22,
    SIX_FIELDS_TWO_COLUMNS = 23,
    SEVEN_FIELDS_WEEK = 24,
    NINE_FIELDS_THREE_COLUMNS = 25,
};

inline constexpr int kLastDesignCode = NINE_FIELDS_THREE_COLUMNS;

// The keyword of codes 1..25; "Error! DESIGN_UNDEFINED" for 0, "Error Design!" otherwise.
QString designName(int code);
// Exact, case-sensitive match of a keyword; anything else (DESIGN_UNDEFINED too) gives 0.
int designCode(const QString &keyword);
// Text fields of a design; FREEFORM gives 64, codes outside 1..25 give 0.
int fieldCountOfDesign(int code);
// The 24 layouts placed by the grid rules (codes 2..25).
bool isFixedDesign(int code);

} // namespace fh
