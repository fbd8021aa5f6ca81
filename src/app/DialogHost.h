#pragma once

#include "storage/Host.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace fh {

// The real Host: modal message boxes centred on the screen. While one is
// shown, a stay-on-top main window is made an ordinary window so the box
// cannot hide behind it.
class DialogHost : public Host
{
public:
    void setMainWindow(QWidget *window) { m_mainWindow = window; }
    void setStayOnTopQuery(std::function<bool()> query) { m_stayOnTop = std::move(query); }
    void setEmergencyExit(std::function<void(bool)> exit) { m_emergencyExit = std::move(exit); }
    void setFileManager(std::function<void(const QString &)> show)
    {
        m_fileManager = std::move(show);
    }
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

    QPointer<QWidget> m_mainWindow;
    std::function<bool()> m_stayOnTop;
    std::function<void(bool)> m_emergencyExit;
    std::function<void(const QString &)> m_fileManager;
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
