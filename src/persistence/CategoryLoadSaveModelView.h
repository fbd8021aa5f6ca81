#pragma once

#include "persistence/CategoryLoadSaveView.h"
#include "persistence/CategoryModel.h"

namespace fh {

// A view without widgets: keeps the current category as a model. For
// programs that load and save categories without showing them.
class CategoryLoadSaveModelView : public CategoryLoadSaveView
{
public:
    void clearWholeCategory() override;
    void resetToEmptyCategory() override;
    void showCategory(const CategoryModel &model) override;
    CategoryModel collectCategory() override;
    int pageCount() const override;
    int currentTab() const override { return m_currentTab; }
    void selectTab(int tab, bool clearUndo) override;
    void refreshCaption() override {}

    CategoryModel &model() { return m_model; }
    const CategoryModel &model() const { return m_model; }

private:
    CategoryModel m_model;
    int m_currentTab = 0;
};

} // namespace fh
