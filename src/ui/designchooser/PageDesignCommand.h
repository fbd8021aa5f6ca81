#pragma once

#include <QList>

#include <functional>
#include <optional>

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
    // The fields to keep in their new order, when the chosen design can take
    // every field with text; nothing when text would be lost.
    std::optional<QList<int>> packingOrder(int page, int chosen) const;
    void packPage(int tab, int page, int chosen, const QList<int> &order);
    bool headingWouldBeLost(int page, int field, int chosen) const;

    AppState &m_state;
    CategoryLockService &m_locks;
    PageArea &m_area;
    CategoryView &m_view;
    Chooser m_chooser;
};

} // namespace fh
