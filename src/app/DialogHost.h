#pragma once

#include "storage/Host.h"

#include <QPointer>
#include <QWidget>

namespace fh {

class MainWindow;

// The real Host: modal message boxes centred on the screen. While one is
// shown, a stay-on-top main window is made an ordinary window so the box
// cannot hide behind it.
class DialogHost : public Host
{
public:
    // The window the boxes belong to: its stay-on-top setting is lifted
    // while a box shows, and its exit ends the program in an emergency.
    void setMainWindow(MainWindow &window) { m_mainWindow = &window; }
    // The program is ending (logout, shutdown): from now on every box takes
    // its safe answer, No or OK, without waiting for anyone.
    void answerSafelyFromNowOn() { m_answerSafely = true; }

    void showError(const QString &text) override;
    void showInformation(const QString &text) override;
    bool askYesNo(const QString &text) override;
    bool askOkIgnore(const QString &text) override;
    int askChoice(const QString &text, const QStringList &buttons) override;
    void waitWithHourglass(int milliseconds) override;
    void emergencyExit(bool showMessage) override;
    void showInFileManager(const QString &filePath) override;

private:
    int runBox(int icon, const QString &text, int buttons, int defaultButton);

    bool mainWindowStaysOnTop() const;

    QPointer<MainWindow> m_mainWindow;
    bool m_answerSafely = false;
};

// Lifts the stay-on-top state of a window for the lifetime of the guard.
class TopmostSuspension
{
public:
    TopmostSuspension(QWidget *window, bool active);
    ~TopmostSuspension();
    TopmostSuspension(const TopmostSuspension &) = delete;
    TopmostSuspension &operator=(const TopmostSuspension &) = delete;

private:
    QPointer<QWidget> m_window;
    bool m_active;
};

// Sets or clears the stay-on-top flag without moving the window.
void applyStayOnTop(QWidget *window, bool on);

} // namespace fh
