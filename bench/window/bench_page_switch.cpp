// Page switches in a full category, as a click on a page tab does them: the
// first view of each page after a load (its fields read and laid out) and a
// view of a page seen before (painting only). Several loads give several
// rounds of each, so the medians are steady enough to compare and the run is
// long enough to profile; "first" or "later" times one kind only.
//
//   QT_QPA_PLATFORM=offscreen bench_page_switch [rounds] [first|later]
#include "FullCategory.h"
#include "WindowFixture.h"

#include "app/MainWindow.h"
#include "pages/PageArea.h"
#include "pages/PageTabs.h"
#include "persistence/CategoryLoadSave.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace fh;
using namespace fh::bench;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();

    WindowFixture fixture;
    if (!fixture.ok() || !fixture.reportMessages())
        return 1;
    MainWindow &window = fixture.window();
    if (!fixture.writeCategory(1, formattedFullCategory(1)))
        return 1;
    window.state().currentCategory = 1;

    Result firstView{"page switch, first view of the page", {}};
    Result laterView{"page switch, page seen before", {}};
    PageTabs &tabs = window.pageArea().tabs();
    for (int round = 0; round < rounds; ++round) {
        window.categories().LoadCategory();
        QApplication::processEvents();
        for (Result *result : {&firstView, &laterView}) {
            const bool untimed =
                !only.isEmpty() && only != (result == &firstView ? "first" : "later");
            for (int tab = 1; tab < tabs.pageCount(); ++tab) {
                const auto view = [&] {
                    tabs.selectTab(tab);
                    QApplication::processEvents();
                };
                if (untimed)
                    view();
                else
                    result->ms.push_back(timed(view));
            }
            tabs.selectTab(0);
            QApplication::processEvents();
        }
    }
    for (auto [result, goal] : {std::pair{&firstView, 10.0}, std::pair{&laterView, 3.0}})
        if (!result->ms.empty())
            report(*result, goal);
    return fixture.reportMessages() ? 0 : 1;
}
