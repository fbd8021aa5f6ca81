/*
 * Real file operations that fail when a test has armed a counter, a list of move numbers or a
 * refused folder.
 */
#include "common/FailingFileOperations.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace fh::test {

namespace {

// Takes one fault if the counter is above zero, even with several threads. A failed
// compare_exchange_weak reloads n, so the loop retries. With a counter of 2, two calls return true
// and the third returns false.
bool takeFault(std::atomic<int> &counter)
{
    int n = counter.load();
    while (n > 0) {
        if (counter.compare_exchange_weak(n, n - 1))
            return true;
    }
    return false;
}

} // namespace

void FailingFileOperations::failNextMoves(int n, const QString &onto)
{
    // An empty onto matches any destination; the absolute path lets relative and absolute
    // spellings compare equal.
    m_movesOnto = onto.isEmpty() ? QString() : QFileInfo(onto).absoluteFilePath();
    m_moves = n;
}

void FailingFileOperations::failMoveCalls(const QList<int> &calls)
{
    m_failingMoveCalls = calls;
    // Numbering starts again, so the next move is call 1.
    m_moveCalls = 0;
}

void FailingFileOperations::refuseFolder(const QString &directory)
{
    m_refusedFolder = QDir(directory).absolutePath();
}

bool FailingFileOperations::refused(const QString &path) const
{
    if (m_refusedFolder.isEmpty())
        return false;
    const QString directory = QFileInfo(path).absolutePath();
    // The '/' keeps "/a/bc" from counting as inside "/a/b".
    return directory == m_refusedFolder || directory.startsWith(m_refusedFolder + u'/');
}

void FailingFileOperations::reset()
{
    m_refusedFolder.clear();
    m_failingMoveCalls.clear();
    m_moveCalls = 0;
    m_writes = 0;
    m_moves = 0;
    m_attributes = 0;
    m_links = 0;
    m_movesOnto.clear();
}

bool FailingFileOperations::moveFails(const QString &to)
{
    // A move onto another file passes without using up a fault.
    if (!m_movesOnto.isEmpty() && QFileInfo(to).absoluteFilePath() != m_movesOnto)
        return false;
    return takeFault(m_moves);
}

bool FailingFileOperations::writeFile(const QString &path, const QByteArray &data)
{
    return !refused(path) && !takeFault(m_writes) && FileOperations::writeFile(path, data);
}

bool FailingFileOperations::copyFile(const QString &from, const QString &to)
{
    return !refused(to) && !takeFault(m_writes) && FileOperations::copyFile(from, to);
}

bool FailingFileOperations::moveFile(const QString &from, const QString &to)
{
    // The call number goes up before the other checks, so refused moves count too.
    if (m_failingMoveCalls.contains(++m_moveCalls) || refused(from) || refused(to))
        return false;
    return !moveFails(to) && FileOperations::moveFile(from, to);
}

bool FailingFileOperations::renameOver(const QString &from, const QString &to)
{
    if (refused(from) || refused(to))
        return false;
    return !moveFails(to) && FileOperations::renameOver(from, to);
}

bool FailingFileOperations::linkFile(const QString &from, const QString &to)
{
    if (refused(to)) {
        // errno is set so callers that read it see a permission refusal.
        errno = EPERM;
        return false;
    }
    if (takeFault(m_links)) {
        errno = EPERM;
        return false;
    }
    return FileOperations::linkFile(from, to);
}

bool FailingFileOperations::setReadOnly(const QString &path, bool readOnly)
{
    // The refused folder does not stop attribute changes; only the counter does.
    return !takeFault(m_attributes) && FileOperations::setReadOnly(path, readOnly);
}

} // namespace fh::test
