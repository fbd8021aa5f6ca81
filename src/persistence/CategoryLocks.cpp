#include "persistence/CategoryLocks.h"

#include "persistence/CategoryLoadSave.h"
#include "persistence/CategoryLoadSaveView.h"
#include "persistence/CategoryLocksColumn.h"
#include "persistence/PersistenceTexts.h"
#include "storage/AppState.h"
#include "storage/DurableFile.h"
#include "storage/Host.h"
#include "storage/LockFile.h"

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
        // The time first, then the bytes: a share's client may show an old time.
        return !m_category.isFileAsKnown();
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
        const QString file = m_category.currentCategoryFile();
        const Turn turn = takeTurn(file, state.categoryChanged);
        if (turn.refused) {
            if (!m_category.reloadCategory())
                return false;
            const QString question =
                turn.holder ? texts::categoryHeldBy(*turn.holder) : texts::categoryWriteProtected();
            if (state.host->askOkIgnore(question))
                breakTurn(file);
            return false;
        }
        if (turn.lockFileTaken)
            m_category.noteLockFileTaken(file);
        setReadOnly(file, true);
        state.categoryChanged = true;
        return true;
    });
    // A refusal may have reloaded the category: the caption follows either way.
    m_category.view().refreshCaption();
    return allowed;
}

CategoryLocks::Turn CategoryLocks::takeTurn(const QString &file, bool heldAlready)
{
    const LockOwner &me = m_category.state().lockOwner;
    Turn turn;
    std::optional<LockOwner> holder;
    const LockFile::Take take = LockFile::take(file, me, &holder);
    turn.lockFileTaken = take == LockFile::Take::Taken || take == LockFile::Take::TakenOver ||
                         take == LockFile::Take::Ours;
    // A copy on this computer that was killed left its attribute behind too.
    if (take == LockFile::Take::TakenOver)
        setReadOnly(file, false);
    // While this copy holds the file, another that overrode its lock is met
    // by the change check of the save.
    if (heldAlready)
        return turn;
    if (take == LockFile::Take::Held) {
        turn.refused = true;
        if (holder && !holder->host.isEmpty())
            turn.holder = holder;
        return turn;
    }
    if (isReadOnlyNow(file)) {
        // Another program or the Windows build holds it by the attribute
        // alone. Asked afresh: a client may still show the attribute of a
        // turn that has ended.
        if (take == LockFile::Take::Taken || take == LockFile::Take::TakenOver)
            LockFile::release(file, me);
        turn.lockFileTaken = false;
        turn.refused = true;
    }
    return turn;
}

void CategoryLocks::breakTurn(const QString &file)
{
    // The user says no other copy holds it: the next change takes the lock.
    LockFile::breakLock(file);
    setReadOnly(file, false);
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
        return !m_column.isColumnFileAsKnown();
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
        const QString file = m_column.columnFile();
        const Turn turn = takeTurn(file, state.columnChanged);
        if (turn.refused) {
            const QString question =
                turn.holder ? texts::columnHeldBy(*turn.holder) : texts::columnWriteProtected();
            if (state.host->askOkIgnore(question))
                breakTurn(file);
            return false;
        }
        if (AktuelleReiheSchreibgeschützt())
            state.host->showError(texts::columnAlreadyWriteProtected());
        setReadOnly(file, true);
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
        LockFile::release(m_column.columnFile(), state.lockOwner);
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
        LockFile::release(m_column.columnFile(), state.lockOwner);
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
