/*
 * Registers the freeform-mode key rows, each routed to the freeform editor: Escape cancels, F5,
 * F12, Return and Enter accept, Delete and Backspace remove a field, Insert adds one, Home toggles
 * the description and End splits a field. One further row in the normal table makes F5 start
 * freeform mode.
 */
#include "app/MainWindow.h"
#include "freeform/FreeformEditor.h"
#include "ui/keys/KeyboardMap.h"

namespace fh {

// In freeform mode every key is consumed; these act.
void MainWindow::addFreeformKeys()
{
    // Every freeform row has one unmodified key and no condition (the empty third member).
    const auto row = [this](int key, std::function<void()> action) {
        m_keys->addRow({KeyTable::Freeform, {key}, {}, std::move(action)});
    };
    row(Qt::Key_Escape, [this] { m_freeform->ButtonFreeformCancelClick(); });
    for (int key : {Qt::Key_F5, Qt::Key_F12, Qt::Key_Return, Qt::Key_Enter})
        row(key, [this] { m_freeform->ButtonFreeformOkayClick(); });
    for (int key : {Qt::Key_Delete, Qt::Key_Backspace})
        row(key, [this] { m_freeform->imgFreeformDeleteFieldClick(); });
    row(Qt::Key_Insert, [this] { m_freeform->imgFreeformInsertFieldClick(); });
    row(Qt::Key_Home, [this] { m_freeform->imgFreeformToggleDescriptionClick(); });
    row(Qt::Key_End, [this] { m_freeform->imgFreeformSplitFieldClick(); });
    // F5 therefore starts freeform in the normal table and accepts it in the freeform table.
    m_keys->addRow(
        {KeyTable::Normal, {Qt::Key_F5}, {}, [this] { m_freeform->mnuFreeformModeStartClick(); }});
}

} // namespace fh
