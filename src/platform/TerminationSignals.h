#pragma once

#include <QObject>

class QSocketNotifier;

namespace fh {

// Turns SIGTERM, SIGINT and SIGHUP (logout, shutdown, a closed terminal) into
// a Qt signal, so the program can take its orderly exit and save the notes
// instead of being cut off.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace fh
