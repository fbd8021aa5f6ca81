#include "persistence/search/CategoryPrefilter.h"

namespace fh {

CategoryPrefilter::CategoryPrefilter(QList<Category> categories, const QString &text)
    : m_categories(std::move(categories)), m_text(text),
      m_states(size_t(m_categories.size()), Waiting),
      m_thread([this](std::stop_token stop) { readAhead(stop); })
{
}

CategoryPrefilter::~CategoryPrefilter()
{
    m_thread.request_stop();
}

bool CategoryPrefilter::check(int index) const
{
    const Category &category = m_categories.at(index);
    return categoryFileContainsText(category.fileName, category.name, m_text);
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
    for (size_t index = 0; index < m_states.size() && !stop.stop_requested(); ++index) {
        std::unique_lock lock(m_mutex);
        if (m_states[index] == Waiting)
            read(lock, index);
    }
}

// Reads a file no one reads yet, the lock held on entry and on return.
void CategoryPrefilter::read(std::unique_lock<std::mutex> &lock, size_t index)
{
    m_states[index] = Reading;
    lock.unlock();
    const bool result = check(int(index));
    lock.lock();
    m_states[index] = result ? Yes : No;
    m_done.notify_all();
}

} // namespace fh
