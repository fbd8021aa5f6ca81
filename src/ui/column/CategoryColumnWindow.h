#pragma once

class QString;

namespace fh {

// What the category column asks of the window: the switch, and the page on
// screen taking a new name of the current category. The main window
// implements it.
class CategoryColumnWindow
{
public:
    virtual ~CategoryColumnWindow() = default;

    // SelectCategory(N) through the category switcher; true when N is the
    // current category afterwards (a failed save refuses the switch).
    virtual bool selectCategory(int category) = 0;
    // The current category was renamed: a blank caption of the current tab
    // and a blank title line take the name, and the caption shows the change.
    virtual void showCategoryNameOnPage(const QString &name) = 0;
};

} // namespace fh
