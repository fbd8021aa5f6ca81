/*
 * Builds a window-sized widget holding a page area and a freeform editor, so benchmarks and the
 * gallery can drive freeform mode outside the main window. FreeformHost's constructor lays out the
 * page area from computed layout metrics, gives it and the editor the same GrantedLocks, and
 * creates the editor over the area. freeformPage then fills page 1 with fields, descriptions and a
 * title, and switches it to FREEFORM. Callers build a host, call freeformPage, and then work
 * through editor and its shapes.
 */
#pragma once

// A window-like host for the benchmarks and the gallery: the page area at
// the origin, the freeform editor over it, locks that are always granted.
#include "freeform/FreeformEditor.h"
#include "freeform/FreeformPanel.h"
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryLockService.h"
#include "storage/AppState.h"
#include "ui/layout/FontSizes.h"
#include "ui/layout/WindowLayout.h"

#include <QLabel>
#include <QWidget>

#include <memory>

namespace fh::bench {

// Each lock request succeeds at once, and the unlock and reload calls do nothing.
struct GrantedLocks : CategoryLockService
{
    bool lockActualCategory() override { return true; }
    bool lockColumn() override { return true; }
    bool lockColumnAndCategory() override { return true; }
    void UNlockColumnAndSave() override {}
    void UNlockColumnKeineÄnderung() override {}
    void reloadCategoryIfChanged() override {}
    void reloadColumnIfChanged() override {}
};

struct FreeformHost
{
    AppState state;
    GrantedLocks locks;
    // area is a child of window and is deleted with it; editor, declared last, is destroyed first,
    // while the area and the locks it uses still exist.
    QWidget window;
    PageArea *area = nullptr;
    std::unique_ptr<FreeformEditor> editor;

    FreeformHost(int width, int height)
    {
        window.resize(width, height);
        // The same arguments that bench_pages passes to computeLayoutMetrics for a window of this
        // size.
        const LayoutMetrics metrics =
            computeLayoutMetrics(height + 38, width, height, 1080, 50, 180);
        area = new PageArea(state, &window);
        area->setGeometry(0, 0, width, height);
        area->setLockService(locks);
        area->applyLayoutMetrics(metrics);
        area->setFontSizes(computeFontSizes(metrics, UserFontSizes()));
        area->tabs().setPageCount(1);
        FreeformHooks hooks;
        // metrics is captured by value, so the hook stays valid after the constructor returns.
        hooks.controlRectangle = [metrics](const QString &name) {
            return controlRectangle(metrics, name);
        };
        // The editor is created only after the area has its locks, metrics and fonts.
        editor = std::make_unique<FreeformEditor>(state, *area, locks, hooks, &window);
        // The label follows the search box's font, as in the window.
        FontTargets targets;
        targets.freeformLabel = editor->panel().label();
        applyFontSizes(computeFontSizes(metrics, UserFontSizes()), 100, targets);
        // Shown so that the widgets are visible for the grabs and mouse events that callers send.
        window.show();
    }

    // Page 1 as FREEFORM with the given relative rectangles.
    void freeformPage(const QList<QRect> &rects, bool descriptions)
    {
        // Fields are 1-based while rects is 0-based, so field m gets rects.at(m - 1); the first
        // value in each record is the description flag, 1 or 0.
        TPageDesignRecord &record = area->designer().record(1);
        for (int m = 1; m <= rects.size(); ++m) {
            record.field(m) = {std::uint8_t(descriptions ? 1 : 0), 1, rects.at(m - 1)};
            area->elements().getTextField(1, m)->setPlainText(QStringLiteral("Alan %1").arg(m));
            area->elements().getDescriptionLine(1, m)->setText(QStringLiteral("Başlık %1").arg(m));
        }
        area->elements().getTitleLine(1)->setText(QStringLiteral("Serbest şekillendirme"));
        // The design is applied last, so FREEFORM lays out the fields and texts just set.
        area->designer().makePageDesign(1, FREEFORM);
    }
};

} // namespace fh::bench
