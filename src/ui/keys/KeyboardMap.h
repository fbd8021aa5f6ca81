#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QKeyEvent;

namespace fh {

struct AppState;

// Which key table applies: an open rename, freeform mode, or the normal one.
enum class KeyTable { Rename, Freeform, Normal };

// A key and the modifiers it needs. A chord without modifiers acts whatever
// modifiers are held; `anyOf` asks for at least one of its modifiers.
struct KeyChord
{
    KeyChord(int key, Qt::KeyboardModifiers all = {}, Qt::KeyboardModifiers anyOf = {})
        : key(key), all(all), anyOf(anyOf)
    {
    }

    int key;
    Qt::KeyboardModifiers all;
    Qt::KeyboardModifiers anyOf;

    bool matches(int pressedKey, Qt::KeyboardModifiers held) const;
};

// One row of a key table: when the chord matches and the condition holds,
// the action runs. A consumed key reaches no control, so it produces no
// character either.
struct KeyRow
{
    KeyRow(KeyTable table, KeyChord chord, std::function<bool()> condition,
           std::function<void()> action, bool consume = true)
        : table(table), chord(chord), condition(std::move(condition)), action(std::move(action)),
          consume(consume)
    {
    }

    KeyTable table;
    KeyChord chord;
    std::function<bool()> condition; // empty: always
    std::function<void()> action;
    bool consume;
};

// The window-level key handler: every key pressed in the main window passes
// it before the focused control. The rows of each table are tried in the
// order they were added; the first that matches acts. In freeform mode every
// key is consumed. Nothing is done while the program starts, while a dialog
// or a menu has the keys, or for Ctrl+Alt (AltGr) chords other than arrows.
class KeyboardMap : public QObject
{
    Q_OBJECT

public:
    // renameOpen tells whether a category or page rename is open.
    KeyboardMap(const AppState &state, QWidget *window, std::function<bool()> renameOpen,
                QObject *parent = nullptr);
    ~KeyboardMap() override;

    void addRow(KeyRow row);
    const std::vector<KeyRow> &rows() const { return m_rows; }

    KeyTable currentTable() const;
    // FormKeyDown: true when the key was consumed.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isFirstReceiver(QObject *watched, QEvent *event);

    const AppState &m_state;
    QWidget *m_window;
    std::function<bool()> m_renameOpen;
    std::vector<KeyRow> m_rows;
    const QEvent *m_pressInFlight = nullptr;
    QPointer<QWidget> m_pressReceiver;
};

} // namespace fh
