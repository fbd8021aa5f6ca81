#include "ui/CategorySwitcher.h"

#include "persistence/CategoryLoadSave.h"
#include "storage/AppState.h"
#include "storage/Host.h"
#include "ui/column/ColumnTexts.h"

namespace fh {

namespace {

void run(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

} // namespace

CategorySwitcher::CategorySwitcher(AppState &state, CategoryLoadSave &categories,
                                   CategorySwitchHooks hooks)
    : m_state(state), m_categories(categories), m_hooks(std::move(hooks))
{
    Q_ASSERT(m_hooks.finishRenames && m_hooks.forgetCurrentElements && m_hooks.arrangeButtons &&
             m_hooks.refreshCaption);
}

bool CategorySwitcher::selectCategory(int category)
{
    run(m_hooks.finishRenames);
    m_state.modes().leaveMaximizeAndFreeform();
    m_state.search().stop();
    if (category < 1 || category > kCategoryCount) {
        m_state.host->showError(columnTexts::categoryOutOfRange());
        category = m_state.currentCategory;
    }
    if (category == m_state.currentCategory)
        return true;
    if (!saveCategoryLeft())
        return false;
    run(m_hooks.forgetCurrentElements);
    m_state.currentCategory = category;
    run(m_hooks.arrangeButtons);
    m_categories.LoadCategory();
    m_state.settingsChanged = true;
    run(m_hooks.refreshCaption);
    return true;
}

bool CategorySwitcher::saveCategoryLeft()
{
    if (m_state.categoryChanged)
        m_state.saveErrorReported = false;
    return m_categories.SaveCategory();
}

bool CategorySwitcher::saveCategoryAtExit()
{
    m_state.saveErrorReported = true;
    return m_categories.SaveCategory();
}

} // namespace fh
