// The window at the scale factor this process runs at (the test command runs
// it at 1, 1.5 and 2 on a 1600x1000 screen): the same proportions as at
// scale 1 for the same window size in points, pictures drawn at the screen's
// pixel ratio, the freeform explanation on screen, the welcome dialog inside
// the screen.
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "ProgramRun.h"
#include "app/StorageWelcomeStorage.h"
#include "app/WelcomeDialog.h"
#include "common/SandboxFolders.h"
#include "freeform/FreeformEditor.h"
#include "freeform/FreeformPanel.h"
#include "geometry/PageDesign.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "ui/designchooser/DesignChooserDialog.h"
#include "ui/maximize/MaximizeMode.h"

using namespace fh;

namespace {

// The screen's height in pixels: what the layout would see at scale 1.
int pixelHeight(const QScreen *screen)
{
    return qRound(screen->geometry().height() * screen->devicePixelRatio());
}

} // namespace

class TestWindowScale : public QObject
{
    Q_OBJECT

private slots:
    void proportionsAreThoseOfScaleOne()
    {
        QTemporaryDir root;
        test::ProgramRun run(test::programFolders(root));
        QVERIFY(run.start());
        run.window.resize(800, 480);
        QTRY_COMPARE(run.window.size(), QSize(800, 480));
        const QScreen *screen = run.window.screen();
        const LayoutMetrics metrics = run.window.currentLayoutMetrics();
        // The window takes the share of the screen it would take at scale 1.
        const int share = qRound(480.0 / pixelHeight(screen) * 100.0);
        QCOMPARE(metrics.textZoomPercent, 100 - qRound((100 - share) / 2.0));
        QCOMPARE(metrics.screenFontScale, qRound(pixelHeight(screen) / 1024.0 * 100.0) / 100.0);
    }

    void picturesAreDrawnAtThePixelRatio()
    {
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QSize size(80, 60);
        const QPixmap design =
            DesignChooserDialog::designPicture(FOUR_FIELDS_SQUARES, size).pixmap(size, ratio);
        QCOMPARE(design.devicePixelRatio(), ratio);
        QCOMPARE(design.size(), size * ratio);
    }

    void freeformExplanationIsShown()
    {
        QTemporaryDir root;
        test::ProgramRun run(test::programFolders(root));
        QVERIFY(run.start());
        run.window.show();
        run.window.resize(800, 480);
        QVERIFY(QTest::qWaitForWindowExposed(&run.window));
        PageArea &area = run.window.pageArea();
        PageTextField *field = area.elements().findTextField(area.tabs().selectedPageNumber(), 1);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F5);
        auto *panel = run.window.findChild<FreeformPanel *>();
        QVERIFY(panel && panel->isVisible());
        QLabel *shown = panel->label()->isVisible() ? panel->label() : panel->bandLabel();
        QVERIFY(shown->isVisible());
        const QRect inWindow(shown->mapTo(&run.window, QPoint(0, 0)), shown->size());
        QVERIFY(run.window.rect().contains(inWindow));
        QVERIFY(QFontMetrics(shown->font()).horizontalAdvance(shown->text()) < shown->width() * 3);
        QTest::keyClick(&run.window, Qt::Key_Escape);
    }

    void welcomeDialogFitsTheScreen()
    {
        QTemporaryDir root;
        StorageLocations locations;
        locations.setBaseFolders(test::programFolders(root));
        test::ScriptedHost host;
        StorageWelcomeStorage storage(locations, host);
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (screen->availableGeometry().height() < 480)
            QSKIP("the screen is smaller than the dialog can become");
        WelcomeDialog dialog(QStringLiteral("2.4"), storage, nullptr);
        QVERIFY(dialog.height() <= screen->availableGeometry().height());
        auto *arrow = dialog.findChild<QWidget *>(QStringLiteral("btnStartButton"));
        QVERIFY(arrow && dialog.rect().contains(arrow->geometry()));
    }
};

QTEST_MAIN(TestWindowScale)
#include "tst_windowscale.moc"
