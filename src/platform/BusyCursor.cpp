/*
 * Sets and restores Qt's application-wide override cursor, and does nothing without a GUI
 * application. A BusyCursor records at construction whether it pushed a cursor, so its destructor
 * pops only that one.
 */
#include "platform/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace fh {

namespace {

bool haveGui()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

void showBusyCursor()
{
    if (haveGui())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void showNormalCursor()
{
    if (haveGui() && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

BusyCursor::BusyCursor() : m_shown(haveGui())
{
    if (m_shown)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    if (m_shown && haveGui())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace fh
