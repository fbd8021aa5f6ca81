/*
 * Runs freeform mode on the notebook page that is shown, where the user rearranges a page's text
 * fields by dragging frames. DisplayFreeformPanel locks the category, freezes the window size and
 * keeps the colours and texts the tools may change. It then disables the fields and lays a shape
 * over each visible one. Okay renumbers the fields by position, writes the arrangement into the
 * page's design record and rebuilds the page as FREEFORM. Cancel restores what was kept and
 * rebuilds the page's own design. Both end in HideFreeformPanel, which undoes the entry steps.
 * m_page is the 1-based page while active and 0 otherwise.
 */
#include "freeform/FreeformEditor.h"
#include "pages/WindowShell.h"

#include "freeform/FreeformPanel.h"
#include "freeform/FreeformShape.h"
#include "freeform/FreeformTexts.h"
#include "freeform/FreeformToolButton.h"
#include "geometry/LayoutEngine.h"
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryLockService.h"
#include "rtf/RtfWriter.h"
#include "storage/AppState.h"
#include "storage/Host.h"
#include "storage/ProductInfo.h"

#include <QPushButton>
#include <QStackedWidget>

namespace fh {

using namespace freeform;

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0, 0, 0);

// The disabled page elements let presses through to the shapes beneath them.
void setPassThrough(QWidget *element, bool on)
{
    // Null elements are skipped, so callers can pass a missing description line.
    if (element)
        element->setAttribute(Qt::WA_TransparentForMouseEvents, on);
}

} // namespace

FreeformEditor::FreeformEditor(AppState &state, PageArea &area, CategoryLockService &locks,
                               WindowShell &shell, QWidget *panelParent, QObject *parent)
    : QObject(parent), m_state(state), m_area(area), m_locks(locks), m_shell(shell),
      m_panel(new FreeformPanel(panelParent))
{
    // A cancel requested through the modes ends the session exactly as the Cancel button does.
    connect(&state.modes(), &SpecialModes::cancelFreeformRequested, this,
            &FreeformEditor::ButtonFreeformCancelClick);
    connect(m_panel->okayButton(), &QPushButton::clicked, this,
            &FreeformEditor::ButtonFreeformOkayClick);
    connect(m_panel->cancelButton(), &QPushButton::clicked, this,
            &FreeformEditor::ButtonFreeformCancelClick);
    connect(m_panel, &FreeformPanel::toolClicked, this, [this](FreeformTool tool) {
        switch (tool) {
        case FreeformTool::Insert:
            imgFreeformInsertFieldClick();
            break;
        case FreeformTool::Delete:
            imgFreeformDeleteFieldClick();
            break;
        case FreeformTool::Split:
            imgFreeformSplitFieldClick();
            break;
        case FreeformTool::Description:
            imgFreeformToggleDescriptionClick();
            break;
        }
    });
}

// The shapes belong to the notebook page and the state to the window: both
// may already be gone here.
FreeformEditor::~FreeformEditor() = default;

bool FreeformEditor::isActive() const
{
    // Page numbers start at 1, so 0 means no session.
    return m_page > 0;
}

FreeformShape *FreeformEditor::shape(int number) const
{
    // Numbers are 1-based, and anything outside 1..kMaxFields gives null. The QPointer also gives
    // null once the shape has been deleted with its page.
    return number >= 1 && number <= kMaxFields ? m_shapes[std::size_t(number - 1)].data() : nullptr;
}

int FreeformEditor::countVisibleShapes() const
{
    int count = 0;
    for (const QPointer<FreeformShape> &s : m_shapes)
        count += s && !s->isHidden() ? 1 : 0;
    return count;
}

void FreeformEditor::mnuFreeformModeStartClick()
{
    // The start command does nothing while freeform mode is already on.
    if (!m_state.modes().freeform())
        DisplayFreeformPanel();
}

