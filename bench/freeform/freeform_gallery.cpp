// Pictures of a page in freeform mode with six fields, at each window size
// class, for looking at the panel, the shapes and their hatching:
//   QT_QPA_PLATFORM=offscreen ./freeform_gallery <output folder>
#include "FreeformBenchPage.h"

#include "freeform/FreeformShape.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include <cstdio>

using namespace fh;

namespace {

void click(QWidget *target, QEvent::Type type)
{
    // Press, move or release at the widget's centre; only a release carries no held button.
    const QPoint at = target->rect().center();
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (app.arguments().size() < 2) {
        std::fprintf(stderr, "usage: freeform_gallery <output folder>\n");
        // Exit code 2 for wrong usage; 1 when the folder or any picture cannot be written.
        return 2;
    }
    const QDir out(app.arguments().at(1));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    // Six fields, one without its description line.
    const QList<QRect> rects{{100, 1400, 4700, 2600},  {5200, 1400, 4700, 2600},
                             {100, 4900, 3000, 2300},  {3500, 4900, 3000, 2300},
                             {6900, 4900, 3000, 2300}, {100, 7900, 9800, 1900}};
    // Four window sizes, from wide down to small; the name goes into each file name.
    const struct
    {
        const char *name;
        int width, height;
    } sizes[] = {
        {"wide", 1400, 900}, {"large", 1024, 800}, {"medium", 960, 640}, {"small", 720, 440}};
    int failures = 0;
    for (const auto &size : sizes) {
        bench::FreeformHost host(size.width, size.height);
        host.freeformPage(rects, true);
        // freeformPage shows every description, so field 6's is hidden afterwards and the design
        // applied again for the change to take effect.
        host.area->designer().record(1).field(6).descriptionVisible = 0;
        host.area->designer().makePageDesign(1, FREEFORM);
        host.editor->DisplayFreeformPanel();
        // One shape released (blue), one held down (red).
        click(host.editor->shape(2), QEvent::MouseButtonPress);
        click(host.editor->shape(2), QEvent::MouseButtonRelease);
        click(host.editor->shape(4), QEvent::MouseButtonPress);
        // Pending events are handled before the grab, so the held and released states are painted.
        QApplication::processEvents();
        const QString file = out.filePath(QStringLiteral("freeform-%1.png").arg(size.name));
        if (!host.window.grab().save(file))
            ++failures;
        // The held shape is released and freeform mode cancelled before the host goes out of
        // scope.
        click(host.editor->shape(4), QEvent::MouseButtonRelease);
        host.editor->ButtonFreeformCancelClick();
    }
    // 0 only when all four pictures were saved.
    return failures == 0 ? 0 : 1;
}
