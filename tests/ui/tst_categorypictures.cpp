/*
 * Tests the painted category button faces and a full render of the column. paintCategoryFace draws
 * a face for an index, a size and a look, and categoryFaceIndex maps a CategoryColor to an index.
 * CategoryPictures holds faces at the current button size and pixel ratio. The render test builds
 * a live CategoryColumn with a window that does nothing, applies the fonts for the size, grabs the
 * column as an image and checks one pixel of the current button.
 */
#include "common/FakeLocks.h"
#include "common/ScriptedHost.h"
#include "storage/AppState.h"
#include "ui/column/CategoryButton.h"
#include "ui/column/CategoryColumn.h"
#include "ui/column/CategoryColumnWindow.h"
#include "ui/column/CategoryPictures.h"
#include "ui/layout/FontSizes.h"
#include "ui/layout/WindowLayout.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace fh;

namespace {

// Per-channel comparison that allows up to 6 levels of difference. Painted gradients need not hit
// the centre colour exactly.
bool near(QColor a, QColor b, int tolerance = 6)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Sum of the three channels, ranging from 0 to 765. Used only to order pixels as lighter or
// darker.
int lightness(QColor c)
{
    return c.red() + c.green() + c.blue();
}

} // namespace

class TestCategoryPictures : public QObject
{
    Q_OBJECT

private slots:
    void facesCarryTheirColoursAtEverySize_data();
    void facesCarryTheirColoursAtEverySize();
    void colourToFace();
    void looksDiffer();
    void facesFollowTheButtonSize();
    void renderColumn_data();
    void renderColumn();
};

void TestCategoryPictures::facesCarryTheirColoursAtEverySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size 100 x 25") << QSize(100, 25);
    QTest::newRow("large window 164 x 31") << QSize(164, 31);
    QTest::newRow("small window 110 x 19") << QSize(110, 19);
    QTest::newRow("even height 140 x 30") << QSize(140, 30);
}

void TestCategoryPictures::facesCarryTheirColoursAtEverySize()
{
    QFETCH(QSize, size);
    for (int face = 0; face < kCategoryFaceCount; ++face) {
        const QImage image = paintCategoryFace(face, size, CategoryFaceLook::Normal);
        QCOMPARE(image.size(), size);
        const QColor border = categoryFaceBorder(face);
        for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1),
                                    QPoint(size.width() / 2, 0), QPoint(0, size.height() / 2)})
            QCOMPARE(image.pixelColor(corner), border);
        const QColor middle = image.pixelColor(size.width() / 2, size.height() / 2);
        QVERIFY2(near(middle, categoryFaceCentre(face)), qPrintable(middle.name()));
        // Lighter towards the top edge, so the face reads as a raised button.
        QVERIFY(lightness(image.pixelColor(size.width() / 2, 1)) > lightness(middle));
    }
}

void TestCategoryPictures::colourToFace()
{
    QCOMPARE(categoryFaceIndex(CATEGORYNORMAL), 0);
    for (int code = 0; code < kCategoryColorCount; ++code) {
        const auto color = static_cast<CategoryColor>(code);
        QCOMPARE(categoryFaceIndex(color), categoryColorImageIndex(color));
    }
    // A code outside the enum falls back to face 0, the same face as CATEGORYNORMAL.
    QCOMPARE(categoryFaceIndex(static_cast<CategoryColor>(99)), 0);
    QCOMPARE(categoryFaceBorder(2), QColor(195, 2, 0));
    QCOMPARE(categoryFaceCentre(9), QColor(124, 236, 235));
}

void TestCategoryPictures::looksDiffer()
{
    const QSize size(120, 28);
    const QPoint middle(60, 14);
    const auto face = [&](CategoryFaceLook look) { return paintCategoryFace(4, size, look); };
    const QColor normal = face(CategoryFaceLook::Normal).pixelColor(middle);
    // Against the normal face at the same middle pixel, Hover paints lighter and Pressed paints
    // darker.
    QVERIFY(lightness(face(CategoryFaceLook::Hover).pixelColor(middle)) > lightness(normal));
    QVERIFY(lightness(face(CategoryFaceLook::Pressed).pixelColor(middle)) < lightness(normal));
    // The current category's face has a frame of more than one pixel.
    const QImage current = face(CategoryFaceLook::Current);
    // On the current face, column 1 matches the border pixel in column 0. On the normal face the
    // same pixel differs, so the frame is at least two pixels wide.
    QCOMPARE(current.pixelColor(1, 14), current.pixelColor(0, 14));
    QVERIFY(face(CategoryFaceLook::Normal).pixelColor(1, 14) != current.pixelColor(1, 14));
}

