// Freeform mode timings. Run offscreen in a Release build:
//   QT_QPA_PLATFORM=offscreen ./freeform_bench
// The drag should stay under 4 ms a mouse move on a page of 64 fields.
#include "FreeformBenchPage.h"

#include "freeform/FreeformShape.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

using namespace fh;

namespace {

// 64 fields in eight rows of eight.
QList<QRect> sixtyFourFields()
{
    // An 8 x 8 grid: x = 100 + column * 1230 with width 1000 leaves 230 between fields, and y =
    // 1200 + row * 1080 with height 700 leaves 380; the last column spans 8710 to 9710.
    QList<QRect> rects;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column)
            rects << QRect(100 + column * 1230, 1200 + row * 1080, 1000, 700);
    }
    return rects;
}

void send(QWidget *target, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    // The event's button is always LeftButton; only the held buttons differ between press, move
    // and release.
    QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void BM_DragAcross64Fields(benchmark::State &st)
{
    bench::FreeformHost host(1280, 900);
    host.freeformPage(sixtyFourFields(), true);
    host.editor->DisplayFreeformPanel();
    FreeformShape *shape = host.editor->shape(28);
    QPoint at = shape->rect().center();
    // Pressed once before the loop, so every timed iteration is a single move of a drag already
    // under way.
    send(shape, QEvent::MouseButtonPress, at, Qt::LeftButton);
    int step = 0;
    for (auto _ : st) {
        // Back and forth within the room the neighbours leave.
        at += QPoint((step++ / 4) % 2 ? -2 : 2, 0);
        send(shape, QEvent::MouseMove, shape->mapFromGlobal(shape->mapToGlobal(at)),
             Qt::LeftButton);
    }
    // After timing, the drag is released and freeform mode is left with Cancel.
    send(shape, QEvent::MouseButtonRelease, at, Qt::NoButton);
    host.editor->ButtonFreeformCancelClick();
}
BENCHMARK(BM_DragAcross64Fields)->Unit(benchmark::kMicrosecond);

void BM_EnterAndOkWith64Fields(benchmark::State &st)
{
    bench::FreeformHost host(1280, 900);
    host.freeformPage(sixtyFourFields(), true);
    for (auto _ : st) {
        host.editor->DisplayFreeformPanel();
        // Each iteration enters freeform mode and confirms with OK, timing both.
        host.editor->ButtonFreeformOkayClick();
    }
}
BENCHMARK(BM_EnterAndOkWith64Fields)->Unit(benchmark::kMillisecond);

void BM_InsertOnACrowdedPage(benchmark::State &st)
{
    bench::FreeformHost host(1280, 900);
    QList<QRect> rects = sixtyFourFields();
    // 63 fields, one fewer than the grid.
    rects.removeLast();
    host.freeformPage(rects, true);
    for (auto _ : st) {
        host.editor->DisplayFreeformPanel();
        host.editor->imgFreeformInsertFieldClick();
        host.editor->ButtonFreeformCancelClick();
    }
}
BENCHMARK(BM_InsertOnACrowdedPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless the caller has already chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
