#include "ui/LinksOpener.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>

namespace fh {

void DesktopLinksOpener::open(const QUrl &url)
{
    if (!url.isValid())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QDesktopServices::openUrl(url);
    QGuiApplication::restoreOverrideCursor();
}

} // namespace fh
