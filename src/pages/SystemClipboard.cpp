/*
 * Reads and writes text on the application clipboard, giving empty text or doing nothing when
 * there is none, and tests that text for a copied category or page.
 */
#include "pages/SystemClipboard.h"

#include "persistence/transfer/ClipboardFormat.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace fh {

QString clipboardText()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

void setClipboardText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

bool clipboardHoldsCategory()
{
    // An exception thrown while checking counts as false.
    try {
        return holdsCategory(clipboardText());
    } catch (...) {
        return false;
    }
}

bool clipboardHoldsPage()
{
    try {
        return holdsPage(clipboardText());
    } catch (...) {
        return false;
    }
}

} // namespace fh
