/*
 * Presents a ColumnStore and a WindowShell through the CategoryLocksColumn interface, forwarding
 * each call unchanged: file queries, loading and saving go to the store, and showing the column
 * goes to the shell.
 */
#include "app/ColumnBinding.h"

#include "pages/WindowShell.h"
#include "storage/ColumnFile.h"

namespace fh {

ColumnBinding::ColumnBinding(ColumnStore &store, WindowShell &shell)
    : m_store(store), m_shell(shell)
{
}

QString ColumnBinding::columnFile() const
{
    return m_store.columnFile();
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
    m_shell.showColumn();
}

void ColumnBinding::saveColumnIfChanged()
{
    m_store.saveColumnIfChanged();
}

} // namespace fh
