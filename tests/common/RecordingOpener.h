#pragma once

#include "platform/Launcher.h"

#include <QCursor>
#include <QGuiApplication>
#include <QList>
#include <QStringList>
#include <QUrl>

namespace fh::test {

// Stands in for the desktop while it lives: records what the program opens
// and shows in the file manager, and whether the busy cursor was up then.
class RecordingOpener : public Launcher
{
public:
    RecordingOpener() : m_previous(Launcher::setCurrent(this)) {}
    ~RecordingOpener() override { Launcher::setCurrent(m_previous); }
    RecordingOpener(const RecordingOpener &) = delete;
    RecordingOpener &operator=(const RecordingOpener &) = delete;

    bool openUrl(const QUrl &url) override
    {
        opened << url;
        busyWhileLaunching << busyCursorShown();
        return opens;
    }
    bool showItems(const QUrl &file) override
    {
        shown << file;
        busyWhileLaunching << busyCursorShown();
        return fileManagerAvailable;
    }

    // The opened addresses as text.
    QStringList openedUrls() const
    {
        QStringList urls;
        for (const QUrl &url : opened)
            urls << url.toString();
        return urls;
    }

    void clear()
    {
        opened.clear();
        shown.clear();
        busyWhileLaunching.clear();
    }

    // What the desktop answers.
    bool opens = true;
    bool fileManagerAvailable = true;

    QList<QUrl> opened;
    QList<QUrl> shown;
    QList<bool> busyWhileLaunching;

private:
    static bool busyCursorShown()
    {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::WaitCursor;
    }

    Launcher *m_previous;
};

} // namespace fh::test
