/*
 * Routes key presses of the main window to actions, as an application-wide event filter, through
 * rows added with addRow. Each press is handled once, at its first receiver, and presses in other
 * windows, popups or modal dialogs pass through. The table is chosen per press: rename while the
 * rename box is open, else freeform in that mode, else normal. The first row of that table whose
 * chord and condition match runs. The freeform table swallows every press, matched or not.
 */
#include "ui/keys/KeyboardMap.h"

#include "storage/AppState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace fh {

namespace {

constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool isArrow(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

} // namespace

bool KeyChord::matches(int pressedKey, Qt::KeyboardModifiers held) const
{
    if (pressedKey != key)
        return false;
    // Only Shift, Ctrl, Alt and Meta count, and others such as the keypad flag are ignored. Every
    // modifier in all must be held, and at least one of anyOf when it is set. Extra modifiers are
    // allowed: all = Ctrl also matches Ctrl+Shift.
    held &= kChordModifiers;
    if ((held & all) != all)
        return false;
    return anyOf == Qt::NoModifier || (held & anyOf);
}

KeyboardMap::KeyboardMap(const AppState &state, QWidget *window, std::function<bool()> renameOpen,
                         QObject *parent)
    : QObject(parent), m_state(state), m_window(window), m_renameOpen(std::move(renameOpen))
{
    Q_ASSERT(m_window && m_renameOpen);
    // Installing on the application lets the filter see presses before any widget of the window
    // does.
    qApp->installEventFilter(this);
}

KeyboardMap::~KeyboardMap()
{
    qApp->removeEventFilter(this);
}

void KeyboardMap::addRow(KeyRow row)
{
    Q_ASSERT(row.action);
    m_rows.push_back(std::move(row));
}

KeyTable KeyboardMap::currentTable() const
{
    if (m_renameOpen())
        return KeyTable::Rename;
    if (m_state.modes().freeform())
        return KeyTable::Freeform;
    return KeyTable::Normal;
}

bool KeyboardMap::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (m_state.starting)
        return false;
    // AltGr arrives as Ctrl+Alt: it types characters and triggers nothing.
    if ((modifiers & Qt::ControlModifier) && (modifiers & Qt::AltModifier) && !isArrow(key))
        return false;
    const KeyTable table = currentTable();
    // Rows are tried in the order they were added, and a failing condition lets a later row take
    // the key.
    for (const KeyRow &row : m_rows) {
        if (row.table != table || !row.chord.matches(key, modifiers))
            continue;
        if (row.condition && !row.condition())
            continue;
        row.action();
        return row.consume || table == KeyTable::Freeform;
    }
    return table == KeyTable::Freeform;
}

bool KeyboardMap::isFirstReceiver(QObject *watched, QEvent *event)
{
    // The filter sees a key once more for each parent it propagates to; only
    // its first receiver counts. A release ends the press it belongs to.
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool propagated = event == m_pressInFlight && widget && m_pressReceiver &&
                            widget != m_pressReceiver && widget->isAncestorOf(m_pressReceiver);
    m_pressInFlight = event;
    m_pressReceiver = widget;
    return !propagated;
}

bool KeyboardMap::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        m_pressInFlight = nullptr;
        return false;
    }
    if (event->type() != QEvent::KeyPress || !isFirstReceiver(watched, event))
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // Keys in dialogs and open menus stay theirs.
    if (!widget || widget->window() != m_window || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    return handleKey(key->key(), key->modifiers());
}

} // namespace fh