void FreeformEditor::DisplayFreeformPanel()
{
    if (isActive() || m_state.modes().freeform())
        return;
    // Maximize mode is left before the lock is taken, because the two modes cannot both run with
    // the frame disabled.
    if (m_state.modes().maximize())
        m_state.modes().leaveMaximizeAndFreeform();
    // The lock may load the category again (another instance saved it): the
    // page is the one shown after it.
    if (!m_locks.lockActualCategory())
        return;
    // The notebook index is 0-based and page numbers are 1-based. If the page widget is missing,
    // the mode flag is not yet set and the session never starts.
    const int page = m_area.notebook()->currentIndex() + 1;
    QWidget *notebookPage = m_area.elements().notebookPage(page);
    if (!notebookPage)
        return;
    m_state.modes().setFreeform(true);
    m_page = page;
    m_notebookPage = notebookPage;
    m_shell.freezeWindowSize();
    m_state.search().stop();

    m_panel->placeControls(m_shell);
    m_panel->okayButton()->setText(QString::fromUtf8(freeformtexts::kOkay));
    m_panel->cancelButton()->setText(QString::fromUtf8(freeformtexts::kCancel));
    m_panel->show();
    m_panel->raise();

    // The kept state must be read before any tool runs, and before the fields are disabled below.
    keepPage();
    createShapes(notebookPage);
    PageElements &elements = m_area.elements();
    m_selected = nullptr;
    int visible = 0;
    // The fields are numbered contiguously, so the loop stops at the first missing number. Hidden
    // fields are skipped: their shapes stay unshown, since a child created on a shown page is
    // hidden until show().
    for (int m = 1; m <= kMaxFields; ++m) {
        PageTextField *field = elements.findTextField(page, m);
        if (!field)
            break;
        if (field->isHidden())
            continue;
        field->setEnabled(false);
        if (PageLineEdit *line = elements.getDescriptionLine(page, m))
            line->setEnabled(false);
        ++visible;
        fitShape(m);
    }
    if (PageLineEdit *title = elements.getTitleLine(page))
        title->setEnabled(false);
    // The minimum shape size follows the designer's grid at entry.
    m_minimum = minimumShapeSize(m_area.designer().grid());
    setButtonsAfterEntry(visible);
    setPageControlsEnabled(false);
    setPageElementsEnabled(false);
    focusPanel();
}

void FreeformEditor::ButtonFreeformOkayClick()
{
    if (!isActive())
        return;
    // The maximize warning is shown, but saving still goes on.
    if (m_state.modes().maximize() && m_state.host)
        m_state.host->showError(
            faultReportWithHead(QString::fromLatin1(freeformtexts::kMaximizedHead)));
    // If renumbering fails, reportFatal has already cancelled the session, so nothing else is done
    // here.
    if (!renumberFields())
        return;
    storeArrangement();
    const int page = m_page;
    // The arrangement is the user's now, under this program's own design.
    m_area.designer().forgetUnknownDesign(page);
    m_area.designer().makePageDesign(page, FREEFORM);
    m_kept.clear();
    HideFreeformPanel();
}

void FreeformEditor::ButtonFreeformCancelClick()
{
    if (!isActive())
        return;
    // m_page is copied because HideFreeformPanel zeroes it. That is also why restoreKept reads the
    // page from the notebook's current index.
    const int page = m_page;
    HideFreeformPanel();
    restoreKept();
    m_area.designer().makePageDesign(page, m_area.designer().designOfPage(page));
}

void FreeformEditor::HideFreeformPanel()
{
    m_state.modes().setFreeform(false);
    m_panel->hide();
    m_zone = NoZone;
    // The tab bar comes back here, while updatePageButtons below decides again whether the new-tab
    // and delete-tab buttons are enabled. Shapes are destroyed before the fields are enabled
    // again.
    setPageControlsEnabled(true);
    destroyShapes();
    m_area.tabs().updatePageButtons();
    setPageElementsEnabled(true);
    m_shell.unfreezeWindowSize();
    m_page = 0;
    m_notebookPage = nullptr;
    // The category lock is taken again only when the category did not change during the session.
    if (!m_state.categoryChanged)
        m_locks.lockActualCategory();
}

void FreeformEditor::createShapes(QWidget *notebookPage)
{
    // Every slot gets a shape, parented to the notebook page, so the page's deletion also removes
    // them.
    for (int m = 1; m <= kMaxFields; ++m) {
        auto *s = new FreeformShape(m, notebookPage);
        connect(s, &FreeformShape::pressed, this, &FreeformEditor::shpOnMouseDown);
        connect(s, &FreeformShape::moved, this, &FreeformEditor::shpOnMouseMove);
        connect(s, &FreeformShape::released, this, &FreeformEditor::shpOnMouseUp);
        m_shapes[std::size_t(m - 1)] = s;
    }
}

void FreeformEditor::destroyShapes()
{
    // Deselecting first resets the pen of the selected shape while it still exists and clears the
    // selected pointers before the shapes go.
    deselect();
    for (QPointer<FreeformShape> &s : m_shapes) {
        delete s.data();
        s = nullptr;
    }
}

