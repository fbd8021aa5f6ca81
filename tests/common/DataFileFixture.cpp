/*
 * Gives each test a new temporary folder with a temp directory, a fresh host and state, and fault
 * counters set back to none.
 */
#include "common/DataFileFixture.h"

#include <QDir>
#include <QUuid>

namespace fh::test {

bool DataFileFixture::startOver()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = ScriptedHost();
    m_state = AppState();
    // The state points at this fixture's host.
    m_state.host = &m_host;
    m_files.reset();
    return m_dir->isValid() && QDir().mkpath(tempDirectory());
}

TemporaryNameSource DataFileFixture::namerIn(const QString &directory)
{
    return [directory](const QString &prefix) {
        return directory + u'/' + prefix + u'_' +
               QUuid::createUuid().toString(QUuid::WithBraces).toUpper() + QStringLiteral(".tmp");
    };
}

} // namespace fh::test
