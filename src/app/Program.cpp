#include "app/Program.h"

#include "app/DialogHost.h"
#include "app/ExitController.h"
#include "app/FolioharbourApplication.h"
#include "app/MainWindow.h"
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
    host.setMainWindow(&window);
    host.setEmergencyExit([&window](bool showMessage) {
        window.exitController().notfallExitNixSpeichern(showMessage);
    });

    // Until the settings say otherwise, this instance wants to be found.
    SingleInstance instance(socketPath);
    QObject::connect(&instance, &SingleInstance::activationRequested, &window,
                     &MainWindow::bringToFront);
    if (window.state().user.userStartOneInstance)
        instance.listen();

    window.resize(1000, 700);
    window.show();
    if (window.state().emergency)
        return 0;
    return app.exec();
}

} // namespace fh
