#pragma once

#include "pages/PageContentSource.h"
#include "persistence/CategoryColors.h"
#include "persistence/CategoryLoadSaveView.h"
#include "persistence/CategoryModel.h"

#include <QColor>

#include <array>
#include <optional>

namespace fh {

class PageArea;
class SpecialModes;
class WindowShell;

// Binds a category model to the live page elements: loading fills the pages,
// titles, descriptions and fields and lays every page out; saving collects
// what the user sees (visible fields only, pages in tab order).
class CategoryView : public CategoryLoadSaveView, public PageContentSource
{
public:
    CategoryView(PageArea &area, SpecialModes &modes, WindowShell &shell);
    ~CategoryView() override;
    CategoryView(const CategoryView &) = delete;
    CategoryView &operator=(const CategoryView &) = delete;

    void clearWholeCategory() override;
    void resetToEmptyCategory() override;
    void showCategory(const CategoryModel &model) override;
    QStringList unknownDesignsShown() const override { return m_unknownDesigns; }
    CategoryModel collectCategory() override;
    int pageCount() const override;
    int currentTab() const override;
    void selectTab(int tab, bool clearUndo) override;
    void refreshCaption() override;
    void beep() override;
    void suspendMaximizeMode() override;
    void resumeMaximizeMode() override;

    // The page of a tab as a save would write it.
    CategoryPage collectPage(int tab);
    // Fills the page of a tab and lays it out (a pasted page).
    void showPageAt(int tab, const CategoryPage &content);
    // The loaded content of a page that waits to be filled, else null.
    const CategoryPage *waitingContent(int page) const;
    // Gives a page that waits its content from the loaded category.
    void fillPage(int page) override;

private:
    void setCaption(int tab, const QString &caption);
    // The page's design from its stored keyword; a keyword this program does
    // not know shows the page as FREEFORM and keeps the name for the save.
    // The design code laid out is returned.
    int applyStoredDesign(int page, const CategoryPage &content);
    void showPage(int page, const CategoryPage &content);

    PageArea &m_area;
    SpecialModes &m_modes;
    WindowShell &m_shell;
    // The loaded content of the pages not filled yet, by page number - 1.
    std::array<std::optional<CategoryPage>, kMaxPages> m_waiting;
    QStringList m_unknownDesigns;
};

// Colours between the file's 0x00BBGGRR values and the widgets. System
// colours and the special values take the fallback.
QColor toQColor(ColorValue value, const QColor &fallback);
ColorValue toColorValue(const QColor &color);

} // namespace fh
