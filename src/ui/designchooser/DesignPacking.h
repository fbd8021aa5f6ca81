#pragma once

#include <QList>
#include <QPoint>

#include <optional>

namespace fh {

// A text field of a page as the packing sees it.
struct PackingField
{
    int number = 0;
    bool visible = false;
    // No text, no picture, and its description line hidden or blank.
    bool empty = true;
    // Top left corner on the page.
    QPoint position;
};

// Packs a page into a design of `wanted` fields: when its visible non-empty
// fields are at most that many, the field numbers to keep, in their new order
// (1, 2, ...): by position, key left + 10 x top, equal keys in field order.
// Otherwise nothing: the page cannot be packed without losing text.
std::optional<QList<int>> packFields(const QList<PackingField> &fields, int wanted);

} // namespace fh
