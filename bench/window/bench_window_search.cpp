// The search of the main window through 20 full categories (50 pages x 9
// fields of about 2 KB of formatted text, about 55 MB), timed from the F3 key
// to the end of the search: a word found nowhere (until the box turns red,
// back on category 1) and a word found only on the last page of category 20,
// searched from the first page of category 1 (until its hit is selected).
//
//   QT_QPA_PLATFORM=offscreen bench_window_search [runs]
#include "FullCategory.h"
#include "WindowFixture.h"
#include "storage/Limits.h"

#include "app/MainWindow.h"
#include "pages/PageArea.h"
#include "pages/PageTabs.h"
#include "storage/AppState.h"
#include "ui/CategorySwitcher.h"
#include "ui/search/SearchControls.h"
#include "ui/search/WindowSearch.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>

using namespace fh;
using namespace fh::bench;

namespace {

const QString kAbsent = QStringLiteral("zqxjvw");
const QString kOnLastPage = QStringLiteral("kehribar");

// Category 20 with the word in the last field of its last page.
CategoryModel lastCategory()
{
    CategoryModel model = formattedFullCategory(kCategoryCount);
    QByteArray &rtf = model.pages.last().fields.last().rtf;
    rtf.insert(rtf.lastIndexOf('}'), "\\par " + kOnLastPage.toLatin1() + "\\par\r\n");
    return model;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    WindowFixture fixture;
    if (!fixture.ok() || !fixture.reportMessages())
        return 1;
    for (int n = 1; n <= kCategoryCount; ++n) {
        if (!fixture.writeCategory(n,
                                   n == kCategoryCount ? lastCategory() : formattedFullCategory(n)))
            return 1;
    }
    MainWindow &window = fixture.window();
    window.activateWindow();
    auto *box = window.findChild<SearchBox *>(QStringLiteral("edtSearchBox"));
    if (!box)
        return 1;
    // From the first page of category 1, freshly loaded.
    const auto startOnCategoryOne = [&] {
        window.categorySwitcher().selectCategory(2);
        window.categorySwitcher().selectCategory(1);
        window.pageArea().tabs().selectTab(0);
        window.pageArea().tabs().showSelectedPage();
        QApplication::processEvents();
    };
    // F3 until the walk, which runs in steps from the event loop, has ended.
    const auto pressF3 = [&] {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, Qt::Key_F3);
        if (!window.state().search().isRunning())
            return;
        QEventLoop walk;
        QObject::connect(&window.search(), &WindowSearch::finished, &walk, &QEventLoop::quit);
        walk.exec();
    };

    Result absent{"absent word: F3 to the red box", {}};
    Result lastPage{"last page of category 20: F3 to the hit", {}};
    for (int i = 0; i < runs; ++i) {
        startOnCategoryOne();
        box->setText(kAbsent);
        absent.ms.push_back(timed(pressF3));
        if (box->look() != SearchBox::Look::WrappedAround || window.state().currentCategory != 1) {
            std::printf("the search for an absent word did not end red on category 1\n");
            return 1;
        }

        startOnCategoryOne();
        box->setText(kOnLastPage);
        lastPage.ms.push_back(timed(pressF3));
        const auto *field = qobject_cast<QTextEdit *>(QApplication::focusWidget());
        if (box->look() != SearchBox::Look::Hit ||
            window.state().currentCategory != kCategoryCount ||
            window.pageArea().tabs().selectedTab() != window.pageArea().tabs().pageCount() - 1 ||
            !field || field->textCursor().selectedText() != kOnLastPage) {
            std::printf("the search did not select the word on the last page of category 20 "
                        "(look %d, category %d, tab %d of %d, focus %s)\n",
                        int(box->look()), window.state().currentCategory,
                        window.pageArea().tabs().selectedTab(),
                        window.pageArea().tabs().pageCount(),
                        field ? qPrintable(field->objectName()) : "none");
            return 1;
        }
    }
    report(absent, 200);
    report(lastPage, 300);
    return fixture.reportMessages() ? 0 : 1;
}
