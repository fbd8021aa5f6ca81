/*
 * Checks that PageControlStyle paints a scroll bar, a line edit and a boxed text edit like the
 * application style does, allowing a difference of 2 per colour channel. It also checks that the
 * key for a cached control picture changes with everything the look depends on. Each data row
 * builds one control twice and styles one copy. The styled copy is painted in a different look
 * first, so a stale cached picture would show, and then both copies are grabbed and compared pixel
 * by pixel.
 */
#include "pages/PageControlStyle.h"

#include <QLineEdit>
#include <QLinearGradient>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace fh;

namespace {

// Kinds of control the drawing test builds; it is also a QTest column type, hence
// Q_DECLARE_METATYPE below.
enum class Control { ScrollBar, LineEdit, BoxedTextField };

// One state to paint a control in: value only reaches scroll bars, while base becomes the
// palette's Base colour for every kind.
struct Look
{
    int value = 0;
    QColor base = Qt::white;
};

// Returns a fresh, unstyled control of the given kind; it is called twice per row, so the plain
// and styled copies start out identical. The trailing nullptr is reached only for a value outside
// the enumeration.
std::unique_ptr<QWidget> makeControl(Control control)
{
    switch (control) {
    case Control::ScrollBar: {
        // Taller than the rows the style copies at once.
        auto bar = std::make_unique<QScrollBar>(Qt::Vertical);
        bar->setRange(0, 500);
        bar->setPageStep(100);
        // With range 0 to 500 and page step 100, the handle covers roughly a sixth of the 300-high
        // groove, so values 0, 250 and 500 put it at clearly different places.
        bar->resize(17, 300);
        return bar;
    }
    case Control::LineEdit: {
        // The compared picture includes centred non-ASCII text.
        auto line = std::make_unique<QLineEdit>(QStringLiteral("Açıklama 1"));
        line->setAlignment(Qt::AlignCenter);
        line->resize(300, 34);
        return line;
    }
    case Control::BoxedTextField: {
        auto field = std::make_unique<QTextEdit>();
        field->setFrameShape(QFrame::Box);
        field->setPlainText(QStringLiteral("Toplantı yarın sabah"));
        field->resize(320, 220);
        return field;
    }
    }
    return nullptr;
}

void setLook(QWidget *control, const Look &look)
{
    if (auto *bar = qobject_cast<QScrollBar *>(control))
        bar->setValue(look.value);
    QPalette palette = control->palette();
    // Base is set on every control, so a base change has to reach the cached picture of line and
    // text edits.
    palette.setColor(QPalette::Base, look.base);
    control->setPalette(palette);
}

// Largest difference of one colour channel over two pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    // 256 exceeds any channel difference, so pictures of different sizes always fail the checks
    // against 2.
    if (a.size() != b.size())
        return 256;
    // Both pictures are converted, so each scan line can be read as QRgb values whatever format
    // grab() produced.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            // Alpha is compared too, so a picture drawn with different transparency also counts as
            // different.
            largest = std::max({largest, std::abs(qRed(p[column]) - qRed(q[column])),
                                std::abs(qGreen(p[column]) - qGreen(q[column])),
                                std::abs(qBlue(p[column]) - qBlue(q[column])),
                                std::abs(qAlpha(p[column]) - qAlpha(q[column]))});
        }
    }
    return largest;
}

} // namespace

Q_DECLARE_METATYPE(Control)

class TestPageControlStyle : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so no row can pass by reusing a picture
    // cached by the row before.
    void init() { QPixmapCache::clear(); }
    void looksAsTheApplicationStyleDraws_data();
    void looksAsTheApplicationStyleDraws();
    void keyFollowsWhatTheLookDependsOn();
};

void TestPageControlStyle::looksAsTheApplicationStyleDraws_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("base");
    QTest::newRow("scroll bar at the top") << Control::ScrollBar << 0 << QColor(Qt::white);
    QTest::newRow("scroll bar in the middle") << Control::ScrollBar << 250 << QColor(Qt::white);
    QTest::newRow("scroll bar at the end") << Control::ScrollBar << 500 << QColor(Qt::white);
    QTest::newRow("line edit") << Control::LineEdit << 0 << QColor(Qt::white);
    QTest::newRow("coloured line edit") << Control::LineEdit << 0 << QColor(255, 250, 205);
    QTest::newRow("boxed text field") << Control::BoxedTextField << 0 << QColor(Qt::white);
    QTest::newRow("coloured boxed text field")
        << Control::BoxedTextField << 0 << QColor(255, 250, 205);
}

