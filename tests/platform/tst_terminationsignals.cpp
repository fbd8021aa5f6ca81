// A termination signal reaches the program as a Qt signal instead of killing it.
#include <QSignalSpy>
#include <QtTest>

#include "platform/TerminationSignals.h"

#include <csignal>

class TestTerminationSignals : public QObject
{
    Q_OBJECT
private slots:
    void signalsBecomeARequest_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void signalsBecomeARequest()
    {
        QFETCH(int, signal);
        fh::TerminationSignals termination;
        QSignalSpy requested(&termination, &fh::TerminationSignals::terminationRequested);
        ::raise(signal);
        // QTRY_COMPARE keeps the event loop running until the count reaches 1, because the raised
        // signal may reach the Qt side only after control returns to the loop.
        QTRY_COMPARE(requested.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
