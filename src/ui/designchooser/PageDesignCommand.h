#pragma once

#include <functional>

namespace fh {

struct AppState;
class CategoryLockService;
class CategoryView;
class PageArea;

// "Page Design": gives the shown page another fixed design. Fewer fields
// first keep the text by packing the non-empty fields together, and ask
// before text would be lost.
class PageDesignCommand
{
public:
    // Shows the chooser for the current design and returns the chosen one.
    using Chooser = std::function<int(int currentDesign)>;

    PageDesignCommand(AppState &state, CategoryLockService &locks, PageArea &area,
                      CategoryView &view, Chooser chooser);

    // mnuPageDesignClick: the lock, then choosePageDesign.
    void mnuPageDesignClick();
    void choosePageDesign();

    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

private:
    int usedFields(int page, int design) const;
    bool fieldsEmptyFrom(int page, int first, int last) const;
    bool packPage(int tab, int page, int chosen);

    AppState &m_state;
    CategoryLockService &m_locks;
    PageArea &m_area;
    CategoryView &m_view;
    Chooser m_chooser;
};

} // namespace fh
