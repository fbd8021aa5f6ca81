#include "app/MainWindow.h"

#include "app/AppTexts.h"
#include "app/ExitController.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QMimeData>

namespace fh {

MainWindow::MainWindow(Host &host, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm1"));
    m_state.host = &host;
    setMinimumSize(400, 345);
    m_startTimer.setObjectName(QStringLiteral("tmrAnwendungsStart"));
    m_startTimer.setInterval(1);
    m_startTimer.setSingleShot(true);

    ExitSteps steps;
    steps.stopStartTimer = [this] { m_startTimer.stop(); };
    steps.endMessageLoop = [this] {
        QApplication::processEvents();
        m_closeAllowed = true;
        emit exitRequested();
        QApplication::quit();
    };
    m_exit = new ExitController(m_state, host, std::move(steps));
    updateWindowTitle();
}

MainWindow::~MainWindow()
{
    delete m_exit;
}

void MainWindow::updateWindowTitle()
{
    setWindowTitle(texts::windowTitle(m_state.categoryChanged, m_state.user.userStartOneInstance));
}

void MainWindow::bringToFront()
{
    if (isMinimized() || !isVisible())
        showNormal();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void MainWindow::showMinimizedWithoutFlash()
{
    const int left = x();
    move(left - 10000, y());
    setWindowState(Qt::WindowMinimized);
    show();
    move(left, y());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // FormCloseQuery: refuse, run the orderly exit, then allow.
    if (m_closeAllowed) {
        event->accept();
        return;
    }
    event->ignore();
    if (m_exit->exitFolioharbour())
        m_closeAllowed = true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
}

} // namespace fh
