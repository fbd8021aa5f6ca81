#include "platform/Shell.h"

#include "platform/BusyCursor.h"
#include "platform/Launcher.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace fh {

namespace {

bool startsWithNoCase(const QString &text, const char *prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// Only these schemes are opened as addresses; anything else is a file name,
// so that a note cannot reach an arbitrary URL handler.
bool isOpenableScheme(const QString &target)
{
    static const QRegularExpression scheme(QStringLiteral("^(https?|ftp|mailto|news|file):"),
                                           QRegularExpression::CaseInsensitiveOption);
    return scheme.match(target).hasMatch();
}

QUrl localFileUrl(const QString &path)
{
    // QFileInfo resolves a relative path against the current working directory before it becomes a
    // file URL.
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

} // namespace

QUrl shellUrl(const QString &target)
{
    // An empty target gives an invalid URL, which openWithShell then ignores.
    if (target.isEmpty())
        return QUrl();
    // The scheme test looks only at the start of the target, in any letter case, so "FILE:" counts
    // as a scheme too.
    if (isOpenableScheme(target))
        return QUrl(target, QUrl::TolerantMode);
    if (startsWithNoCase(target, "www."))
        return QUrl(QStringLiteral("http://") + target, QUrl::TolerantMode);
    if (startsWithNoCase(target, "ftp."))
        return QUrl(QStringLiteral("ftp://") + target, QUrl::TolerantMode);
    return localFileUrl(target);
}

void openWithShell(const QString &target)
{
    const QUrl url = shellUrl(target);
    if (!url.isValid())
        return;
    // The busy cursor lasts only for the launcher call and is restored when this scope ends.
    BusyCursor busy;
    Launcher::current().openUrl(url);
}

void showInFileManager(const QString &filePath)
{
    if (filePath.isEmpty())
        return;
    BusyCursor busy;
    Launcher &launcher = Launcher::current();
    // When the file manager cannot select the file, its folder is opened instead, without any
    // selection.
    if (!launcher.showItems(localFileUrl(filePath)))
        launcher.openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absolutePath()));
}

} // namespace fh
