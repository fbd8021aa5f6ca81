/*
 * A modal chooser of page designs shows one checkable tool button per entry of buttonDesigns, on a
 * grid of six columns and four rows. Each button shows a picture that the layout engine computes
 * for its design. A click records the design in m_chosen and enables OK, and a double click
 * records it and accepts at once. Enter accepts and Escape rejects even while a button has focus,
 * because the event filter passes those keys to keyPressEvent. Any rejection puts m_chosen back to
 * the opening design, so showDesignChooser returns the current design when cancelled.
 */
#include "ui/designchooser/DesignChooserDialog.h"

#include "pages/PixelRatioIcon.h"

#include "geometry/LayoutEngine.h"
#include "geometry/PageDesign.h"
#include "pages/PaletteColor.h"
#include "ui/designchooser/DesignChooserTexts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

#include <cmath>

namespace fh {

namespace {

constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 77;
// Six column lefts and four row tops give the 24 button slots, one for each entry of
// buttonDesigns.
constexpr int kColumnLefts[] = {15, 107, 201, 294, 387, 477};
constexpr int kRowTops[] = {43, 132, 223, 311};
// The pictures are laid out on a page this many times their size, then scaled.
constexpr int kPictureScale = 10;

} // namespace

const QList<int> &DesignChooserDialog::buttonDesigns()
{
    // This order is the button order: index i sits in row i / 6 and column i % 6.
    static const QList<int> designs = {
        ONE_FIELD,
        TWO_FIELDS_VERTICAL,
        TWO_FIELDS_HORIZONTAL,
        THREE_FIELDS_VERTICAL,
        THREE_FIELDS_HORIZONTAL,
        THREE_FIELDS_BIG_LEFT,
        THREE_FIELDS_BIG_RIGHT,
        THREE_FIELDS_BIG_TOP,
        THREE_FIELDS_BIG_BOTTOM,
        FOUR_FIELDS_SQUARES,
        FOUR_FIELDS_BIG_RIGHT,
        FOUR_FIELDS_BIG_LEFT,
        FOUR_FIELDS_THREE_TOP,
        FOUR_FIELDS_ONE_BIG_TOP,
        FIVE_FIELDS_TWO_RIGHT_BOTTOM_BIG,
        FIVE_FIELDS_TWO_LEFT_TOP_BIG,
        FIVE_FIELDS_THREE_TOP,
        FIVE_FIELDS_TWO_TOP,
        FIVE_FIELDS_SQUARES_BIG_RIGHT,
        FIVE_FIELDS_TWO_BIG_LEFT,
        FIVE_FIELDS_BIG_LEFT,
        SIX_FIELDS_TWO_COLUMNS,
        SEVEN_FIELDS_WEEK,
        NINE_FIELDS_THREE_COLUMNS,
    };
    return designs;
}

QIcon DesignChooserDialog::designPicture(int design, const QSize &size)
{
    // The layout is computed on a page ten times the picture size and drawn scaled down by the
    // same factor: a 76 x 69 picture is laid out on 760 x 690.
    const int width = size.width() * kPictureScale;
    const int height = size.height() * kPictureScale;
    const PageGrid grid = computePageGrid(width, height);
    TPageDesignRecord record;
    // Every field asks for its description line, so the picture shows one wherever the design
    // allows it.
    for (TFieldRecord &field : record.fields)
        field.descriptionVisible = 1;
    const PageLayout layout = computePageLayout(design, grid, record, width, height);

    return iconAtEveryPixelRatio(size, [&](QPainter &painter) {
        // The background fill comes before the scale, so it uses picture coordinates.
        painter.fillRect(QRect(QPoint(0, 0), size), QColor(0x92, 0x8E, 0x7C));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(1.0 / kPictureScale, 1.0 / kPictureScale);
        // A pen ten units wide in the enlarged coordinates draws one-pixel outlines.
        painter.setPen(QPen(Qt::black, kPictureScale));
        painter.setBrush(QColor(0xF0, 0xF0, 0xF0));
        painter.drawRect(layout.title);
        for (const FieldPlacement &field : layout.fields) {
            if (!field.visible)
                continue;
            painter.setBrush(Qt::white);
            painter.drawRect(field.bounds);
            // Headline fields get no description box.
            if (field.descriptionVisible && !field.headline) {
                painter.setBrush(QColor(0xE0, 0xE0, 0xE0));
                painter.drawRect(field.descriptionBounds);
            }
        }
    });
}

DesignChooserDialog::DesignChooserDialog(int currentDesign, const QString &fontName,
                                         QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      m_current(currentDesign), m_chosen(currentDesign)
{
    setObjectName(QStringLiteral("TGetDesignPageForm"));
    setWindowTitle(designChooserTexts::caption());
    setFixedSize(577, 470);
    setAutoFillBackground(true);
    setPaletteColor(this, QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    if (!fontName.isEmpty())
        setFont(QFont(fontName, font().pointSize()));

    const QList<int> &designs = buttonDesigns();
    // The picture leaves four pixels on each side of the 84 x 77 button.
    const QSize pictureSize(kButtonWidth - 8, kButtonHeight - 8);
    for (int i = 0; i < designs.size(); ++i) {
        const int design = designs.at(i);
        auto *button = new QToolButton(this);
        // Names run from A1 to D6, a row letter followed by a column digit: i = 7 gives "B2".
        button->setObjectName(QStringLiteral("Button%1%2").arg(QChar(u'A' + i / 6)).arg(i % 6 + 1));
        button->setGeometry(kColumnLefts[i % 6], kRowTops[i / 6], kButtonWidth, kButtonHeight);
        button->setIcon(designPicture(design, pictureSize));
        button->setIconSize(pictureSize);
        button->setCheckable(true);
        // Auto-exclusive checkable buttons with one parent act as a radio group, so checking one
        // clears the last.
        button->setAutoExclusive(true);
        // If the current design has no button, none starts checked.
        button->setChecked(design == currentDesign);
        button->setToolTip(designName(design));
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, design] {
            m_chosen = design;
            m_ok->setEnabled(true);
        });
        m_buttons << button;
    }

    m_ok = new QPushButton(designChooserTexts::ok(), this);
    m_ok->setObjectName(QStringLiteral("ButtonOkay"));
    m_ok->setGeometry(158, 422, 200, 38);
    // OK stays disabled until a button is clicked. Enter still accepts through keyPressEvent, with
    // whatever m_chosen holds.
    m_ok->setEnabled(false);
    // Without auto-default neither push button claims Enter, so the key reaches keyPressEvent.
    m_ok->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_cancel = new QPushButton(designChooserTexts::cancel(), this);
    m_cancel->setObjectName(QStringLiteral("ButtonCancel"));
    m_cancel->setGeometry(364, 422, 200, 38);
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Cancel, Escape and closing the window all end in rejected, which restores the opening
    // design.
    connect(this, &QDialog::rejected, this, [this] { m_chosen = m_current; });
}

QAbstractButton *DesignChooserDialog::designButton(int design) const
{
    const int index = buttonDesigns().indexOf(design);
    // A design without a button gives null.
    return index >= 0 ? m_buttons.at(index) : nullptr;
}

void DesignChooserDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus starts on the current design's button, or on Cancel when that design has none.
    if (QAbstractButton *button = designButton(m_current))
        button->setFocus();
    else
        m_cancel->setFocus();
}

void DesignChooserDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void DesignChooserDialog::mousePressEvent(QMouseEvent *event)
{
    // When the platform starts a system move, the press is consumed; otherwise the default
    // handling runs.
    if (event->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove())
        return;
    QDialog::mousePressEvent(event);
}

bool DesignChooserDialog::eventFilter(QObject *watched, QEvent *event)
{
    // qobject_cast yields null for any object that is not a button, and null is not in the list,
    // so other objects skip the block.
    const int index = m_buttons.indexOf(qobject_cast<QAbstractButton *>(watched));
    if (index >= 0) {
        // Keys reach the form before its buttons.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                keyPressEvent(static_cast<QKeyEvent *>(event));
                return true;
            }
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_chosen = buttonDesigns().at(index);
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int DesignChooserDialog::showDesignChooser(int currentDesign, const QString &fontName,
                                           bool stayOnTop, QWidget *mainWindow)
{
    DesignChooserDialog dialog(currentDesign, fontName, mainWindow);
    if (stayOnTop)
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Centred on the monitor that holds the main window.
    const QScreen *screen = mainWindow && mainWindow->screen() ? mainWindow->screen()
                                                               : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        // Once the frame size is valid, a fixed outer size of 585 x 510 is used for centring
        // instead of the client size.
        const QSize frame = dialog.frameSize().isValid() ? QSize(585, 510) : dialog.size();
        // On a 1920 x 1080 screen at the origin with the 585 x 510 frame, the left is
        // nearbyint(667.5) = 668 under the default round-to-even mode, and the top is 285.
        dialog.move(area.left() + int(std::nearbyint(area.width() / 2.0 - frame.width() / 2.0)),
                    area.top() + int(std::nearbyint(area.height() / 2.0 - frame.height() / 2.0)));
    }
    dialog.exec();
    // The result of exec is not used, because chosenDesign already carries both outcomes.
    return dialog.chosenDesign();
}

} // namespace fh
