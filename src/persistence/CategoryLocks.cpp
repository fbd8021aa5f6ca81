#include "persistence/CategoryLocks.h"

#include "persistence/CategoryLoadSave.h"
#include "persistence/CategoryLoadSaveView.h"
#include "persistence/CategoryLocksColumn.h"
#include "persistence/PersistenceTexts.h"
#include "storage/AppState.h"
#include "storage/DurableFile.h"
#include "storage/Host.h"

namespace fh {

namespace texts = persistenceTexts;

namespace {

// Runs a lock operation; an unexpected failure is reported and gives the
// operation's fallback answer.
template <typename Result, typename Operation>
Result guarded(Host &host, const char *name, Result fallback, Operation operation)
{
    try {
        return operation();
    } catch (...) {
        host.showError(texts::operationFault(QString::fromUtf8(name)));
        return fallback;
    }
}

} // namespace

CategoryLocks::CategoryLocks(CategoryLoadSave &category, CategoryLocksColumn &column)
    : m_category(category), m_column(column)
{
}

bool CategoryLocks::AktuelleKategorieZeitstempelGeändert()
{
    return guarded(*m_category.state().host, "AktuelleKategorieZeitstempelGeändert", true, [&] {
        const QString fileName = m_category.currentCategoryFile();
        if (fileName.isEmpty())
            return true;
        return getFileAge(fileName) != m_category.categoryTimeStamp();
    });
}

bool CategoryLocks::AktuelleKategorieSchreibgeschütztUndNichtSelberGeändert()
{
    return guarded(*m_category.state().host,
                   "AktuelleKategorieSchreibgeschütztUndNichtSelberGeändert", true, [&] {
                       return isReadOnly(m_category.currentCategoryFile()) &&
                              !m_category.state().categoryChanged;
                   });
}

bool CategoryLocks::lockActualCategory()
{
    AppState &state = m_category.state();
    // A load shows the file as it is: it never takes the lock (which would
    // stay behind once the load clears the changed flag).
    if (m_category.isLoading())
        return false;
    const bool allowed = guarded(*state.host, "lockActualCategory", false, [&] {
        if (AktuelleKategorieZeitstempelGeändert()) {
            if (state.categoryChanged)
                state.host->showError(texts::categoryTimestampAndChanged());
            // A failed reload has taken the emergency exit: nothing more to do.
            if (!m_category.reloadCategory())
                return false;
            m_category.view().beep();
            reloadColumnIfChanged();
        }
        if (AktuelleKategorieSchreibgeschütztUndNichtSelberGeändert()) {
            if (!m_category.reloadCategory())
                return false;
            if (state.host->askOkIgnore(texts::categoryWriteProtected()))
                setReadOnly(m_category.currentCategoryFile(), false);
            return false;
        }
        setReadOnly(m_category.currentCategoryFile(), true);
        state.categoryChanged = true;
        return true;
    });
    // A refusal may have reloaded the category: the caption follows either way.
    m_category.view().refreshCaption();
    return allowed;
}

bool CategoryLocks::UNlockActualCategory()
{
    return m_category.UNlockActualCategory();
}

bool CategoryLocks::AktuelleReiheZeitstempelGeändert()
{
    return guarded(*m_category.state().host, "AktuelleReiheZeitstempelGeändert", true, [&] {
        const QString fileName = m_column.columnFile();
        if (fileName.isEmpty())
            return true;
        return getFileAge(fileName) != m_column.columnTimeStamp();
    });
}

bool CategoryLocks::AktuelleReiheSchreibgeschütztUndNichtSelberGeändert()
{
    return guarded(
        *m_category.state().host, "AktuelleReiheSchreibgeschütztUndNichtSelberGeändert", true,
        [&] { return isReadOnly(m_column.columnFile()) && !m_category.state().columnChanged; });
}

bool CategoryLocks::AktuelleReiheSchreibgeschützt()
{
    return guarded(*m_category.state().host, "AktuelleReiheSchreibgeschützt", true,
                   [&] { return isReadOnly(m_column.columnFile()); });
}

bool CategoryLocks::lockColumn()
{
    AppState &state = m_category.state();
    return guarded(*state.host, "lockColumn", false, [&] {
        if (AktuelleReiheZeitstempelGeändert()) {
            if (state.columnChanged)
                state.host->showError(texts::columnTimestampAndChanged());
            m_column.loadColumn1();
            m_column.showColumn();
            m_category.view().beep();
        }
        if (AktuelleReiheSchreibgeschütztUndNichtSelberGeändert()) {
            if (state.host->askOkIgnore(texts::columnWriteProtected()))
                setReadOnly(m_column.columnFile(), false);
            return false;
        }
        if (AktuelleReiheSchreibgeschützt())
            state.host->showError(texts::columnAlreadyWriteProtected());
        setReadOnly(m_column.columnFile(), true);
        state.columnChanged = true;
        return true;
    });
}

bool CategoryLocks::lockColumnAndCategory()
{
    if (!lockColumn())
        return false;
    if (lockActualCategory())
        return true;
    UNlockColumnKeineÄnderung();
    return false;
}

void CategoryLocks::UNlockColumnAndSave()
{
    AppState &state = m_category.state();
    guarded(*state.host, "UNlockColumnAndSave", false, [&] {
        if (!isReadOnly(m_column.columnFile())) {
            state.host->showError(texts::columnUnlockNoLock());
            return false;
        }
        setReadOnly(m_column.columnFile(), false);
        m_column.saveColumnIfChanged();
        return true;
    });
}

void CategoryLocks::UNlockColumnKeineÄnderung()
{
    AppState &state = m_category.state();
    guarded(*state.host, "UNlockColumnKeineÄnderung", false, [&] {
        if (!isReadOnly(m_column.columnFile())) {
            state.host->showError(texts::unchangedColumnUnlockNoLock());
            return false;
        }
        setReadOnly(m_column.columnFile(), false);
        state.columnChanged = false;
        return true;
    });
}

void CategoryLocks::reloadCategoryIfChanged()
{
    if (AktuelleKategorieZeitstempelGeändert())
        m_category.reloadCategory();
}

void CategoryLocks::reloadColumnIfChanged()
{
    try {
        if (AktuelleReiheZeitstempelGeändert()) {
            m_column.loadColumn1();
            m_column.showColumn();
        }
    } catch (...) {
        // Errors here are of no consequence: the next check tries again.
    }
}

} // namespace fh
