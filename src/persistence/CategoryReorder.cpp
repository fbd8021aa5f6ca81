/*
 * Moves a category to another number by exchanging its file with a neighbour's, under the column
 * lock. moveCategoryByKeyboard and moveCategoryBy refuse reentry, lock the column and save the
 * category, then call moveCategoryUp or moveCategoryDown, several times through moveCheckedBy.
 * Each of those takes the category lock and calls swapCategories, which renames through a
 * temporary file and compares checksums before swapping the column's entries. Afterwards the
 * category is saved again under its new number, and the column lock is released with a save before
 * the column is shown.
 */
#include "persistence/CategoryReorder.h"
#include "persistence/CategoryReorderView.h"

#include "persistence/CategoryLockService.h"
#include "persistence/CategoryReorderTexts.h"
#include "storage/AppState.h"
#include "storage/DurableFile.h"
#include "storage/FileHelpers.h"
#include "storage/FileNames.h"
#include "storage/Host.h"

#include <QFileInfo>

#include <utility>

namespace fh {

namespace texts = categoryReorderTexts;

namespace {

bool exists(const QString &path)
{
    return QFileInfo::exists(path);
}

} // namespace

CategoryReorder::CategoryReorder(AppState &state, CategoryLockService &locks,
                                 CategoryReorderView &view)
    : m_state(state), m_locks(locks), m_view(view)
{
}

Host &CategoryReorder::host() const
{
    return *m_state.host;
}

QString CategoryReorder::categoryFile(int category) const
{
    return m_state.locations.getCategoryFileAndPath(category);
}

bool CategoryReorder::swapCategories(int a, int b)
{
    // Numbers run from 1 to kCategoryCount; a category swapped with itself is refused rather than
    // treated as done.
    if (a < 1 || a > kCategoryCount || b < 1 || b > kCategoryCount || a == b)
        return false;
    const QString fileA = categoryFile(a);
    const QString fileB = categoryFile(b);
    const QString temp = m_state.locations.generateTemporaryFilenameInTempPath(
        QStringLiteral("FolioharbourRenameFile"));
    // Taken before anything moves: both the undo check and the exchange check compare against
    // these.
    const QString oldA = getFileChecksum(fileA);
    const QString oldB = getFileChecksum(fileB);

    bool failed = false;
    // Each failing step passes its own number to criticalError, so the message shows how far the
    // exchange got.
    if (!setReadOnly(fileA, false) || !setReadOnly(fileB, false)) {
        host().showError(texts::criticalError(1));
        failed = true;
    } else if (isErrorResult(temp) || !moveFileDurably(fileB, temp)) {
        // Without a temporary name B would move to a relative "ERROR" path.
        host().showError(texts::criticalError(2));
        failed = true;
    } else if (!moveFileDurably(fileA, fileB)) {
        // B's content still sits under the temporary name; moving it back to fileB leaves both
        // files as they started.
        if (exists(temp))
            moveFileDurably(temp, fileB);
        host().showError(texts::criticalError(2));
        failed = true;
    } else if (!moveFileDurably(temp, fileA)) {
        // Here A's content is under fileB and B's under temp: fileB goes back to A first, then
        // temp back to B.
        if (exists(fileB))
            moveFileDurably(fileB, fileA);
        if (exists(temp))
            moveFileDurably(temp, fileB);
        host().showError(texts::criticalError(3));
        failed = true;
    }

    // After a failure the files should be back in place, so verifyUndo compares them with the old
    // checksums; the column is left untouched.
    if (failed) {
        verifyUndo(fileA, fileB, oldA, oldB);
        return false;
    }
    if (!verifyExchange(fileA, fileB, oldA, oldB))
        return false;
    // Only after the files check out does the column follow them: its entries for a and b are
    // exchanged the same way.
    std::swap(m_state.column.columnCategories[a], m_state.column.columnCategories[b]);
    return true;
}

void CategoryReorder::verifyUndo(const QString &a, const QString &b, const QString &oldA,
                                 const QString &oldB)
{
    const QString newA = getFileChecksum(a);
    const QString newB = getFileChecksum(b);
    // An empty checksum on either side leaves nothing to compare, so one exception message
    // replaces the comparison.
    if (newA.isEmpty() || newB.isEmpty() || oldA.isEmpty() || oldB.isEmpty()) {
        host().showError(texts::fatalChecksumException());
        return;
    }
    // Each file that differs from its old checksum reports on its own; both changed gives the two
    // messages twice.
    for (const bool changed : {newA != oldA, newB != oldB}) {
        if (changed) {
            host().showError(texts::fatalChecksumError());
            host().showError(texts::fatalChecksumReport());
        }
    }
}

bool CategoryReorder::verifyExchange(const QString &a, const QString &b, const QString &oldA,
                                     const QString &oldB)
{
    const QString newA = getFileChecksum(a);
    const QString newB = getFileChecksum(b);
    // Without checksums the exchange counts as done: true after the message, and the column
    // entries are swapped.
    if (newA.isEmpty() || newB.isEmpty() || oldA.isEmpty() || oldB.isEmpty()) {
        host().showError(texts::criticalError(4));
        return true;
    }
    bool failed = false;
    // Example: oldA=x, oldB=y; a good exchange gives newA=y, newB=x and no message. newA still x
    // with newB not x means nothing moved, the only case that returns false.
    if (newA != oldB) {
        if (newA == newB) {
            host().showError(texts::checksumBothSame(1));
        } else if (newA != oldA) {
            host().showError(texts::checksumNotCorrect(1));
        } else {
            // The two files were not exchanged at all.
            failed = true;
            host().showError(texts::checksumSwitched());
        }
        host().showError(texts::checksumReportAgain());
    }
    if (newB != oldA) {
        if (newA == newB)
            host().showError(texts::checksumBothSame(2));
        else if (newB != oldB)
            host().showError(texts::checksumNotCorrect(2));
        // The report request is skipped only when the first check found the files not exchanged at
        // all.
        if (!failed)
            host().showError(texts::checksumReportAgain());
    }
    return !failed;
}

bool CategoryReorder::moveCategoryUp()
{
    return moveCurrentBy(-1);
}

bool CategoryReorder::moveCategoryDown()
{
    return moveCurrentBy(1);
}

bool CategoryReorder::moveCurrentBy(int step)
{
    // Nothing else is shown while a category moves: the modes end, a search stops.
    m_state.modes().leaveMaximizeAndFreeform();
    m_state.search().stop();
    // Taken before anything moves; a refusal may have reloaded the category and ends the move.
    if (!m_locks.lockActualCategory())
        return false;
    const int current = m_state.currentCategory;
    const int target = current + step;
    if (target < 1 || target > kCategoryCount)
        return false;
    const QString targetFile = categoryFile(target);
    // Only the target's attribute is checked: the lock just taken marks the current file read-only
    // itself, and swapCategories clears both.
    if (isReadOnly(targetFile)) {
        host().showError(texts::fileWriteProtected(targetFile));
        return false;
    }
    if (!swapCategories(current, target))
        return false;
    // The current category follows its content to the new number.
    m_state.currentCategory = target;
    // The current category is remembered in the settings file.
    m_state.settingsChanged = true;
    m_view.arrangeCategoryButtons();
    return true;
}

bool CategoryReorder::moveCategoryByKeyboard(bool down)
{
    const int current = m_state.currentCategory;
    // m_moveInProgress refuses a move started while another runs; the first and last numbers
    // cannot move past the ends.
    if (m_moveInProgress || (down && current >= kCategoryCount) || (!down && current <= 1))
        return false;
    m_moveInProgress = true;
    bool moved = false;
    // Without the column lock nothing moves, nothing is saved and nothing is unlocked.
    if (m_locks.lockColumn()) {
        // Changes that could not be saved stay with the category where it is.
        if (m_view.saveCategoryBeforeMove()) {
            moved = down ? moveCategoryDown() : moveCategoryUp();
            // The content now belongs to its new number and goes into that file.
            m_view.saveCategoryBeforeMove();
        }
        // The column's entries were swapped in memory, so releasing its lock saves them.
        m_locks.UNlockColumnAndSave();
        m_view.showColumn();
    }
    m_moveInProgress = false;
    return moved;
}

QString CategoryReorder::firstProtectedFile(int places, bool down) const
{
    const int current = m_state.currentCategory;
    const int step = down ? 1 : -1;
    // i runs from 0 to places inclusive, covering the current file and each target: current 3,
    // places 2, down checks 3, 4 and 5; a number past either end stops the scan.
    for (int i = 0; i <= places; ++i) {
        const int category = current + i * step;
        if (category < 1 || category > kCategoryCount)
            break;
        const QString file = categoryFile(category);
        if (isReadOnly(file))
            return file;
    }
    return QString();
}

int CategoryReorder::moveCheckedBy(int places, bool down)
{
    // Every file the moves will touch is checked first, so one protected file stops the whole move
    // before anything changes.
    const QString protectedFile = firstProtectedFile(places, down);
    if (!protectedFile.isEmpty()) {
        host().showError(texts::fileWriteProtected(protectedFile));
        return 0;
    }
    int moved = 0;
    for (int i = 0; i < places; ++i) {
        const int current = m_state.currentCategory;
        // At an end, each remaining step shows the message and moves nothing; the count keeps the
        // moves already made.
        if (down && current >= kCategoryCount) {
            host().showError(texts::moveNotPossible(kCategoryCount));
            continue;
        }
        if (!down && current <= 1) {
            host().showError(texts::moveNotPossible(1));
            continue;
        }
        // A failed exchange has told the user; repeating it would only fail
        // again with the same messages.
        if (!(down ? moveCategoryDown() : moveCategoryUp()))
            break;
        ++moved;
        // Events run between single moves so the window can update while the category travels.
        m_view.letEventsRun();
    }
    return moved;
}

int CategoryReorder::moveCategoryBy(int places, bool down)
{
    // Returns the number of single moves made; places below 1 moves nothing.
    if (m_moveInProgress || places < 1)
        return 0;
    m_moveInProgress = true;
    // Every path from here reaches the showBusy(false) below, which switches the indicator off
    // again.
    m_view.showBusy(true);
    int moved = 0;
    if (m_locks.lockColumn()) {
        // Changes that could not be saved stay with the category where it is.
        if (m_view.saveCategoryBeforeMove()) {
            moved = moveCheckedBy(places, down);
            m_view.saveCategoryBeforeMove();
        }
        m_locks.UNlockColumnAndSave();
        m_view.showColumn();
    }
    m_view.showBusy(false);
    m_moveInProgress = false;
    return moved;
}

} // namespace fh