void TestCategoryPictures::facesFollowTheButtonSize()
{
    CategoryPictures pictures;
    pictures.setButtonSize(QSize(100, 25));
    QCOMPARE(pictures.face(3, CategoryFaceLook::Normal).size(), QSize(100, 25));
    // Setting a new size makes the next face come out at that size.
    pictures.setButtonSize(QSize(160, 30));
    QCOMPARE(pictures.face(3, CategoryFaceLook::Normal).size(), QSize(160, 30));
    pictures.setButtonSize(QSize(200, 40), 2.0);
    const QPixmap sharp = pictures.face(3, CategoryFaceLook::Current);
    // A 200 x 40 face at ratio 2.0 is a 400 x 80 pixmap, tagged with ratio 2 so it draws at 200 x
    // 40 logical pixels.
    QCOMPARE(sharp.size(), QSize(400, 80));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
}

void TestCategoryPictures::renderColumn_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("large window") << 1000;
    QTest::newRow("medium window") << 700;
    QTest::newRow("small window") << 450;
}

void TestCategoryPictures::renderColumn()
{
    QFETCH(int, height);
    test::ScriptedHost host;
    AppState state;
    state.host = &host;
    state.currentCategory = 4;
    // The names include a long one and an empty one, and some contain non-ASCII letters.
    // Categories past 10 are named by their number, and their colours cycle as n modulo the colour
    // count.
    const char *names[] = {"Giriş",  "İş",       "Ev",    "Alışveriş listesi ve fikirler",
                           "",       "Projeler", "Okuma", "Tatil",
                           "Sağlık", "Arşiv"};
    for (int n = 1; n <= kCategoryCount; ++n) {
        state.column.columnCategories[n] = {n <= 10 ? QString::fromUtf8(names[n - 1])
                                                    : QString::number(n),
                                            static_cast<CategoryColor>(n % kCategoryColorCount)};
    }
    WindowLayoutInput input;
    // The width follows from the height: 4/3 of 1000, 700 and 450 gives 1333, 933 and 600.
    input.windowWidth = input.clientWidth = height * 4 / 3;
    input.windowHeight = input.clientHeight = height;
    input.screenHeight = 1080;
    input.columnWidth = 180;
    input.tabBarHeight = 40;
    const LayoutMetrics metrics = windowLayoutMetrics(input);

    // Only drawn: nothing asks the window.
    struct DrawingOnly : CategoryColumnWindow
    {
        bool selectCategory(int) override { return false; }
        void showCategoryNameOnPage(const QString &) override {}
    } window;
    test::FakeLocks locks;
    CategoryColumn column(state, locks, window);
    column.setLayoutMetrics(metrics);
    column.showColumn();
    // The button font as the window sets it for this size.
    FontTargets fonts;
    for (int n = 1; n <= kCategoryCount; ++n)
        fonts.categoryButtons << column.button(n);
    // The fonts are those computed for these metrics with default user sizes, applied to the
    // buttons just as the window applies them.
    applyFontSizes(computeFontSizes(metrics, UserFontSizes{}), metrics.textZoomPercent, fonts);
    const QImage image = column.grab().toImage();
    QCOMPARE(image.size(), CategoryColumn::columnRectangle(metrics).size());

    // The current button's face shows its colour and stands out to the left.
    const QRect current = column.button(4)->geometry();
    const QRect other = column.button(5)->geometry();
    QVERIFY(current.left() < other.left());
    // The left-edge pixel at mid-height of current button 4 must be the border of its face
    // (expected to be the CATEGORYYELLOW face) darkened by 120, that is, with its value divided by
    // 1.2.
    QCOMPARE(image.pixelColor(current.left(), current.center().y()).rgb(),
             categoryFaceBorder(categoryFaceIndex(CATEGORYYELLOW)).darker(120).rgb());

    QTemporaryDir dir;
    // Saving into a temporary directory checks that the grabbed image can be written as PNG. That
    // copy is removed with the directory.
    QVERIFY(image.save(dir.filePath(QStringLiteral("column-%1.png").arg(height))));
    // For a look at the faces: FH_COLUMN_RENDER_DIR keeps the pictures.
    const QString keep = qEnvironmentVariable("FH_COLUMN_RENDER_DIR");
    if (!keep.isEmpty())
        image.save(keep + QStringLiteral("/column-%1.png").arg(height));
}

QTEST_MAIN(TestCategoryPictures)
#include "tst_categorypictures.moc"
