#pragma once

class QUrl;

namespace fh {

// What the program asks of the desktop: open a document or address with its
// default program, and show a file in the file manager. Tests install a
// recorder in place of the desktop.
class Launcher
{
public:
    virtual ~Launcher() = default;

    virtual bool openUrl(const QUrl &url) = 0;
    // Opens the file manager at the file's folder with the file selected.
    virtual bool showItems(const QUrl &file) = 0;

    // The launcher in use: the desktop unless one was installed.
    static Launcher &current();
    // Installs launcher (nullptr: the desktop again); returns the previous one.
    static Launcher *setCurrent(Launcher *launcher);
};

} // namespace fh
