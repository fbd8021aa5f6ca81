/*
 * Installs a key filter on page text fields and single lines and turns certain keys into actions.
 * In text fields, Ctrl shortcuts set character styles, change font size, redo and indent. On any
 * element, Ctrl shortcuts set colours and select all. Arrow, Enter and page keys move focus to a
 * neighbouring element once the caret is at the field's edge. ctlOnKeyDown tries these three
 * groups in that order, and the first one that takes the key swallows the event and stops the
 * search session. No key is taken during startup, in freeform mode, while a rename is open, or
 * with Ctrl and Alt held together.
 */
#include "ui/text/ElementKeys.h"

#include "pages/ElementNeighbours.h"
#include "pages/PageElements.h"
#include "storage/AppState.h"
#include "ui/text/FormatCommands.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace fh {

namespace {

constexpr quint32 kLightRed = 0xE0E0FF;
constexpr quint32 kSilverBackground = 0xE8E8E8;
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kSilver = 0xC0C0C0;
constexpr quint32 kBlack = 0x000000;

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A title or description line is one line; its caret is its selection start.
int lineCaret(const QLineEdit *line)
{
    // With a selection, its start counts as the caret, so a selection that reaches the end does
    // not let Right leave the line.
    return line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
}

bool caretOnFirstLine(const QTextEdit *field)
{
    QTextCursor cursor = field->textCursor();
    cursor.clearSelection();
    // movePosition returns false when it cannot move, so a failed move up means no visual line
    // lies above; clearing the selection first makes the test start from the caret.
    return !cursor.movePosition(QTextCursor::Up);
}

bool caretOnLastLine(const QTextEdit *field)
{
    QTextCursor cursor = field->textCursor();
    cursor.clearSelection();
    return !cursor.movePosition(QTextCursor::Down);
}

// The second-last line while the last one is empty or a single blank counts
// as the last: a field often ends in a line break.
bool caretOnLastUsedLine(const QTextEdit *field)
{
    if (caretOnLastLine(field))
        return true;
    // One line down must be the last line.
    QTextCursor cursor = field->textCursor();
    cursor.clearSelection();
    // Exactly one line must lie below: the first move down has to succeed and a second has to
    // fail.
    if (!cursor.movePosition(QTextCursor::Down) || cursor.movePosition(QTextCursor::Down))
        return false;
    cursor.movePosition(QTextCursor::StartOfLine);
    cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    const QString last = cursor.selectedText();
    // Example: in a field holding "abc" and a line break, the last line is empty, so the caret on
    // "abc" counts as last and Down moves on.
    return last.isEmpty() || last == QLatin1String(" ");
}

bool caretAtEnd(const QTextEdit *field)
{
    // characterCount includes the closing paragraph separator, so for "abc" the end position is 4
    // - 1 = 3.
    return field->textCursor().position() >= field->document()->characterCount() - 1;
}

// Text fields take the caret at the start, lines at the end.
void focusForTyping(QWidget *element)
{
    element->setFocus(Qt::OtherFocusReason);
    if (auto *field = qobject_cast<QTextEdit *>(element)) {
        QTextCursor cursor = field->textCursor();
        // Moving to 0 without an anchor also drops any selection.
        cursor.setPosition(0);
        field->setTextCursor(cursor);
    } else if (auto *line = qobject_cast<QLineEdit *>(element)) {
        line->deselect();
        line->setCursorPosition(line->text().size());
    }
}

} // namespace

ElementKeys::ElementKeys(AppState &state, PageElements &elements, FormatCommands &format,
                         std::function<bool()> renameOpen, QObject *parent)
    : QObject(parent), m_state(state), m_elements(elements), m_format(format),
      m_renameOpen(std::move(renameOpen))
{
}

void ElementKeys::attach(QWidget *element)
{
    // Only text fields and lines get the filter, so eventFilter only ever sees widgets.
    if (qobject_cast<QTextEdit *>(element) || qobject_cast<QLineEdit *>(element))
        element->installEventFilter(this);
}

