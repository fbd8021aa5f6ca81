#pragma once

#include "geometry/PageDesign.h"

#include <QRect>

#include <array>
#include <cstdint>

namespace fh {

// The freeform state of one field.
struct TFieldRecord
{
    std::uint8_t descriptionVisible = 0;
    std::uint8_t fieldUsed = 0;
    // Ten-thousandths of the notebook's width (left, width) and height (top, height).
    QRect relativeRect;
};

// The layout state of one page; only FREEFORM reads the field records.
struct TPageDesignRecord
{
    std::uint8_t designCode = DESIGN_UNDEFINED;
    std::array<TFieldRecord, kMaxFields> fields{};

    // Field number M is 1-based.
    TFieldRecord &field(int m) { return fields[static_cast<std::size_t>(m - 1)]; }
    const TFieldRecord &field(int m) const { return fields[static_cast<std::size_t>(m - 1)]; }
};

// One record per page number 1..50 (index N - 1).
using PageDesignRecords = std::array<TPageDesignRecord, kMaxPages>;

} // namespace fh
