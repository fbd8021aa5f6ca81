#pragma once

#include "common/FailingFileOperations.h"
#include "common/ScriptedHost.h"
#include "storage/AppState.h"
#include "storage/FileRepair.h"

#include <QTemporaryDir>

#include <memory>

namespace fh::test {

// What each test of a data file starts from: an empty folder with a "temp"
// directory, a fresh host and application state, and a file system that
// fails only when told.
class DataFileFixture
{
protected:
    // Starts over; false when the folder could not be made.
    bool startOver();

    QString tempDirectory() const { return m_dir->filePath(QStringLiteral("temp")); }
    // Temporary names as the program makes them, in directory.
    static TemporaryNameSource namerIn(const QString &directory);
    TemporaryNameSource namer() const { return namerIn(tempDirectory()); }

    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedHost m_host;
    AppState m_state;
    FailingFileOperations m_files;
};

} // namespace fh::test
