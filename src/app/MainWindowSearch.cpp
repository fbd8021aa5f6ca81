#include "app/MainWindow.h"
#include "ui/keys/KeyboardMap.h"
#include "ui/search/WindowSearch.h"

namespace fh {

// F3 and Alt+F start or continue; with an empty box they act as F4, which
// takes the user to the box. None of them act while a search runs.
void MainWindow::addSearchKeys()
{
    const auto startable = [this] { return !m_search->searchBoxEmpty(); };
    const auto start = [this] {
        if (!m_search->isRunning())
            m_search->StartSearchClick();
    };
    const auto focusable = [this] { return !m_search->isRunning() && isVisible(); };
    const auto focusBox = [this] { m_search->focusSearchBox(); };
    m_keys->addRow({KeyTable::Normal, {Qt::Key_F3}, startable, start});
    m_keys->addRow({KeyTable::Normal, {Qt::Key_F, Qt::AltModifier}, startable, start});
    m_keys->addRow({KeyTable::Normal, {Qt::Key_F4}, focusable, focusBox});
    m_keys->addRow({KeyTable::Normal, {Qt::Key_F3}, focusable, focusBox});
    m_keys->addRow({KeyTable::Normal, {Qt::Key_F, Qt::AltModifier}, focusable, focusBox});
}

} // namespace fh
