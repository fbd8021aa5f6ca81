/*
 * Builds the search box and the start, progress and quit controls as children of the main window,
 * and sizes their font. SearchBox keeps a look and a highlight flag and rebuilds its palette from
 * both on each change. Unless freeform mode is on, its key handler turns Enter into startRequested
 * and an unmodified Down into leaveDownRequested. Its focus handlers arm a one-time select-all and
 * drop the highlight. SearchControls places the widgets from the layout metrics by object name,
 * then shrinks the font until the box's placeholder fits.
 */
#include "ui/search/SearchControls.h"
#include "storage/SpecialModes.h"

#include "pages/ZoomHelper.h"
#include "ui/layout/WindowLayout.h"
#include "ui/search/SearchTexts.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>

namespace fh {

namespace {

const QColor kHitColour(0x00, 0x80, 0x00);
const QColor kWrappedColour(0xFF, 0x00, 0x00);
// 0xF0CAA6 in the byte order blue, green, red.
const QColor kHighlightColour(0xA6, 0xCA, 0xF0);

// Wraps a 25 by 25 flat tool button in a named panel and hands the button back through the
// reference, so the caller's member is set inside its initialiser list. NoFocus keeps a click on
// it from taking the focus away from the box or a page element.
QWidget *buttonPanel(QWidget *window, const QString &panelName, QToolButton *&button,
                     const QString &buttonName, const QString &hint)
{
    auto *panel = new QWidget(window);
    panel->setObjectName(panelName);
    button = new QToolButton(panel);
    button->setObjectName(buttonName);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(0, 0, 25, 25);
    return panel;
}

} // namespace

// m_modes is read on every key press, so the SpecialModes object must outlive the box.
SearchBox::SearchBox(const SpecialModes &modes, QWidget *parent) : QLineEdit(parent), m_modes(modes)
{
    setObjectName(QStringLiteral("edtSearchBox"));
    setPlaceholderText(searchtexts::searchBoxHint());
    setToolTip(searchtexts::searchBoxHint());
    applyColours();
}

void SearchBox::setLook(Look look)
{
    m_look = look;
    applyColours();
}

void SearchBox::setHighlighted(bool on)
{
    m_highlighted = on;
    applyColours();
}

void SearchBox::applyColours()
{
    QPalette colours = palette();
    // The look picks the text colour and the highlight flag picks the background; both are set on
    // each call, so neither setter undoes the other.
    const QColor text = m_look == Look::Hit             ? kHitColour
                        : m_look == Look::WrappedAround ? kWrappedColour
                                                        : QColor(Qt::black);
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::Base, m_highlighted ? kHighlightColour : QColor(Qt::white));
    setPalette(colours);
}

void SearchBox::keyPressEvent(QKeyEvent *event)
{
    if (!m_modes.freeform()) {
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter never types into the box, nor beeps.
            event->accept();
            // Enter in an empty box is swallowed but starts nothing.
            if (!text().isEmpty())
                emit startRequested();
            return;
        }
        if (key == Qt::Key_Down && event->modifiers() == Qt::NoModifier) {
            event->accept();
            emit leaveDownRequested();
            return;
        }
    }
    // In freeform mode, and for every other key, the line edit's own handling applies.
    QLineEdit::keyPressEvent(event);
}

void SearchBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Armed after the base handler, so the mouse release that follows a focusing click selects the
    // whole text instead of placing a caret; a keyboard focus arms it as well.
    m_selectAllOnClick = true;
}

void SearchBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Leaving the box always clears the search-key highlight.
    setHighlighted(false);
}

void SearchBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectAllOnClick) {
        // The flag is cleared before selecting, so only the first release after focus selects all;
        // later clicks place the caret as usual.
        m_selectAllOnClick = false;
        selectAll();
    }
}

SearchControls::SearchControls(const SpecialModes &modes, QWidget *window)
    : box(new SearchBox(modes, window)),
      startPanel(buttonPanel(window, QStringLiteral("JvPanelStartSearch"), startButton,
                             QStringLiteral("JvImageStartSearch"), searchtexts::startHint())),
      progress(new QProgressBar(window)),
      quitPanel(buttonPanel(window, QStringLiteral("JvPanelQuitSearch"), quitButton,
                            QStringLiteral("JvImageQuitSearch"), searchtexts::stopHint()))
{
    startButton->setText(QStringLiteral("▶"));
    // The start button stays disabled until the box has text.
    startButton->setEnabled(false);
    quitButton->setText(QStringLiteral("■"));
    progress->setObjectName(QStringLiteral("ggpProgressBar"));
    progress->setToolTip(searchtexts::stopHint());
    progress->setRange(0, 100);
    progress->setTextVisible(true);
    progress->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The progress bar and quit panel stay hidden until a search runs; then they take the box's
    // place.
    progress->hide();
    quitPanel->hide();
}

void SearchControls::applyLayout(const LayoutMetrics &metrics, const QString &fontName,
                                 int fontSize)
{
    box->setGeometry(controlRectangle(metrics, box->objectName()));
    startPanel->setGeometry(controlRectangle(metrics, startPanel->objectName()));
    // The progress bar and quit panel are placed here only while shown; a starting search places
    // them itself.
    if (progress->isVisible())
        progress->setGeometry(box->geometry());
    if (quitPanel->isVisible())
        quitPanel->setGeometry(controlRectangle(metrics, quitPanel->objectName()));
    applyFont(fontName, fontSize);
}

void SearchControls::applyFont(const QString &fontName, int fontSize)
{
    // A size of 0 keeps the size remembered from the last layout, so applyFont(name) after a font
    // change keeps the layout's size.
    if (fontSize > 0)
        m_layoutFontSize = fontSize;
    QFont font = box->font();
    font.setFamily(fontName);
    if (m_layoutFontSize > 0)
        font.setPointSize(m_layoutFontSize);
    // A wide font (Verdana) would cut the hint: smaller, down to what can
    // still be read.
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    // The room is the content width less both frames and a 2-pixel margin on each side: contents
    // 200 wide with a frame of 2 leave 200 - 4 - 4 = 192.
    const int room = box->contentsRect().width() - 2 * frame - 2 * 2;
    // Each pass takes off one point until the hint fits or kSmallestReadableFont is reached: at 12
    // pt, a hint 230 wide against 192 of room tries 11, then 10, and so on.
    while (font.pointSize() > kSmallestReadableFont &&
           QFontMetrics(font).horizontalAdvance(box->placeholderText()) > room)
        font.setPointSize(font.pointSize() - 1);
    box->setFont(font);
    // The progress bar gets the same font because it stands in the box's place during a search.
    progress->setFont(font);
}

} // namespace fh
