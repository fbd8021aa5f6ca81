/*
 * Holds thin MainWindow accessors and forwarders: the load state, the font size, the page count,
 * the first field of the current page, and calls passed on to the maximize, freeform, page-design
 * and transfer objects. addTransferKeys adds three rows: copy page, paste when the clipboard holds
 * a category or a page, and Ctrl+Space maximize toggling for the focused page element.
 * focusedPageElement finds that element by walking up from the focus widget.
 */
#include "app/MainWindow.h"
#include "freeform/FreeformEditor.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "pages/SystemClipboard.h"
#include "persistence/CategoryLoadSave.h"
#include "ui/designchooser/PageDesignCommand.h"
#include "ui/keys/KeyboardMap.h"
#include "ui/maximize/MaximizeMode.h"
#include "ui/text/TextFieldController.h"
#include "ui/transfer/ClipboardTransfer.h"

namespace fh {

namespace {

// A title line, description line or text field of the notebook.
QWidget *focusedPageElement()
{
    QWidget *focus = QApplication::focusWidget();
    // The walk goes from the focus widget up through its parents, so focus on a child of a text
    // edit still finds the edit. The first match decides, and a match with page number 0 or less
    // gives null without searching further.
    for (QWidget *w = focus; w; w = w->parentWidget()) {
        if (qobject_cast<QTextEdit *>(w) || qobject_cast<PageLineEdit *>(w))
            return PageElements::getPageNumberOfElement(w) > 0 ? w : nullptr;
    }
    return nullptr;
}

} // namespace

bool MainWindow::loadingCategory() const
{
    // Filling a page that waited for its content finishes the load.
    return m_categories->isLoading() || m_pageArea->elements().isFillingPage();
}

bool MainWindow::applyingFonts() const
{
    return m_applyingFonts;
}

qreal MainWindow::textFieldFontSize() const
{
    return qreal(m_pageArea->elements().fontSizes().textField);
}

int MainWindow::pageCount() const
{
    return m_pageArea->tabs().pageCount();
}

QTextEdit *MainWindow::firstFieldOfCurrentPage() const
{
    const int page = m_pageArea->tabs().selectedPageNumber();
    // A selected page number of 0 or less gives null; otherwise the result is field 1 of that
    // page.
    return page > 0 ? m_pageArea->elements().findTextField(page, 1) : nullptr;
}

bool MainWindow::differsFromFullPage(QWidget *element) const
{
    return m_maximize->differsFromFullPage(element);
}

void MainWindow::maximizeField(QWidget *element)
{
    m_maximize->turnOn(element);
}

void MainWindow::minimizeField()
{
    m_maximize->turnOff();
}

void MainWindow::startFreeformDesign()
{
    m_freeform->mnuFreeformModeStartClick();
}

void MainWindow::showPageDesignChooser()
{
    m_pageDesign->mnuPageDesignClick();
}

void MainWindow::pasteCategory(const QString &clipboardText)
{
    m_transfer->pasteCategory(clipboardText);
}

void MainWindow::pastePage(const QString &clipboardText)
{
    m_transfer->pastePage(clipboardText);
}

void MainWindow::addTransferKeys()
{
    m_keys->addRow(
        {KeyTable::Normal, {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier}, {}, [this] {
             m_state.modes().leaveMaximizeAndFreeform();
             m_transfer->copyPage();
         }});
    // Ctrl+V is taken here only when the clipboard holds a category or a page. The paste then gets
    // null as its target.
    m_keys->addRow({KeyTable::Normal,
                    {Qt::Key_V, Qt::ControlModifier},
                    [] { return clipboardHoldsCategory() || clipboardHoldsPage(); },
                    [this] { m_textFields->paste().paste(nullptr); }});
    // Ctrl+Space belongs to the focused page element.
    m_keys->addRow({KeyTable::Normal,
                    {Qt::Key_Space, Qt::ControlModifier},
                    [] { return focusedPageElement() != nullptr; },
                    [this] { m_maximize->toggle(focusedPageElement()); }});
}

} // namespace fh
