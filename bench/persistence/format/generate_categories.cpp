// generate_categories DIR [COUNT] [--formatted]: writes COUNT (default 20)
// full category files, with bold, italic and coloured words when --formatted
// is given, and an empty-named column and standard settings file into DIR.
#include "FullCategory.h"
#include "persistence/CategoryFormatWriter.h"
#include "storage/CodePage.h"
#include "storage/ColumnFile.h"
#include "storage/FileNames.h"
#include "storage/ProductInfo.h"
#include "storage/SettingsFile.h"
#include "storage/TaggedFileLoader.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// True only when the file opened and every byte was written; an existing file is truncated first.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: generate_categories DIR [COUNT] [--formatted]\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // A COUNT that is not a number reads as 0 and is then rejected by the range check below.
    const int count = argc > 2 ? QByteArray(argv[2]).toInt() : 20;
    // --formatted is recognised only as the third argument, after COUNT.
    const bool formatted = argc > 3 && QByteArray(argv[3]) == "--formatted";
    // COUNT must be from 1 to 60; outside that, or when DIR cannot be created, the exit code is 2.
    if (!QDir().mkpath(dir.path()) || count < 1 || count > 60)
        return 2;
    for (int n = 1; n <= count; ++n) {
        // Category n is written under its own file name with seed n, so every file has different
        // text; the first write that fails ends with exit code 1.
        if (!writeFile(dir.filePath(fh::getCategoryFileName(n)),
                       fh::writeCategoryContent(formatted ? fh::bench::formattedFullCategory(n)
                                                          : fh::bench::fullCategory(n))))
            return 1;
    }
    const QString version = QLatin1String(fh::kVersionText);
    fh::TColumn column;
    // An empty column and a default-constructed TUser are turned into lines, joined and encoded
    // the same way.
    fh::setEmptyColumn(column);
    const QByteArray columnBytes =
        fh::encodeFileText(fh::joinFileLines(fh::columnFileLines(column, version)));
    const QByteArray settingsBytes =
        fh::encodeFileText(fh::joinFileLines(fh::settingsFileLines(fh::TUser(), version)));
    if (!writeFile(dir.filePath(QLatin1String(fh::kColumnFileName)), columnBytes) ||
        !writeFile(dir.filePath(QLatin1String(fh::kSettingsFileName)), settingsBytes))
        return 1;
    return 0;
}
