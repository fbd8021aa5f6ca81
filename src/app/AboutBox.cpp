/*
 * Builds the fixed-size about dialog from absolutely placed children: a painted background,
 * centred text lines, a link line and an OK button. A left click on either the background or the
 * link passes the product web page to the caller's opener, and only when an opener was given. The
 * link turns blue through the event filter when the mouse enters it; because that filter ignores
 * leaving, the background's hover signal is what turns it black again. showAboutBox builds the
 * dialog on the stack, places it, and blocks in exec until it closes.
 */
#include "app/AboutBox.h"

#include "app/AppTexts.h"
#include "app/Artwork.h"
#include "app/WindowDragLabel.h"
#include "storage/ProductInfo.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace fh {

namespace {
// Every child geometry below is an absolute pixel position inside this 360 x 396 client area; the
// OK button, for example, ends at 349 + 38 = 387.
constexpr int kClientWidth = 360;
constexpr int kClientHeight = 396;
} // namespace

AboutBox::AboutBox(const QString &versionText, const QString &mainFontName, Opener openWebPage,
                   QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      m_openWebPage(std::move(openWebPage))
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(texts::aboutTitle());
    setFixedSize(kClientWidth, kClientHeight);
    QFont mainFont(mainFontName);
    mainFont.setPointSize(10);
    setFont(mainFont);

    // Created first, so the labels and button added later stack above it and still get their own
    // mouse events.
    auto *background = new WindowDragLabel(this);
    background->setObjectName(QStringLiteral("imgAboutBackground"));
    background->setGeometry(rect());
    background->setPixmap(artwork::aboutBackground(size()));
    connect(background, &WindowDragLabel::pressed, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton && m_openWebPage)
            m_openWebPage(productWebPage());
    });
    connect(background, &WindowDragLabel::hovered, this, [this] { setLinkHighlighted(false); });

    // Each line is 24 px high with 10 px margins on both sides and uses a copy of the dialog's 10
    // pt font, changing only its weight.
    auto addLine = [this](const QString &name, const QString &text, int top, bool bold) {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignHCenter);
        label->setGeometry(10, top, kClientWidth - 20, 24);
        QFont f = font();
        f.setBold(bold);
        label->setFont(f);
        return label;
    };
    addLine(QStringLiteral("lblProduct"), QString::fromLatin1(kApplicationTitle), 160, true);
    addLine(QStringLiteral("lblVersion"), texts::versionLabel(versionText), 190, false);
    addLine(QStringLiteral("lblInfo1"), texts::aboutInfoLine1(), 225, false);
    addLine(QStringLiteral("lblInfo2"), texts::aboutInfoLine2(), 250, false);

    m_link = addLine(QStringLiteral("lblLink"), productWebPage(), 290, false);
    m_link->setToolTip(texts::aboutLinkHint());
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setAttribute(Qt::WA_Hover);
    m_link->installEventFilter(this);
    // Starts the link black; otherwise it would keep the palette's default text colour until the
    // first hover.
    setLinkHighlighted(false);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    // Centred horizontally: (360 - 200) / 2 = 80.
    m_ok->setGeometry((kClientWidth - 200) / 2, 349, 200, 38);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Only the link is watched. Entering it highlights it; a left press opens the page and returns
// true, so the label does not handle the press itself. Every other event goes to the base filter.
bool AboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_link) {
        if (event->type() == QEvent::Enter)
            setLinkHighlighted(true);
        else if (event->type() == QEvent::MouseButtonPress &&
                 static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            if (m_openWebPage)
                m_openWebPage(productWebPage());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::setLinkHighlighted(bool on)
{
    // QLabel draws its text in the WindowText role, so changing that one colour is enough to
    // recolour the link.
    QPalette palette = m_link->palette();
    palette.setColor(QPalette::WindowText, on ? Qt::blue : Qt::black);
    m_link->setPalette(palette);
}

void AboutBox::showAboutBox(const QString &versionText, bool stayOnTop, const QString &mainFontName,
                            Opener openWebPage, QWidget *owner)
{
    AboutBox box(versionText, mainFontName, std::move(openWebPage), owner);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
    // Uses the owner's screen when there is one, otherwise the primary screen; with no screen at
    // all the dialog keeps its default position.
    QScreen *screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        // Centres on the whole screen geometry, which includes any panels.
        box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
    }
    box.exec();
}

} // namespace fh
