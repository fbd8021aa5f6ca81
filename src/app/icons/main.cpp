// Writes the program's icon files for installation: the scalable SVG and the
// PNG sizes desktops look for, all drawn by the same code as the window icon.
#include "app/Artwork.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fputs("Usage: folioharbour-icons OUTDIR ICON-NAME\n", stderr);
        return 2;
    }
    const QDir out(arguments[1]);
    const QString name = arguments[2];
    const QString scalable = QStringLiteral("scalable/apps");
    if (!out.mkpath(scalable))
        return 1;
    QFile svg(out.filePath(scalable + QLatin1Char('/') + name + QStringLiteral(".svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(fh::artwork::logoSvg()) < 0)
        return 1;
    for (const int size : {48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!out.mkpath(folder) || !fh::artwork::logo(size).save(out.filePath(
                                       folder + QLatin1Char('/') + name + QStringLiteral(".png"))))
            return 1;
    }
    return 0;
}
