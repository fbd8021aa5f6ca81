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
// walks them, shared out between reader threads of its own: while the caller
// waits for one file, the readers read the next ones, one file each, in walk
// order. The answers are the prefilter's own; only the time they take is
// shared out.
class CategoryPrefilter
{
public:
    struct Category
    {
        QString fileName;
        QString name;
    };

    // readers: the number of reader threads; 0 gives one per processor core.
    CategoryPrefilter(QList<Category> categories, const QString &text, int readers = 0);
    // Stops the readers within a page of the files they are reading.
    ~CategoryPrefilter();

    // Whether the category at index might hold the text; reads its file now
    // unless a reader has read it or is reading it.
    bool mightHoldText(int index);

private:
    enum State : char { Waiting, Reading, No, Yes };

    bool check(int index, std::stop_token stop) const;
    void read(std::unique_lock<std::mutex> &lock, size_t index, std::stop_token stop = {});
    void readAhead(std::stop_token stop);

    const QList<Category> m_categories;
    const SearchText m_text;
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::vector<State> m_states;
    size_t m_nextToRead = 0; // no file before it is Waiting
    // Last, so that they are stopped and joined before the rest goes.
    std::vector<std::jthread> m_readers;
};

} // namespace fh
