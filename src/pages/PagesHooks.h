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
    // The clipboard holds a page (enables "Paste Page"). Default: false.
    std::function<bool()> clipboardHoldsPage;
    // Ends a category rename with the edited text; returns whether the name
    // changed. Default: unchanged.
    std::function<bool(const QString &text)> renameCategory;
    // The current category's name and colour are cleared (deleting a category).
    std::function<void()> clearCategoryNameAndColour;
};

} // namespace fh
