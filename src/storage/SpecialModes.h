#pragma once

#include <QObject>

namespace fh {

// The modes that take the window over for a while: the freeform editor and
// one text field filling the page (the search is a SearchSession). Every guard reads them
// here. Whoever turns a mode on also answers its leave request, so that
// leaveAll() never returns with the mode still on.
class SpecialModes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool freeform() const { return m_freeform; }
    bool maximize() const { return m_maximize; }
    // Freeform or maximize: the layout, the frame and the minimize save wait.
    bool any() const { return m_freeform || m_maximize; }

    void setFreeform(bool on);
    void setMaximize(bool on);

    // Before anything else is shown: maximize mode is left, freeform mode cancelled.
    void leaveMaximizeAndFreeform();
    // A save leaves maximize mode for its duration and returns to the same
    // field; saves may nest.
    void suspendMaximize() { emit suspendMaximizeRequested(); }
    void resumeMaximize() { emit resumeMaximizeRequested(); }

signals:
    void changed();
    void leaveMaximizeRequested();
    void cancelFreeformRequested();
    void suspendMaximizeRequested();
    void resumeMaximizeRequested();

private:
    bool m_freeform = false;
    bool m_maximize = false;
};

} // namespace fh
