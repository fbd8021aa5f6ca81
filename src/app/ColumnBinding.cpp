#include "app/ColumnBinding.h"

#include "storage/ColumnFile.h"

namespace fh {

ColumnBinding::ColumnBinding(ColumnStore &store, std::function<QString()> fileName,
                             std::function<void()> showColumn)
    : m_store(store), m_fileName(std::move(fileName)), m_showColumn(std::move(showColumn))
{
}

QString ColumnBinding::columnFile() const
{
    return m_fileName();
}

bool ColumnBinding::isColumnFileAsKnown() const
{
    return m_store.isFileAsKnown();
}

void ColumnBinding::loadColumn1()
{
    m_store.loadColumn1();
}

void ColumnBinding::showColumn()
{
    if (m_showColumn)
        m_showColumn();
}

void ColumnBinding::saveColumnIfChanged()
{
    m_store.saveColumnIfChanged();
}

} // namespace fh
