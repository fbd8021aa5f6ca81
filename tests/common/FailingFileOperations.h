#pragma once

#include "storage/DurableFile.h"

#include <QList>
#include <QString>

#include <atomic>

namespace fh::test {

// The real file system, except that the next N writes, moves or attribute
// changes fail as if the file system refused, and the next N second names
// are refused as on a file system without them. Installed for its lifetime.
class FailingFileOperations : public FileOperations
{
public:
    FailingFileOperations() : m_scope(*this) {}

    // Counts writeFileDurably and copyFileDurably.
    void failNextWrites(int n) { m_writes = n; }
    // Counts moves and the final rename of a replace; with onto given, only
    // those onto that file.
    void failNextMoves(int n, const QString &onto = QString());
    // Counts the moves from now on; those with the given numbers (from 1) fail.
    void failMoveCalls(const QList<int> &calls);
    // Counts calls of setReadOnly on existing files.
    void failNextAttributeChanges(int n) { m_attributes = n; }
    void refuseNextLinks(int n) { m_links = n; }
    // Every write, move and second name in the folder and below it fails, as
    // on a read-only mount; files in it can still be read.
    void refuseFolder(const QString &directory);
    void reset();

    bool writeFile(const QString &path, const QByteArray &data) override;
    bool copyFile(const QString &from, const QString &to) override;
    bool moveFile(const QString &from, const QString &to) override;
    bool renameOver(const QString &from, const QString &to) override;
    bool linkFile(const QString &from, const QString &to) override;
    bool setReadOnly(const QString &path, bool readOnly) override;

private:
    bool moveFails(const QString &to);
    bool refused(const QString &path) const;

    std::atomic<int> m_writes{0};
    std::atomic<int> m_moves{0};
    std::atomic<int> m_attributes{0};
    std::atomic<int> m_links{0};
    QString m_movesOnto;
    QString m_refusedFolder;
    QList<int> m_failingMoveCalls;
    int m_moveCalls = 0;
    ScopedFileOperations m_scope;
};

} // namespace fh::test
