/*
 * Implements the launcher for the real desktop. URLs go to QDesktopServices. Showing a file is a
 * blocking D-Bus call to the freedesktop FileManager1 service on the session bus, capped by a
 * five-second timeout.
 */
#include "platform/DesktopLauncher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

namespace fh {

namespace {
// The file manager is started on demand; give it time, but never hang.
constexpr int kFileManagerTimeoutMs = 5000;
} // namespace

bool DesktopLauncher::openUrl(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool DesktopLauncher::showItems(const QUrl &file)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!file.isValid() || !bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of URIs and a startup id; the id is left empty.
    call << QStringList{file.toString(QUrl::FullyEncoded)} << QString();
    const QDBusMessage reply = bus.call(call, QDBus::Block, kFileManagerTimeoutMs);
    // An error reply or a timeout counts as failure, so showInFileManager falls back to opening
    // the folder.
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace fh
