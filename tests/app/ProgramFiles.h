#pragma once

// The built program and the data files its process tests prepare for it.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "storage/CodePage.h"

namespace fh::test {

inline QString programPath()
{
#ifdef FH_PROGRAM_PATH
    return QStringLiteral(FH_PROGRAM_PATH);
#else
    // The program is built beside the tests: build/tests and build/src/app.
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../src/app/folioharbour"));
#endif
}

// Lines as a data file holds them: the file's code page, CR LF after each.
inline QByteArray fileText(const QStringList &lines)
{
    return encodeFileText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The file's bytes; empty when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace fh::test