void FreeformEditor::fitShape(int number)
{
    PageElements &elements = m_area.elements();
    PageTextField *field = elements.findTextField(m_page, number);
    FreeformShape *s = shape(number);
    if (!field || !s)
        return;
    PageLineEdit *line = elements.findDescriptionLine(m_page, number);
    const bool withLine = line && !line->isHidden();
    // The shape is sized around the field, and around its description line too when that line is
    // shown, using the grid.
    s->setGeometry(shapeAroundField(field->geometry(), withLine, m_area.designer().grid()));
    s->setPenColor(FreeformShape::unselectedPen());
    s->show();
    // The field and its line lie over their shape: only the frame shows.
    field->raise();
    if (withLine)
        line->raise();
}

void FreeformEditor::setPageElementsEnabled(bool enabled)
{
    PageElements &elements = m_area.elements();
    const int page = m_area.notebook()->currentIndex() + 1;
    for (int m = 1; m <= kMaxFields; ++m) {
        PageTextField *field = elements.findTextField(page, m);
        if (!field)
            break;
        PageLineEdit *line = elements.findDescriptionLine(page, m);
        // Disabling only makes the elements pass presses through, since entry has already disabled
        // them. Enabling restores both, and also the title line.
        setPassThrough(field, !enabled);
        setPassThrough(line, !enabled);
        if (enabled) {
            field->setEnabled(true);
            if (line)
                line->setEnabled(true);
        }
    }
    if (enabled) {
        if (PageLineEdit *title = elements.findTitleLine(page))
            title->setEnabled(true);
    }
}

void FreeformEditor::setPageControlsEnabled(bool enabled)
{
    m_area.tabBar()->setEnabled(enabled);
    if (!enabled) {
        // Here the page buttons are only switched off. Turning them back on is left to
        // updatePageButtons when the mode ends.
        m_area.newTabButton()->setEnabled(false);
        m_area.deleteTabButton()->setEnabled(false);
    }
    m_shell.setSplitterEnabled(enabled);
}

void FreeformEditor::setButtonsAfterEntry(int visibleShapes)
{
    // Insert needs a free slot, so it is off once all kMaxFields shapes are visible. The other
    // tools start disabled.
    m_panel->toolButton(FreeformTool::Insert)->setEnabled(visibleShapes < kMaxFields);
    for (FreeformTool tool : {FreeformTool::Split, FreeformTool::Delete, FreeformTool::Description})
        m_panel->toolButton(tool)->setEnabled(false);
}

void FreeformEditor::setButtonsAfterChange(int visibleShapes)
{
    setButtonsAfterEntry(visibleShapes);
}

void FreeformEditor::deselect()
{
    if (m_selected)
        m_selected->setPenColor(FreeformShape::unselectedPen());
    m_selected = nullptr;
    m_selectedField = nullptr;
    m_selectedLine = nullptr;
    m_zone = NoZone;
}

void FreeformEditor::focusPanel()
{
    m_panel->setFocus(Qt::OtherFocusReason);
}

PageTextField *FreeformEditor::getTextFieldByShapes(FreeformShape *s)
{
    if (!s)
        return nullptr;
    PageTextField *field = m_area.elements().findTextField(m_page, s->number());
    // A shape whose field cannot be found is reported, and the caller receives null.
    if (!field && m_state.host)
        m_state.host->showError(
            faultReportWithHead(QString::fromLatin1(freeformtexts::kMissingTextFieldHead)));
    return field;
}

// What the tools change beyond the layout, kept so that Cancel gives it back.
void FreeformEditor::keepPage()
{
    m_kept.clear();
    PageElements &elements = m_area.elements();
    for (int m = 1; m <= kMaxFields; ++m) {
        PageTextField *field = elements.findTextField(m_page, m);
        if (!field)
            break;
        Kept kept;
        // Each field's background is kept, and its description text and colours when it has a
        // line. Content is kept later, by keepContent, only for fields a tool touches.
        kept.field = m;
        kept.background = field->backgroundColor();
        if (PageLineEdit *line = elements.findDescriptionLine(m_page, m)) {
            kept.descriptionKept = true;
            kept.descriptionText = line->text();
            kept.descriptionFont = line->fontColor();
            kept.descriptionBackground = line->backgroundColor();
        }
        m_kept.push_back(kept);
    }
}

void FreeformEditor::keepContent(PageTextField *field)
{
    const int number = m_area.elements().getNumberOfFolioharbourElement(field);
    for (Kept &kept : m_kept) {
        // Only the first change to a field records its content, so Cancel returns the state from
        // before the session. Stored content is preferred, then RTF of a non-empty document;
        // otherwise the content stays empty and Cancel just clears the field.
        if (kept.field != number || kept.contentKept)
            continue;
        kept.contentKept = true;
        if (field->hasStoredContent())
            kept.content = field->storedContent();
        else if (!field->document()->isEmpty())
            kept.content = writeRtf(field->document());
    }
}

