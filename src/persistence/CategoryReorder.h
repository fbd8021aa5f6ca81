#pragma once

#include <QString>

namespace fh {

struct AppState;
class CategoryLockService;
class CategoryReorderView;
class Host;

// Moving categories: the place of a category is its number and its file
// name, so a move exchanges two category files (through a temporary name,
// verified by MD5) and their two column entries. Every message goes through
// the host of the state.
class CategoryReorder
{
public:
    CategoryReorder(AppState &state, CategoryLockService &locks, CategoryReorderView &view);

    // Exchanges the files and column entries of categories a and b. False
    // when the exchange failed; the files are then put back as far as
    // possible and the column is unchanged.
    bool swapCategories(int a, int b);

    // Move the current category one place; it stays current. False when
    // nothing moved.
    bool moveCategoryUp();
    bool moveCategoryDown();

    // The keyboard move: the whole step with the column lock and the saves.
    // Nothing happens at the ends of the column.
    bool moveCategoryByKeyboard(bool down);

    // The drag of a category button: places >= 1 in one direction, checked for
    // write protection first. Returns the number of single moves done.
    int moveCategoryBy(int places, bool down);

    // True while a move runs; new moves are refused meanwhile.
    bool isMoveInProgress() const { return m_moveInProgress; }

private:
    bool moveCurrentBy(int step);
    // The steps of a drag after the saves: the write-protection check, then
    // the single moves. Returns the number of moves done.
    int moveCheckedBy(int places, bool down);
    QString categoryFile(int category) const;
    // The first write-protected file from the current category along the
    // move; empty when none is.
    QString firstProtectedFile(int places, bool down) const;
    void verifyUndo(const QString &a, const QString &b, const QString &oldA, const QString &oldB);
    bool verifyExchange(const QString &a, const QString &b, const QString &oldA,
                        const QString &oldB);
    Host &host() const;

    AppState &m_state;
    CategoryLockService &m_locks;
    CategoryReorderView &m_view;
    bool m_moveInProgress = false;
};

} // namespace fh
