#include "app/FolioharbourApplication.h"

#include "app/Artwork.h"
#include "storage/ProductInfo.h"

#include <QMessageBox>

#include <exception>
#include <typeinfo>

#include <cxxabi.h>

namespace fh {

namespace {

QString demangledName(const char *mangled)
{
    int status = 0;
    char *name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString result = QString::fromLatin1(status == 0 && name ? name : mangled);
    std::free(name);
    return result;
}

void showUnknownError(const QString &message, const QString &kind)
{
    // Deliberately without the stay-on-top switch: this box must work even
    // when the window state is what went wrong.
    QMessageBox::critical(nullptr, QString::fromLatin1(kApplicationTitle),
                          FolioharbourApplication::unknownErrorText(message, kind));
}

} // namespace

FolioharbourApplication::FolioharbourApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setIdentity();
    setQuitOnLastWindowClosed(false);
}

void FolioharbourApplication::setIdentity()
{
    setApplicationName(QString::fromLatin1(kApplicationTitle));
    setOrganizationName(QStringLiteral("Folioharbour"));
    // The installed desktop entry's id: docks and the window manager find the
    // menu entry and its icon through it.
    setDesktopFileName(QStringLiteral(FH_APP_ID));
    setWindowIcon(artwork::windowIcon());
}

QString FolioharbourApplication::unknownErrorText(const QString &message, const QString &kind)
{
    return QStringLiteral("An unknown error occured:\r\n") + message + QStringLiteral(" (") + kind +
           QStringLiteral(")");
}

bool FolioharbourApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showUnknownError(QString::fromLocal8Bit(error.what()), demangledName(typeid(error).name()));
    } catch (...) {
        const std::type_info *type = abi::__cxa_current_exception_type();
        showUnknownError(QStringLiteral("unknown"),
                         type ? demangledName(type->name()) : QStringLiteral("unknown"));
    }
    return false;
}

} // namespace fh
