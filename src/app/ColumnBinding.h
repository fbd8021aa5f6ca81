#pragma once

#include "persistence/CategoryLocksColumn.h"

#include <functional>

namespace fh {

class ColumnStore;

// The column file and its buttons as the locks see them.
class ColumnBinding : public CategoryLocksColumn
{
public:
    ColumnBinding(ColumnStore &store, std::function<QString()> fileName,
                  std::function<void()> showColumn);

    QString columnFile() const override;
    bool isColumnFileAsKnown() const override;
    void loadColumn1() override;
    void showColumn() override;
    void saveColumnIfChanged() override;

private:
    ColumnStore &m_store;
    std::function<QString()> m_fileName;
    std::function<void()> m_showColumn;
};

} // namespace fh