bool ElementKeys::eventFilter(QObject *watched, QEvent *event)
{
    // Other events pass on unchanged; a true result from ctlOnKeyDown swallows the key press
    // before the element sees it.
    if (event->type() != QEvent::KeyPress)
        return false;
    return ctlOnKeyDown(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
}

bool ElementKeys::ctlOnKeyDown(QWidget *element, const QKeyEvent *key)
{
    const Qt::KeyboardModifiers held = key->modifiers();
    // With Ctrl and Alt together every key is passed on, so each shortcut below uses just one of
    // the two.
    if (m_state.starting || m_state.modes().freeform() || (m_renameOpen && m_renameOpen()) ||
        ((held & Qt::ControlModifier) && (held & Qt::AltModifier)))
        return false;
    const int code = key->key();
    auto *field = qobject_cast<QTextEdit *>(element);
    // Short-circuit order: Ctrl+A in a text field matches no case in textFieldKey, falls through
    // to elementKey and selects all there.
    const bool consumed = (field && textFieldKey(field, code, held)) ||
                          elementKey(element, code, held) || navigationKey(element, code, held);
    // A key the element acts on ends a search stopped at a hit; Enter there
    // continues it (the search's own handler).
    if (consumed)
        m_state.search().stop();
    return consumed;
}

bool ElementKeys::textFieldKey(QTextEdit *field, int key, Qt::KeyboardModifiers held)
{
    if (held & Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_B:
        case Qt::Key_F:
            m_format.toggleStyle(field, CharacterStyle::Bold);
            return true;
        case Qt::Key_D:
            m_format.toggleStyle(field, CharacterStyle::StrikeOut);
            return true;
        case Qt::Key_K:
            m_format.toggleStyle(field, CharacterStyle::Italic);
            return true;
        case Qt::Key_U:
            m_format.toggleStyle(field, CharacterStyle::Underline);
            return true;
        case Qt::Key_Minus:
            m_format.fontSmaller(field);
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Equal: // the plus key of the main keyboard, unshifted
            m_format.fontBigger(field);
            return true;
        case Qt::Key_Y:
            // Redo as on Windows; Ctrl+Shift+Z stays the field's own.
            if (held & Qt::ShiftModifier)
                break;
            m_format.redo(field);
            return true;
        // Shift+Tab can arrive as Backtab, so both forms unindent.
        case Qt::Key_Backtab:
            m_format.unIndent(field);
            return true;
        case Qt::Key_Tab:
            if (held & Qt::ShiftModifier)
                m_format.unIndent(field);
            else
                m_format.indent(field);
            return true;
        default:
            break;
        }
    }
    if ((held & Qt::AltModifier) && key == Qt::Key_I) {
        m_format.toggleStyle(field, CharacterStyle::Italic);
        return true;
    }
    return false;
}

bool ElementKeys::elementKey(QWidget *element, int key, Qt::KeyboardModifiers held)
{
    if (!(held & Qt::ControlModifier))
        return false;
    const bool shift = held & Qt::ShiftModifier;
    auto *field = qobject_cast<QTextEdit *>(element);
    switch (key) {
    case Qt::Key_R:
        if (shift)
            m_format.backgroundColor(element, kLightRed);
        else
            m_format.fontColor(element, kRed);
        return true;
    case Qt::Key_G:
        if (shift)
            m_format.backgroundColor(element, kSilverBackground);
        else
            m_format.fontColor(element, kSilver);
        return true;
    case Qt::Key_N:
        // Ctrl+N restores standard formatting in a text field; a line only gets black text.
        if (field)
            m_format.restoreStandard(field);
        else
            m_format.fontColor(element, kBlack);
        return true;
    case Qt::Key_A:
        if (field)
            field->selectAll();
        else if (auto *line = qobject_cast<QLineEdit *>(element))
            line->selectAll();
        return true;
    default:
        return false;
    }
}

bool ElementKeys::navigationKey(QWidget *element, int key, Qt::KeyboardModifiers held)
{
    auto *field = qobject_cast<QTextEdit *>(element);
    auto *line = qobject_cast<QLineEdit *>(element);
    // A line has one line of text, so it always counts as being on its first and last line; these
    // flags also decide Page Up and Page Down.
    const bool firstLine = !field || caretOnFirstLine(field);
    const bool lastLine = !field || caretOnLastLine(field);
    // Shift+Enter moves up from any element, wherever the caret stands.
    if (isEnter(key) && (held & Qt::ShiftModifier))
        return goTo(element, int(NeighbourSide::Upper));
    switch (key) {
    case Qt::Key_Up:
        return firstLine && goTo(element, int(NeighbourSide::Upper));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Plain Enter moves down only from a line and only while the search session is idle; in a
        // text field it stays a line break.
        return line && m_state.search().state() == SearchSession::State::Idle &&
               goTo(element, int(NeighbourSide::Lower));
    case Qt::Key_Down:
        // Down with any modifier stays the element's own, for example Shift+Down extending a
        // selection.
        if (held & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
            return false;
        return (!field || caretOnLastUsedLine(field)) && goTo(element, int(NeighbourSide::Lower));
    case Qt::Key_Left:
        if (held & Qt::AltModifier)
            return false;
        // Left leaves only with the caret at position 0, or with a line's selection starting
        // there.
        return (field ? field->textCursor().position() == 0 : lineCaret(line) == 0) &&
               goTo(element, int(NeighbourSide::Left));
    case Qt::Key_Right:
        if (held & (Qt::AltModifier | Qt::ShiftModifier))
            return false;
        return (field ? caretAtEnd(field) : lineCaret(line) >= line->text().size()) &&
               goTo(element, int(NeighbourSide::Right));
    case Qt::Key_PageUp:
        // Page Up on the first line and Page Down on the last line are swallowed without moving
        // focus; elsewhere the field handles them.
        return firstLine;
    case Qt::Key_PageDown:
        return !(held & Qt::ShiftModifier) && lastLine;
    default:
        return false;
    }
}

// Always reports the key as taken, even when no neighbour lies on that side, so at an edge the key
// does nothing in the element either.
bool ElementKeys::goTo(QWidget *element, int side)
{
    // The neighbour is looked up within the element's own page.
    const int page = PageElements::getPageNumberOfElement(element);
    if (QWidget *target =
            neighbourOfElement(m_elements, page, element, static_cast<NeighbourSide>(side)))
        focusForTyping(target);
    return true;
}

} // namespace fh
