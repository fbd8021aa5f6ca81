/*
 * Picks the visible fields that have content and orders them by position, for packing into fewer
 * fields.
 */
#include "ui/designchooser/DesignPacking.h"

#include <algorithm>

namespace fh {

std::optional<QList<int>> packFields(const QList<PackingField> &fields, int wanted)
{
    QList<PackingField> kept;
    for (const PackingField &field : fields) {
        if (field.visible && !field.empty)
            kept << field;
    }
    if (kept.size() > wanted)
        return std::nullopt;
    std::sort(kept.begin(), kept.end(), [](const PackingField &a, const PackingField &b) {
        // Example: (100, 20) gives key 300 and (5, 30) gives key 305, so the first field comes
        // first. The 64-bit keys avoid overflow.
        const qint64 ka = a.position.x() + 10LL * a.position.y();
        const qint64 kb = b.position.x() + 10LL * b.position.y();
        return ka != kb ? ka < kb : a.number < b.number;
    });
    QList<int> order;
    for (const PackingField &field : kept)
        order << field.number;
    return order;
}

} // namespace fh
