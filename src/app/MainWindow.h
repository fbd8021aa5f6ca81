#pragma once

#include "storage/AppState.h"

#include <QTimer>
#include <QWidget>

#include <functional>

namespace fh {

class DialogHost;
class ExitController;

// TForm1: the one main window. It owns the controls and the process state and
// wires events to the subsystem classes; the logic lives in those classes.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(Host &host, QWidget *parent = nullptr);
    ~MainWindow() override;

    AppState &state() { return m_state; }
    ExitController &exitController() { return *m_exit; }

    // UpdateWindowTitle.
    void updateWindowTitle();
    // Restores a minimized window and brings it to the front (second start, hotkey).
    void bringToFront();

    // The 1 ms start timer; enabled at the end of the creation handler.
    QTimer &startTimer() { return m_startTimer; }

    // Called by the application for "-m": shown minimized without ever
    // appearing on screen first.
    void showMinimizedWithoutFlash();

signals:
    void exitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    AppState m_state;
    QTimer m_startTimer;
    ExitController *m_exit = nullptr;
    bool m_closeAllowed = false;
};

} // namespace fh
