/*
 * Connects each page element to the text command objects through Qt event filters and signals.
 * attach() installs this object as a filter on a field, its viewport or a line. eventFilter() then
 * sends each event to the handler for that kind of widget, which records focus, opens the menu,
 * follows links, accepts file drops or takes Ctrl+Shift+V. Text changes go to change tracking, and
 * every content change of a field is checked against protected text. Two flags, m_markingLinks and
 * m_clearingProtection, keep the controller's own document changes from counting as user edits.
 */
#include "ui/text/TextFieldController.h"

#include "pages/PageTextField.h"
#include "storage/AppState.h"
#include "ui/links/LinksFieldText.h"
#include "ui/links/LinksHighlighter.h"
#include "ui/text/TextFieldFormat.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>

namespace fh {

namespace {

bool isPasteTextOnlyKey(const QKeyEvent *key)
{
    // Ctrl and Shift must both be held and Alt must not; Meta is outside the mask, so its state
    // does not matter.
    return key->key() == Qt::Key_V &&
           (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) ==
               (Qt::ControlModifier | Qt::ShiftModifier);
}

// The text field a widget belongs to (itself or its viewport).
QTextEdit *fieldOf(QWidget *widget)
{
    // Walks up from the widget itself, so a viewport, whose parent is the QTextEdit, resolves to
    // its field.
    for (; widget; widget = widget->parentWidget()) {
        if (auto *field = qobject_cast<QTextEdit *>(widget))
            return field;
    }
    return nullptr;
}

// Runs handler once the element has handled the event itself (a double click
// has selected the word under the pointer by then).
template <typename Element, typename Handler>
void afterDefaultHandling(QObject *context, Element *element, Handler handler)
{
    // The guard turns null if the element is destroyed before the queued call runs, so handler is
    // then skipped.
    QPointer<Element> guard(element);
    // A queued call runs only after the event loop regains control, that is, after the element's
    // own handling of the current event.
    QMetaObject::invokeMethod(
        context,
        [guard, handler] {
            if (guard)
                handler(guard.data());
        },
        Qt::QueuedConnection);
}

} // namespace

// Members are built in header order, so m_focus and m_format already exist when m_paste, m_links
// and the menu take references to them.
TextFieldController::TextFieldController(AppState &state, CategoryLockService &locks,
                                         TextFieldWindow &window, QWidget *menuParent)
    : QObject(menuParent), m_context(state, locks, window), m_changeTracking(m_context),
      m_format(m_context), m_paste(m_context, m_focus), m_links(m_context, m_format),
      m_droppedFiles(m_context),
      m_menu(std::make_unique<RichTextMenu>(m_context, m_format, m_paste, menuParent))
{
}

TextFieldController::~TextFieldController() = default;

void TextFieldController::attach(QWidget *element)
{
    if (auto *field = qobject_cast<QTextEdit *>(element))
        attachField(field);
    else if (auto *line = qobject_cast<QLineEdit *>(element))
        attachLine(line);
}

void TextFieldController::attachField(QTextEdit *field)
{
    // Marking the links announces a change of the text; the first marking runs
    // now, where it is known to be no edit, instead of later on its own.
    auto *highlighter = new LinksHighlighter(field->document());
    // The flag makes the textChanged handler below ignore the signals this first rehighlight
    // emits.
    m_markingLinks = true;
    highlighter->rehighlight();
    m_markingLinks = false;
    field->installEventFilter(this);
    field->viewport()->installEventFilter(this);
    // Without mouse tracking the viewport receives MouseMove only while a button is held, and the
    // link cursor shape would not follow the pointer.
    field->viewport()->setMouseTracking(true);
    connect(field, &QTextEdit::textChanged, this, [this, field] {
        // Changes from link marking or from loading stored content are not offered to change
        // tracking as user edits.
        if (!m_markingLinks && !isReadingStoredContent(field))
            m_changeTracking.ctlOnChangeSaveTest(field);
    });
    connect(field->document(), &QTextDocument::contentsChange, this,
            [this, field](int position, int removed, int added) {
                watchProtection(field, position, removed, added);
            });
}

void TextFieldController::attachLine(QLineEdit *line)
{
    line->installEventFilter(this);
    connect(line, &QLineEdit::textChanged, this,
            [this, line] { m_changeTracking.ctlOnChangeSaveTest(line); });
}

bool TextFieldController::eventFilter(QObject *watched, QEvent *event)
{
    // The QTextEdit and QLineEdit checks come first because both are also QWidgets and would
    // otherwise be taken for a viewport.
    if (auto *field = qobject_cast<QTextEdit *>(watched))
        return fieldEvent(field, event);
    if (auto *line = qobject_cast<QLineEdit *>(watched))
        return lineEvent(line, event);
    if (auto *viewport = qobject_cast<QWidget *>(watched)) {
        if (QTextEdit *field = fieldOf(viewport->parentWidget()))
            return viewportEvent(field, event);
    }
    return false;
}

bool TextFieldController::commonKey(QEvent *event)
{
    // Returning true consumes the key, so the widget's own paste does not also run.
    if (event->type() != QEvent::KeyPress || !isPasteTextOnlyKey(static_cast<QKeyEvent *>(event)))
        return false;
    m_paste.pasteTextOnly();
    return true;
}

bool TextFieldController::fieldEvent(QTextEdit *field, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // The focus is only recorded; returning false lets the field still take the focus
        // normally.
        m_focus.rtfOnEnter(field);
        return false;
    case QEvent::ContextMenu:
        // Returning true keeps the widget's built-in context menu from also appearing.
        m_menu->popup(field, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    default:
        return commonKey(event);
    }
}

bool TextFieldController::viewportEvent(QTextEdit *field, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ContextMenu:
        m_menu->popup(field, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    case QEvent::MouseButtonPress:
        // Remembered so the release can tell a plain click from a drag.
        m_pressPosition = static_cast<QMouseEvent *>(event)->position().toPoint();
        return false;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        // Only a left click released where it was pressed, with no selection, follows a link; a
        // press at (10,5) released at (12,5) counts as a drag.
        if (mouse->button() == Qt::LeftButton && at == m_pressPosition &&
            !field->textCursor().hasSelection()) {
            const QString link = linkAtPoint(field, at);
            if (!link.isEmpty())
                m_links.rtfURLClick(link);
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool overLink = !linkAtPoint(field, mouse->position().toPoint()).isEmpty();
        field->viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
        return false;
    }
    case QEvent::MouseButtonDblClick:
        // Deferred so the handler sees the word the double click has just selected.
        afterDefaultHandling(this, field,
                             [this](QTextEdit *target) { m_links.ctlInFieldDblClick(target); });
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // Drags that carry no files are left to the field's own text drag and drop.
        if (!carriesDroppedFiles(drag->mimeData()))
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!carriesDroppedFiles(drop->mimeData()))
            return false;
        // The drop position is in viewport coordinates and is mapped to global ones for dropFiles.
        m_droppedFiles.dropFiles(field, field->viewport()->mapToGlobal(drop->position().toPoint()),
                                 droppedFileNames(drop->mimeData()->urls()));
        drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

bool TextFieldController::lineEvent(QLineEdit *line, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        m_focus.ctlOnEnter(line);
        return false;
    case QEvent::ContextMenu:
        m_menu->popup(line, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    case QEvent::MouseButtonPress:
        // ctlDescriptionMouseDown
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_context.state().search().stop();
        return false;
    case QEvent::MouseButtonDblClick:
        afterDefaultHandling(
            this, line, [this](QLineEdit *target) { m_links.ctlInDescriptionDblClick(target); });
        return false;
    default:
        return commonKey(event);
    }
}

bool TextFieldController::dropOnWindow(const QPoint &globalPosition, const QMimeData *data)
{
    if (!carriesDroppedFiles(data))
        return false;
    // When no text field lies under the point, field is null and dropFiles receives null.
    QTextEdit *field = fieldOf(QApplication::widgetAt(globalPosition));
    return m_droppedFiles.dropFiles(field, globalPosition, droppedFileNames(data->urls()));
}

void TextFieldController::watchProtection(QTextEdit *field, int position, int removed, int added)
{
    // Changes made while protection is being cleared, a category is loading, the program is
    // starting or stored content is being read are not user edits and are not checked.
    if (m_clearingProtection || m_context.loadingCategory() || m_context.state().starting ||
        isReadingStoredContent(field))
        return;
    if (removed == 0 && added == 0)
        return;
    // The edited text and its neighbours: typing next to protected text takes
    // its format, deleting part of it leaves protected neighbours.
    if (rangeIsProtected(field, qMax(0, position - 1), position + added + 1))
        rtfOnProtectChange(field);
}

void TextFieldController::rtfOnProtectChange(QTextEdit *field)
{
    // Set before the deferral so the format changes made by clearProtection are ignored by
    // watchProtection; the flag is reset inside the queued call even when the field is gone.
    m_clearingProtection = true;
    const int caret = field->textCursor().position();
    // Deferred: the document is still inside the change that touched the text.
    QPointer<QTextEdit> guard(field);
    QMetaObject::invokeMethod(
        this,
        [this, guard, caret] {
            if (guard) {
                clearProtection(guard);
                QTextCursor cursor = guard->textCursor();
                // characterCount() - 1 is the last valid cursor position, so a caret of 50 in a
                // document of 40 characters lands at 39.
                cursor.setPosition(qMin(caret, guard->document()->characterCount() - 1));
                guard->setTextCursor(cursor);
            }
            m_clearingProtection = false;
        },
        Qt::QueuedConnection);
}

} // namespace fh
