#include "pages/PageTabBar.h"

#include "pages/PaletteColor.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include <algorithm>

namespace fh {

PageTabBar::PageTabBar(QWidget *parent) : QTabBar(parent)
{
    setObjectName(QStringLiteral("AdvTabSet"));
    setShape(QTabBar::RoundedSouth);
    setMovable(true);
    setUsesScrollButtons(true);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setDrawBase(false);
    setAutoFillBackground(true);
    setPaletteColor(this, QPalette::Window, QColor(124, 142, 146));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(22);
    setFont(f);
}

QSize PageTabBar::tabSizeHint(int index) const
{
    // Room at both ends of a caption for the rename edit laid over it.
    const QSize base = QTabBar::tabSizeHint(index);
    const int h = height() > 0 ? std::min(kTabHeight, height()) : kTabHeight;
    return QSize(base.width() + 40, h);
}

void PageTabBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit leftPressed();
    QTabBar::mousePressEvent(event);
}

void PageTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    QTabBar::mouseReleaseEvent(event);
    emit released();
}

void PageTabBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    // QTabBar would handle the event as one more press as well: a click on
    // the selected tab, which ends the rename the double click starts.
    if (event->button() != Qt::LeftButton) {
        QTabBar::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    emit doubleClicked();
}

TabBarBulkChange::TabBarBulkChange(QTabBar *bar)
{
    if (!bar || !bar->isVisible() || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    m_bar = bar;
    // A hidden bar would hand its focus on to the next control: its parent
    // keeps it meanwhile, and the bar gets it back.
    m_hadFocus = bar->hasFocus() && bar->parentWidget();
    if (m_hadFocus)
        bar->parentWidget()->setFocus(Qt::OtherFocusReason);
    m_bar->hide();
}

TabBarBulkChange::~TabBarBulkChange()
{
    if (!m_bar)
        return;
    m_bar->show();
    if (m_hadFocus)
        m_bar->setFocus(Qt::OtherFocusReason);
}

} // namespace fh
