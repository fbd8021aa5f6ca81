/*
 * Keeps the category as a plain model instead of widgets: showCategory fills m_model,
 * collectCategory hands it back whole, and the tab position is a stored number that selectTab sets
 * without checking it against pageCount.
 */
#include "persistence/CategoryLoadSaveModelView.h"

namespace fh {

namespace {
// The design of the one page of an empty category, with its four fields.
const char kEmptyCategoryDesign[] = "FOUR_FIELDS_SQUARES";
constexpr int kEmptyCategoryFields = 4;
} // namespace

void CategoryLoadSaveModelView::clearWholeCategory()
{
    m_model.pages.clear();
    m_currentTab = 0;
}

void CategoryLoadSaveModelView::resetToEmptyCategory()
{
    CategoryPage page;
    page.design = QString::fromLatin1(kEmptyCategoryDesign);
    page.fields.resize(kEmptyCategoryFields);
    m_model.pages = {page};
    m_currentTab = 0;
}

void CategoryLoadSaveModelView::showCategory(const CategoryModel &model)
{
    // Only the pages are taken over; the name already in m_model stays as it was.
    m_model.pages = model.pages;
}

CategoryModel CategoryLoadSaveModelView::collectCategory()
{
    return m_model;
}

int CategoryLoadSaveModelView::pageCount() const
{
    return int(m_model.pages.size());
}

void CategoryLoadSaveModelView::selectTab(int tab, bool)
{
    m_currentTab = tab;
}

} // namespace fh
