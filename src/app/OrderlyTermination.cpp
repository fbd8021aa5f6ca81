#include "app/OrderlyTermination.h"

#include "app/DialogHost.h"
#include "app/ExitController.h"
#include "app/MainWindow.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QDialog>
#include <QThread>

namespace fh {

namespace {

// How often the exit looks again whether the dialogs have returned.
constexpr int kRetryMs = 10;

// Every menu and dialog on screen closes, a dialog with its safe answer.
void closeMenusAndDialogs()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        if (!widget->isVisible())
            continue;
        if (widget->windowType() == Qt::Popup)
            widget->close();
        else if (auto *dialog = qobject_cast<QDialog *>(widget))
            dialog->reject();
    }
}

// The main loop itself runs: no dialog's or menu's loop inside it, and no
// handler that is still waiting for one to close.
bool backInMainLoop()
{
    return QThread::currentThread()->loopLevel() == 1 && !QApplication::activeModalWidget() &&
           !QApplication::activePopupWidget();
}

} // namespace

OrderlyTermination::OrderlyTermination(MainWindow &window, DialogHost &host, QObject *parent)
    : QObject(parent), m_window(window), m_host(host), m_signals(new TerminationSignals(this))
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &OrderlyTermination::exitWhenBackInMainLoop);
    connect(m_signals, &TerminationSignals::terminationRequested, this,
            &OrderlyTermination::request);
}

OrderlyTermination::~OrderlyTermination() = default;

void OrderlyTermination::request()
{
    m_host.answerSafelyFromNowOn();
    closeMenusAndDialogs();
    // Never from here: the handler that opened a dialog has to see its
    // answer and return first. Before the main loop runs (the welcome
    // dialog) the start-up ends by itself once the dialog is cancelled.
    m_retry.start();
}

void OrderlyTermination::exitWhenBackInMainLoop()
{
    if (!backInMainLoop()) {
        // Also a dialog opened meanwhile by a handler on its way back.
        closeMenusAndDialogs();
        m_retry.start();
        return;
    }
    ExitController &exit = m_window.exitController();
    if (!exit.exitRequested())
        exit.exitFolioharbour(ExitKind::Session);
}

} // namespace fh
