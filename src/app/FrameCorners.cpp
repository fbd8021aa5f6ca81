/*
 * Places two extras on a frameless window: a logo label in the top band near the right edge, and a
 * bottom-left corner widget that only carries a drag hint. An event filter on the window keeps
 * both in place on resize and shows the corner's tooltip. A filter on the logo turns left and
 * right clicks into signals and keeps its other presses from reaching the window.
 */
#include "app/FrameCorners.h"

#include "app/AppTexts.h"
#include "app/Artwork.h"
#include "app/WindowFrame.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace fh {

namespace {

constexpr int kResizeBand = 10;

} // namespace

FrameCorners::FrameCorners(QWidget *window)
    : QObject(window), m_window(window), m_logo(new QLabel(window)), m_downLeft(new QWidget(window))
{
    m_logo->setObjectName(QStringLiteral("imgTopRight"));
    m_logo->setPixmap(artwork::logo(kLogoSize));
    m_logo->setToolTip(texts::logoHint());
    m_logo->setCursor(Qt::PointingHandCursor);
    m_logo->installEventFilter(this);
    m_downLeft->setObjectName(QStringLiteral("imgDownLeft"));
    m_downLeft->setToolTip(texts::dragCornerHint());
    // Presses belong to the frame; the window shows this hint itself.
    m_downLeft->setAttribute(Qt::WA_TransparentForMouseEvents);
    window->installEventFilter(this);
    place();
}

void FrameCorners::place()
{
    const int band = WindowFrame::kBandWidth;
    // Half the band height the logo leaves over goes above it, centring the logo vertically in the
    // band.
    const int inset = (band - kLogoSize) / 2;
    m_logo->setGeometry(m_window->width() - kResizeBand - kLogoSize, inset, kLogoSize, kLogoSize);
    m_logo->raise();
    m_downLeft->setGeometry(0, m_window->height() - band, band, band);
}

bool FrameCorners::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Resize)
            place();
        if (event->type() == QEvent::ToolTip) {
            auto *help = static_cast<QHelpEvent *>(event);
            // The corner widget ignores the mouse, so its tooltip event reaches the window and is
            // shown from here.
            if (m_downLeft->geometry().contains(help->pos())) {
                QToolTip::showText(help->globalPos(), m_downLeft->toolTip(), m_window);
                return true;
            }
        }
        return false;
    }
    if (watched == m_logo && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A release outside the logo, after dragging off it, is ignored and passed on.
        if (!m_logo->rect().contains(mouse->position().toPoint()))
            return false;
        if (mouse->button() == Qt::LeftButton)
            emit aboutRequested();
        else if (mouse->button() == Qt::RightButton)
            emit stayOnTopToggleRequested();
        return true;
    }
    // The logo is no drag handle: its presses stay here.
    if (watched == m_logo &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::ContextMenu))
        return true;
    return false;
}

} // namespace fh
