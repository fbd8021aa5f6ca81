#pragma once

#include <QString>

namespace fh {

// The column record: names and colours of the 20 categories.
struct TColumn
{
    int column1LastSelectedCategory = 1;
};

} // namespace fh
