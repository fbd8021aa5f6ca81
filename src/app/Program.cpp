#include "app/Program.h"

#include "app/DialogHost.h"
#include "app/ExitController.h"
#include "app/FolioharbourApplication.h"
#include "app/MainWindow.h"
#include "app/OrderlyTermination.h"
#include "app/StartupSequence.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"
#include "storage/ProductInfo.h"

namespace fh {

int runProgram(int argc, char **argv)
{
    FolioharbourApplication app(argc, argv);

    // A running instance of this user that wants to be found takes over, and
    // this process ends before it creates or writes anything.
    const QString socketPath = SingleInstance::socketPath(QString::fromLatin1(kSingleInstanceKey));
    if (SingleInstance::activateRunningInstance(socketPath))
        return 0;

    DialogHost host;
    MainWindow window(host);
    host.setMainWindow(window);

    // Logout and shutdown end the program the orderly way, so changes are
    // saved, also while a dialog waits for an answer. In place before anyone
    // can see this instance.
    OrderlyTermination termination(window, host);

    // Until the settings say otherwise this instance wants to be found, so
    // that two starts in quick succession give one window.
    SingleInstance instance(socketPath);
    QObject::connect(&instance, &SingleInstance::activationRequested, &window,
                     &MainWindow::bringToFront);
    instance.listen();
    QObject::connect(&window, &MainWindow::oneInstanceChanged, &instance, [&instance](bool on) {
        on ? void(instance.listen()) : instance.stopListening();
    });

    StartupSequence startup(window, app.arguments().mid(1));
    QObject::connect(&window.startTimer(), &QTimer::timeout, &window,
                     [&startup] { startup.onStartTimer(); });
    if (!startup.prepareStorage())
        return 0;
    if (!window.state().user.userStartOneInstance)
        instance.stopListening();
    startup.formCreate();
    if (window.state().emergency)
        return 0;
    return app.exec();
}

} // namespace fh
