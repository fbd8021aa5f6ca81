#pragma once

#include <QApplication>

namespace fh {

// The application object. Its only addition is the last-resort handler:
// an error that no operation caught is shown and the program goes on.
class FolioharbourApplication : public QApplication
{
    Q_OBJECT
public:
    FolioharbourApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The names the desktop knows the program by (WM_CLASS, desktop file, icon).
    // No display name: the platform would append it to every window title.
    static void setIdentity();

    // "An unknown error occured:\r\n<message> (<kind>)"
    static QString unknownErrorText(const QString &message, const QString &kind);
};

} // namespace fh
