#pragma once

#include <QString>
#include <QUrl>

namespace fh {

// Opens a file, folder, web address or e-mail address with the desktop's
// default program, through the current Launcher, with the busy cursor shown.
// Failures are ignored. Never runs a command line.
void openWithShell(const QString &target);

// Opens the file manager with filePath selected; when the desktop has no
// file manager service, opens the file's folder instead. Failures are ignored.
void showInFileManager(const QString &filePath);

// The address openWithShell opens for target: web, ftp, news, mailto and
// file addresses as they stand, "www." and "ftp." names as web and ftp
// addresses, anything else as a local path (relative to the current
// directory). Invalid for an empty target.
QUrl shellUrl(const QString &target);

} // namespace fh
