#pragma once

#include <QString>

#include <functional>

namespace fh {

// What the pages need from the parts above them. Unset hooks take the
// default noted beside each.
struct PagesHooks
{
    // A category is being loaded: what the pages show then is no change.
    // Default: false.
    std::function<bool()> loadingCategory;
};

} // namespace fh
