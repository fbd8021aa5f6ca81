// Times of the main window with full categories (50 pages x 9 fields of about
// 2 KB of formatted text): LoadCategory, SaveCategory of a changed category
// (fsync included), a category switch as a button click does it, and the
// relayout after a window resize; then the same save after every page has
// been shown, and after every field has been edited. Prints the median and
// the range of each.
//
//   QT_QPA_PLATFORM=offscreen bench_window [runs]
#include "FullCategory.h"
#include "WindowFixture.h"

#include "app/MainWindow.h"
#include "geometry/PageDesign.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/CategoryLoadSaveView.h"
#include "persistence/CategoryLocks.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"
#include "storage/FileNames.h"

#include <QApplication>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace fh;
using namespace fh::bench;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 15;

    WindowFixture fixture;
    if (!fixture.ok() || !fixture.reportMessages())
        return 1;
    MainWindow &window = fixture.window();

    // Categories 1 and 2 full.
    const QString database = fixture.databasePath();
    for (int n = 1; n <= 2; ++n) {
        if (!fixture.writeCategory(n, formattedFullCategory(n)))
            return 1;
    }
    CategoryLoadSave &categories = window.categories();
    AppState &state = window.state();
    state.currentCategory = 1;
    categories.LoadCategory();
    QFile sample(database + getCategoryFileName(1));
    std::printf("category file: %lld bytes, %d pages\n", sample.size(),
                window.categories().view().pageCount());

    Result load{"LoadCategory (full)", {}};
    Result save{"SaveCategory (changed, fsync)", {}};
    Result change{"SaveCategory + LoadCategory switch", {}};
    Result relayout{"window resize, full relayout", {}};
    for (int i = 0; i < runs; ++i) {
        load.ms.push_back(timed([&] { categories.LoadCategory(); }));
        QApplication::processEvents();

        window.locks().lockActualCategory();
        save.ms.push_back(timed([&] { categories.SaveCategory(); }));

        change.ms.push_back(timed([&] {
            categories.SaveCategory();
            state.currentCategory = state.currentCategory == 1 ? 2 : 1;
            categories.LoadCategory();
        }));
        QApplication::processEvents();

        // The resize handler runs relayoutWindow and lays every page out again.
        const QSize size = i % 2 ? QSize(1280, 800) : QSize(1180, 740);
        relayout.ms.push_back(timed([&] { window.resize(size); }));
        QApplication::processEvents();
    }
    // A load reads the rich text of the page on screen only; the others are
    // read when first shown. After every page has been shown a save encodes
    // every field again: the worst case of a save.
    PageElements &elements = window.pageArea().elements();
    const auto textFields = [&elements] {
        std::vector<PageTextField *> fields;
        for (int page = 1; page <= kMaxPages; ++page)
            for (int k = 1; PageTextField *field = elements.findTextField(page, k); ++k)
                fields.push_back(field);
        return fields;
    };
    categories.LoadCategory();
    QApplication::processEvents();
    const std::vector<PageTextField *> loaded = textFields();
    const auto waiting = std::count_if(loaded.begin(), loaded.end(),
                                       [](PageTextField *f) { return f->hasDeferredContent(); });
    std::printf("after a load %zd of %zu text fields wait to be shown\n", waiting, loaded.size());
    Result readAll{"reading every page after a load", {}};
    Result saveAll{"SaveCategory, every page read", {}};
    Result saveEdited{"SaveCategory, every field edited", {}};
    for (int i = 0; i < runs; ++i) {
        categories.LoadCategory();
        QApplication::processEvents();
        readAll.ms.push_back(timed([&] {
            for (PageTextField *field : textFields())
                field->ensureContent();
        }));
        window.locks().lockActualCategory();
        saveAll.ms.push_back(timed([&] { categories.SaveCategory(); }));
        for (PageTextField *field : textFields())
            QTextCursor(field->document()).insertText(QStringLiteral("x"));
        saveEdited.ms.push_back(timed([&] { categories.SaveCategory(); }));
    }

    categories.LoadCategory();
    QApplication::processEvents();
    // Showing a page the first time reads and lays out its fields; later
    // its fields are only laid out again.
    Result firstView{"page switch, first view of the page", {}};
    Result laterView{"page switch, page seen before", {}};
    PageTabs &tabs = window.pageArea().tabs();
    for (int round = 0; round < 2; ++round) {
        for (int tab = 1; tab < tabs.pageCount(); ++tab) {
            Result &result = round == 0 ? firstView : laterView;
            result.ms.push_back(timed([&] {
                tabs.selectTab(tab);
                QApplication::processEvents();
            }));
        }
    }
    // The page widgets stay from category to category: loads after every
    // page has been on screen.
    Result loadAfterViews{"LoadCategory, every page seen before", {}};
    for (int i = 0; i < runs; ++i) {
        for (int tab = 1; tab < tabs.pageCount(); ++tab)
            tabs.selectTab(tab);
        QApplication::processEvents();
        state.currentCategory = state.currentCategory == 1 ? 2 : 1;
        loadAfterViews.ms.push_back(timed([&] { categories.LoadCategory(); }));
        QApplication::processEvents();
    }

    // Where a load and a save spend their time, step by step.
    QFile file(database + getCategoryFileName(1));
    file.open(QIODevice::ReadOnly);
    const QByteArray content = file.readAll();
    CategoryModel model;
    CategoryLoadSaveView &view = categories.view();
    Result parse{"  parse the file into a model", {}};
    Result clear{"  clearWholeCategory", {}};
    Result show{"  showCategory", {}};
    Result rtfOnly{"  readRtf of every field, detached", {}};
    Result collect{"  collectCategory", {}};
    Result writeOnly{"  writeRtf of every field", {}};
    Result format{"  write the file text", {}};
    std::vector<std::unique_ptr<QTextDocument>> documents;
    for (int i = 0; i < 450; ++i)
        documents.push_back(std::make_unique<QTextDocument>());
    for (int i = 0; i < runs; ++i) {
        parse.ms.push_back(timed([&] { model = readCategoryContent(content).category; }));
        clear.ms.push_back(timed([&] { view.clearWholeCategory(); }));
        show.ms.push_back(timed([&] { view.showCategory(model); }));
        rtfOnly.ms.push_back(timed([&] {
            std::size_t d = 0;
            for (const CategoryPage &page : model.pages)
                for (const CategoryField &field : page.fields)
                    readRtf(field.rtf, documents[d++ % documents.size()].get());
        }));
        QApplication::processEvents();
        CategoryModel collected;
        collect.ms.push_back(timed([&] { collected = view.collectCategory(); }));
        writeOnly.ms.push_back(timed([&] {
            for (const auto &document : documents)
                writeRtf(document.get());
        }));
        format.ms.push_back(timed([&] { writeCategoryContent(collected); }));
    }

    report(load, 30);
    report(save, 60);
    report(change, 30);
    report(relayout, 0);
    report(firstView, 10);
    report(laterView, 3);
    report(loadAfterViews, 30);
    report(readAll, 0);
    report(saveAll, 60);
    report(saveEdited, 60);
    for (Result *r : {&parse, &clear, &show, &rtfOnly, &collect, &writeOnly, &format})
        report(*r, 0);
    return fixture.reportMessages() ? 0 : 1;
}
