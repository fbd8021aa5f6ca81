#pragma once

#include <QObject>

namespace fh {

// The search through the categories as the window holds it: idle, walking,
// or stopped at a hit (the next start goes on behind it). The search owns the
// walk; everything else only ends it, with stop().
class SearchSession : public QObject
{
    Q_OBJECT

public:
    enum class State { Idle, Running, AtHit };

    using QObject::QObject;

    State state() const { return m_state; }
    bool isRunning() const { return m_state == State::Running; }
    bool isAtHit() const { return m_state == State::AtHit; }

    // The walk's own steps: it runs, finds, shows a category while it runs.
    void setState(State state);
    // Ends a running walk at its next step, or the stop at a hit: a key, a
    // click, a category switch, a mode or the exit.
    void stop() { setState(State::Idle); }

signals:
    void changed();

private:
    State m_state = State::Idle;
};

} // namespace fh