void TestPageControlStyle::looksAsTheApplicationStyleDraws()
{
    QFETCH(Control, control);
    QFETCH(int, value);
    QFETCH(QColor, base);
    // Declared before the widgets, so it is destroyed after them while they still point to it
    // through setStyle.
    PageControlStyle style;
    const std::unique_ptr<QWidget> plain = makeControl(control);
    const std::unique_ptr<QWidget> styled = makeControl(control);
    styled->setStyle(&style);
    // setStyle does not reach child widgets, and a text edit's scroll bar is its own widget, so it
    // is styled separately.
    if (auto *field = qobject_cast<QTextEdit *>(styled.get()))
        field->verticalScrollBar()->setStyle(&style);

    // Another look first, differing in one thing: what the cache keeps of it
    // must not come back.
    Look other{value, base};
    // Worked example: value 250 and value 500 get 0 as the other look, value 0 gets 400; a white
    // base gets cyan and the pale yellow base gets white.
    if (control == Control::ScrollBar)
        other.value = value == 0 ? 400 : 0;
    else
        other.base = base == Qt::white ? Qt::cyan : Qt::white;
    setLook(styled.get(), other);
    // Painted in the other look first, which leaves in the cache a picture that must not be
    // reused.
    const QImage before = styled->grab().toImage();
    setLook(styled.get(), Look{value, base});
    setLook(plain.get(), Look{value, base});
    const QImage expected = plain->grab().toImage();
    const QImage drawn = styled->grab().toImage();
    // Edges drawn with smoothing may round once more when copied.
    QVERIFY2(largestDifference(drawn, expected) <= 2,
             qPrintable(QStringLiteral("differs by %1").arg(largestDifference(drawn, expected))));
    // Proves the other look really shows in the picture; otherwise the check for a stale picture
    // would prove nothing.
    QVERIFY(largestDifference(before, expected) > 2);
    // Drawn again from the cache.
    QVERIFY(largestDifference(styled->grab().toImage(), expected) <= 2);
}

void TestPageControlStyle::keyFollowsWhatTheLookDependsOn()
{
    // Option for a 17 by 300 scroll bar at (5, 7); each block below changes one thing against it.
    QStyleOptionSlider option;
    option.rect = QRect(5, 7, 17, 300);
    option.maximum = 500;
    option.pageStep = 100;
    option.palette = QPalette(Qt::white);
    // The third argument changes the key between 1.0 and 2.0, and so does an optional fourth
    // integer.
    const QString key = controlPictureKey("scroll bar", option, 1.0);
    QVERIFY(!key.isEmpty());

    QStyleOptionSlider moved = option;
    moved.rect.moveTo(40, 80);
    // Only the position of the rectangle stays out of the key: the same picture serves the control
    // anywhere, but a height of 299 gives a new key.
    QCOMPARE(controlPictureKey("scroll bar", moved, 1.0), key);

    QStyleOptionSlider changed = option;
    changed.sliderPosition = 10;
    QVERIFY(controlPictureKey("scroll bar", changed, 1.0) != key);
    changed = option;
    changed.rect.setHeight(299);
    QVERIFY(controlPictureKey("scroll bar", changed, 1.0) != key);
    changed = option;
    changed.state |= QStyle::State_MouseOver;
    QVERIFY(controlPictureKey("scroll bar", changed, 1.0) != key);
    changed = option;
    // Colours of palette groups other than the active one are part of the key too.
    changed.palette.setColor(QPalette::Disabled, QPalette::Button, Qt::red);
    QVERIFY(controlPictureKey("scroll bar", changed, 1.0) != key);
    QVERIFY(controlPictureKey("scroll bar", option, 2.0) != key);
    QVERIFY(controlPictureKey("scroll bar", option, 1.0, 1) != key);
    QVERIFY(controlPictureKey("line edit panel", option, 1.0) != key);

    // A gradient cannot be told apart by its colour.
    changed = option;
    changed.palette.setBrush(QPalette::Button, QLinearGradient(0, 0, 0, 10));
    // An empty key comes back when a brush cannot be reduced to a single colour.
    QVERIFY(controlPictureKey("scroll bar", changed, 1.0).isEmpty());
}

QTEST_MAIN(TestPageControlStyle)
#include "tst_pagecontrolstyle.moc"
