#pragma once

#include <QObject>
#include <QTimer>

namespace fh {

class DialogHost;
class MainWindow;
class TerminationSignals;

// Ends the program the orderly way when a termination signal arrives (logout,
// shutdown, a closed terminal), wherever the program is at that moment. Open
// dialogs and menus close with their safe answer (a first-start welcome
// dialog counts as cancelled, a question as "No", the lock box as "OK"), later
// questions take it without being shown, and the exit runs once the program
// is back in its main loop, where no handler still waits for an answer.
class OrderlyTermination : public QObject
{
    Q_OBJECT
public:
    OrderlyTermination(MainWindow &window, DialogHost &host, QObject *parent = nullptr);
    ~OrderlyTermination() override;

    void request();

private:
    void exitWhenBackInMainLoop();

    MainWindow &m_window;
    DialogHost &m_host;
    TerminationSignals *m_signals;
    QTimer m_retry;
};

} // namespace fh
