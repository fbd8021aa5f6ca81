/*
 * Maps design codes to their keywords and field counts through one table indexed by code, and
 * sorts codes into fixed and freeform designs.
 */
#include "geometry/PageDesign.h"

#include <array>

namespace fh {

namespace {

struct DesignEntry
{
    const char *keyword;
    int fields;
};

// Entry i belongs to code i, so the order must follow PageDesign. Entry 0 is never returned as a
// name, matched as a keyword or read as a count.
constexpr std::array<DesignEntry, kLastDesignCode + 1> kCatalogue{{
    {"DESIGN_UNDEFINED", 0},
    {"FREEFORM", kMaxFields},
    {"ONE_FIELD", 1},
    {"TWO_FIELDS_HORIZONTAL", 2},
    {"TWO_FIELDS_VERTICAL", 2},
    {"THREE_FIELDS_VERTICAL", 3},
    {"THREE_FIELDS_HORIZONTAL", 3},
    {"THREE_FIELDS_BIG_LEFT", 3},
    {"THREE_FIELDS_BIG_RIGHT", 3},
    {"THREE_FIELDS_BIG_TOP", 3},
    {"THREE_FIELDS_BIG_BOTTOM", 3},
    {"FOUR_FIELDS_SQUARES", 4},
    {"FOUR_FIELDS_BIG_RIGHT", 4},
    {"FOUR_FIELDS_BIG_LEFT", 4},
    {"FOUR_FIELDS_THREE_TOP", 4},
    {"FOUR_FIELDS_ONE_BIG_TOP", 4},
    {"FIVE_FIELDS_THREE_TOP", 5},
    {"FIVE_FIELDS_TWO_TOP", 5},
    {"FIVE_FIELDS_SQUARES_BIG_RIGHT", 5},
    {"FIVE_FIELDS_TWO_BIG_LEFT", 5},
    {"FIVE_FIELDS_TWO_LEFT_TOP_BIG", 5},
    {"FIVE_FIELDS_TWO_RIGHT_BOTTOM_BIG", 5},
    {"FIVE_FIELDS_BIG_LEFT", 5},
    {"SIX_FIELDS_TWO_COLUMNS", 6},
    {"SEVEN_FIELDS_WEEK", 7},
    {"NINE_FIELDS_THREE_COLUMNS", 9},
}};

} // namespace

QString designName(int code)
{
    // Checked before the range test so code 0 gets its own message.
    if (code == DESIGN_UNDEFINED)
        return QStringLiteral("Error! DESIGN_UNDEFINED");
    if (code < FREEFORM || code > kLastDesignCode)
        return QStringLiteral("Error Design!");
    return QString::fromLatin1(kCatalogue[code].keyword);
}

int designCode(const QString &keyword)
{
    // Starting at FREEFORM keeps the "DESIGN_UNDEFINED" keyword from matching.
    for (int code = FREEFORM; code <= kLastDesignCode; ++code) {
        if (keyword == QLatin1String(kCatalogue[code].keyword))
            return code;
    }
    return DESIGN_UNDEFINED;
}

int fieldCountOfDesign(int code)
{
    if (code < FREEFORM || code > kLastDesignCode)
        return 0;
    return kCatalogue[code].fields;
}

bool isFixedDesign(int code)
{
    // FREEFORM (1) and DESIGN_UNDEFINED (0) are excluded.
    return code > FREEFORM && code <= kLastDesignCode;
}

} // namespace fh