void FreeformEditor::restoreKept()
{
    PageElements &elements = m_area.elements();
    const int page = m_area.notebook()->currentIndex() + 1;
    for (const Kept &kept : m_kept) {
        PageTextField *field = elements.findTextField(page, kept.field);
        if (!field)
            continue;
        field->setBackgroundColor(kept.background);
        if (kept.contentKept) {
            field->clearContent();
            // An empty kept content leaves the field cleared rather than loading anything.
            if (!kept.content.isEmpty())
                field->deferContent(kept.content);
        }
        PageLineEdit *line = elements.findDescriptionLine(page, kept.field);
        if (line && kept.descriptionKept) {
            line->setText(kept.descriptionText);
            line->setFontColor(kept.descriptionFont);
            line->setBackgroundColor(kept.descriptionBackground);
        }
    }
    m_kept.clear();
}

bool FreeformEditor::renumberFields()
{
    PageElements &elements = m_area.elements();
    // One slot exists per possible field. Missing fields keep a default slot, so the plan sees the
    // full range.
    std::vector<FieldSlot> fieldSlots(kMaxFields);
    for (int m = 1; m <= kMaxFields; ++m) {
        if (PageTextField *field = elements.findTextField(m_page, m))
            fieldSlots[std::size_t(m - 1)] = {true, !field->isHidden(),
                                              positionKey(field->geometry())};
    }
    const Renumbering plan = renumberByPosition(std::move(fieldSlots));
    // Each swap exchanges the names of both the fields and their lines. The first failure abandons
    // the session through reportFatal.
    for (const auto &[a, b] : plan.swaps) {
        if (!swapFieldNames(a, b)) {
            reportFatal();
            return false;
        }
    }
    // Wrong coordinates are only reported, and the renumbering stands.
    if (plan.coordinatesWrong && m_state.host)
        m_state.host->showError(QString::fromLatin1(freeformtexts::kCoordinatesWrong));
    // Tab walks the description lines by their new numbers.
    QWidget *previous = elements.findTitleLine(m_page);
    for (int m = 1; PageLineEdit *line = elements.findDescriptionLine(m_page, m); ++m) {
        if (previous)
            QWidget::setTabOrder(previous, line);
        previous = line;
    }
    return true;
}

bool FreeformEditor::swapFieldNames(int a, int b)
{
    PageElements &elements = m_area.elements();
    PageTextField *fieldA = elements.findTextField(m_page, a);
    PageTextField *fieldB = elements.findTextField(m_page, b);
    PageLineEdit *lineA = elements.getDescriptionLine(m_page, a);
    PageLineEdit *lineB = elements.getDescriptionLine(m_page, b);
    // All four elements must exist, and the field names are swapped before the line names.
    return fieldA && fieldB && lineA && lineB && elements.swapElementNames(fieldA, fieldB) &&
           elements.swapElementNames(lineA, lineB);
}

void FreeformEditor::storeArrangement()
{
    PageElements &elements = m_area.elements();
    const PageGrid grid = m_area.designer().grid();
    const QSize notebook = m_area.notebook()->size();
    TPageDesignRecord &record = m_area.designer().record(m_page);
    for (int m = 1; m <= kMaxFields; ++m) {
        PageTextField *field = elements.findTextField(m_page, m);
        if (!field)
            break;
        // A hidden field is recorded as not visible, and its line is not fetched, so that line is
        // left as it is.
        const bool visible = !field->isHidden();
        PageLineEdit *line = visible ? elements.getDescriptionLine(m_page, m) : nullptr;
        const bool withLine = line && !line->isHidden();
        arrangeFieldRecord(record.field(m), visible, withLine, field->geometry(), notebook);
        if (!line)
            continue;
        if (withLine) {
            // A shown line is placed under its field using the grid. A visible field with a hidden
            // line has the line emptied and reset to black on white.
            line->setGeometry(descriptionBoundsFor(field->geometry(), grid));
        } else {
            line->clear();
            line->setFontColor(kBlack);
            line->setBackgroundColor(kWhite);
        }
    }
}

void FreeformEditor::reportFatal()
{
    // Without a host nothing is reported and the session is not cancelled.
    if (!m_state.host)
        return;
    m_state.host->showError(QString::fromLatin1(freeformtexts::kElementMissing));
    // The emergency exit is requested before the session is cancelled, and the cancel then
    // rebuilds the page's previous design.
    m_state.host->emergencyExit(true);
    ButtonFreeformCancelClick();
}

} // namespace fh
