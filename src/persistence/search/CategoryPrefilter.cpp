#include "persistence/search/CategoryPrefilter.h"

#include <algorithm>

namespace fh {

namespace {

// More readers than files or cores only wait on the disk and each other.
constexpr int kMaxReaders = 8;

int readerCount(int asked, qsizetype files)
{
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const int wanted = asked > 0 ? asked : cores;
    return int(std::clamp<qsizetype>(files, 0, std::min(wanted, kMaxReaders)));
}

} // namespace

CategoryPrefilter::CategoryPrefilter(QList<Category> categories, const QString &text, int readers)
    : m_categories(std::move(categories)), m_text(text),
      m_states(size_t(m_categories.size()), Waiting)
{
    const int count = readerCount(readers, m_categories.size());
    m_readers.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        m_readers.emplace_back([this](std::stop_token stop) { readAhead(stop); });
}

CategoryPrefilter::~CategoryPrefilter()
{
    for (std::jthread &reader : m_readers)
        reader.request_stop();
}

bool CategoryPrefilter::check(int index, std::stop_token stop) const
{
    const Category &category = m_categories.at(index);
    return categoryFileContainsText(category.fileName, category.name, m_text, stop);
}

bool CategoryPrefilter::mightHoldText(int index)
{
    std::unique_lock lock(m_mutex);
    const State &state = m_states[size_t(index)];
    if (state == Waiting)
        read(lock, size_t(index));
    m_done.wait(lock, [&state] { return state != Reading; });
    return state == Yes;
}

void CategoryPrefilter::readAhead(std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        while (m_nextToRead < m_states.size() && m_states[m_nextToRead] != Waiting)
            ++m_nextToRead;
        if (m_nextToRead >= m_states.size())
            return;
        read(lock, m_nextToRead, stop);
    }
}

// Reads a file no one reads yet, the lock held on entry and on return. An
// answer cut short by a stop is never asked for: the caller has gone.
void CategoryPrefilter::read(std::unique_lock<std::mutex> &lock, size_t index, std::stop_token stop)
{
    m_states[index] = Reading;
    lock.unlock();
    const bool result = check(int(index), stop);
    lock.lock();
    m_states[index] = result ? Yes : No;
    m_done.notify_all();
}

} // namespace fh
