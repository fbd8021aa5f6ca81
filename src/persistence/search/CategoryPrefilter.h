#pragma once

#include "persistence/search/CategorySearch.h"

#include <QList>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace fh {

// categoryFileContainsText for the categories a search walks, in the order it
// walks them, shared between the caller and a thread of its own: while the
// caller reads one file, the thread reads the next. The answers are the
// prefilter's own; only the time they take is shared out.
class CategoryPrefilter
{
public:
    struct Category
    {
        QString fileName;
        QString name;
    };

    CategoryPrefilter(QList<Category> categories, const QString &text);
    // Waits for the file the thread is reading, if any, and reads no other.
    ~CategoryPrefilter();

    // Whether the category at index might hold the text; reads its file now
    // unless the thread has read it or is reading it.
    bool mightHoldText(int index);

private:
    enum State : char { Waiting, Reading, No, Yes };

    bool check(int index) const;
    void read(std::unique_lock<std::mutex> &lock, size_t index);
    void readAhead(std::stop_token stop);

    const QList<Category> m_categories;
    const SearchText m_text;
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::vector<State> m_states;
    // Last, so that it is stopped and joined before the rest goes.
    std::jthread m_thread;
};

} // namespace fh
