#pragma once

#include "storage/StorageLocations.h"

#include <QString>

class QTemporaryDir;

namespace fh::test {

// Where a sandbox keeps the base folders, each relative to its root (or
// absolute); directories keep their trailing '/', as the program's do.
struct SandboxLayout
{
    QString program = QStringLiteral("program/");
    QString userData = QStringLiteral("data/");
    QString commonData = QStringLiteral("common/");
    QString documents = QStringLiteral("documents/");
    QString temp = QStringLiteral("tmp");
};

// The folders a started program finds from HOME and the XDG variables that
// its tests point into the sandbox.
inline SandboxLayout homeLayout()
{
    SandboxLayout layout;
    layout.userData = QStringLiteral("home/data/");
    layout.documents = QStringLiteral("home/Documents/");
    return layout;
}

// The base folders of a program installation inside root; nothing is created.
StorageLocations::BaseFolders sandboxFolders(const QString &root, const SandboxLayout &layout = {});

// The program, user data, common data, documents and temp folders under root,
// created when missing.
StorageLocations::BaseFolders programFolders(const QTemporaryDir &root);

} // namespace fh::test
