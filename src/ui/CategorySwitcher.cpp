/*
 * Switches the current category in a fixed order: pending renames, the maximize and freeform modes
 * and the search are ended, the category left is saved, and only then are its elements cleared,
 * the new number stored, the category buttons arranged and the new category loaded. The two save
 * entry points call the same SaveCategory and differ only in how they set saveErrorReported first.
 */
#include "ui/CategorySwitcher.h"

#include "pages/PageElements.h"
#include "pages/WindowShell.h"
#include "persistence/CategoryLoadSave.h"
#include "storage/AppState.h"
#include "storage/Host.h"
#include "ui/column/ColumnTexts.h"

namespace fh {

CategorySwitcher::CategorySwitcher(AppState &state, CategoryLoadSave &categories,
                                   PageElements &elements, WindowShell &shell)
    : m_state(state), m_categories(categories), m_elements(elements), m_shell(shell)
{
}

bool CategorySwitcher::selectCategory(int category)
{
    m_shell.finishRenames();
    m_state.modes().leaveMaximizeAndFreeform();
    m_state.search().stop();
    // An out-of-range number is reported and replaced by the current category, so the call then
    // returns true without switching.
    if (category < 1 || category > kCategoryCount) {
        m_state.host->showError(columnTexts::categoryOutOfRange());
        category = m_state.currentCategory;
    }
    if (category == m_state.currentCategory)
        return true;
    if (!saveCategoryLeft())
        return false;
    m_elements.clearCurrentElements();
    m_state.currentCategory = category;
    m_shell.arrangeCategoryButtons();
    m_categories.LoadCategory();
    m_state.settingsChanged = true;
    m_shell.refreshCaption();
    return true;
}

bool CategorySwitcher::saveCategoryLeft()
{
    // The flag is only cleared when the category has changes; with no changes it keeps its value
    // for the SaveCategory call.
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
