#pragma once

#include "persistence/CategoryLocksColumn.h"

namespace fh {

class ColumnStore;
class WindowShell;

// The column file and its buttons as the locks see them.
class ColumnBinding : public CategoryLocksColumn
{
public:
    ColumnBinding(ColumnStore &store, WindowShell &shell);

    QString columnFile() const override;
    bool isColumnFileAsKnown() const override;
    void loadColumn1() override;
    void showColumn() override;
    void saveColumnIfChanged() override;

private:
    ColumnStore &m_store;
    WindowShell &m_shell;
};

} // namespace fh
