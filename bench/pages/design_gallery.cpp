// Renders every page design to a PNG, for looking at the layouts:
//   QT_QPA_PLATFORM=offscreen ./pages_design_gallery <output folder> [width height]
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTextField.h"
#include "storage/AppState.h"

#include <QApplication>
#include <QDir>
#include <QStackedWidget>

#include <cstdio>

using namespace fh;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: pages_design_gallery <output folder> [width height]\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create the output folder\n");
        return 1;
    }
    // Width and height are read only when both are given; otherwise 1024 x 740 is used.
    const int width = args.size() > 3 ? args.at(2).toInt() : 1024;
    const int height = args.size() > 3 ? args.at(3).toInt() : 740;

    AppState state;
    PageArea area(state);
    // The area is narrower than the window by 180 + 30 pixels; 180 is also the value passed as the
    // last argument of computeLayoutMetrics.
    area.resize(width - 180 - 30, height);
    area.applyLayoutMetrics(computeLayoutMetrics(height + 38, width, height, 1080, 50, 180));
    area.setFontSizes(computeFontSizes(
        computeLayoutMetrics(height + 38, width, height, 1080, 50, 180), UserFontSizes()));
    area.show();

    // A freeform page with fields of several sizes, one without description.
    TPageDesignRecord &record = area.designer().record(1);
    // The first value of each record is the description flag, so field 2 is the one shown without
    // a description.
    record.field(1) = {1, 1, QRect(100, 1500, 4000, 3000)};
    record.field(2) = {0, 1, QRect(4500, 1000, 5300, 3500)};
    record.field(3) = {1, 1, QRect(100, 5600, 9700, 4200)};

    // FREEFORM places only fields that exist already.
    for (int m = 1; m <= 3; ++m)
        area.elements().getTextField(1, m);

    int failures = 0;
    // Each design value from FREEFORM to NINE_FIELDS_THREE_COLUMNS is applied in turn to the same
    // page 1.
    for (int design = FREEFORM; design <= NINE_FIELDS_THREE_COLUMNS; ++design) {
        area.designer().makePageDesign(1, design);
        area.elements().getTitleLine(1)->setText(designName(design));
        // FREEFORM has the three fields set above; every other design gets its own field count.
        const int fields = design == FREEFORM ? 3 : fieldCountOfDesign(design);
        for (int m = 1; m <= fields; ++m) {
            area.elements().getTextField(1, m)->setPlainText(QStringLiteral("Field %1").arg(m));
            area.elements().getDescriptionLine(1, m)->setText(
                QStringLiteral("Description %1").arg(m));
        }
        QApplication::processEvents();
        // The design number is padded to two digits ahead of its name, e.g. design 3 gives "03-"
        // followed by the name and ".png".
        const QString file = out.filePath(QStringLiteral("%1-%2.png")
                                              .arg(design, 2, 10, QLatin1Char('0'))
                                              .arg(designName(design)));
        if (!area.grab().save(file))
            ++failures;
    }
    // Exit code 1 if any picture failed to save.
    return failures == 0 ? 0 : 1;
}
