#pragma once

#include "persistence/CategoryLockService.h"
#include "storage/AppState.h"

#include <QStringList>

#include <functional>

namespace fh::test {

// Locks that grant or refuse as told and record what was asked, for tests of
// the parts that take locks; the real locks are tested through the window.
// Granted locks mark the state changed as the real ones do.
class FakeLocks final : public CategoryLockService
{
public:
    explicit FakeLocks(AppState *state = nullptr) : m_state(state) {}

    bool grant = true;
    QStringList calls;
    // Where a test needs its own answer to lockActualCategory (after the call
    // is recorded).
    std::function<bool()> onLockCategory;

    int count(const QString &call) const { return int(calls.count(call)); }
    void setState(AppState *state) { m_state = state; }

    bool lockActualCategory() override
    {
        calls << QStringLiteral("lockActualCategory");
        if (onLockCategory)
            return onLockCategory();
        if (grant && m_state)
            m_state->categoryChanged = true;
        return grant;
    }
    bool lockColumn() override
    {
        calls << QStringLiteral("lockColumn");
        if (grant && m_state)
            m_state->columnChanged = true;
        return grant;
    }
    bool lockColumnAndCategory() override
    {
        calls << QStringLiteral("lockColumnAndCategory");
        if (grant && m_state)
            m_state->columnChanged = m_state->categoryChanged = true;
        return grant;
    }
    void UNlockColumnAndSave() override
    {
        calls << QStringLiteral("UNlockColumnAndSave");
        if (m_state)
            m_state->columnChanged = false;
    }
    void UNlockColumnKeineÄnderung() override
    {
        calls << QStringLiteral("UNlockColumnKeineAenderung");
        if (m_state)
            m_state->columnChanged = false;
    }
    void reloadCategoryIfChanged() override { calls << QStringLiteral("reloadCategoryIfChanged"); }
    void reloadColumnIfChanged() override { calls << QStringLiteral("reloadColumnIfChanged"); }

private:
    AppState *m_state;
};

} // namespace fh::test
