#include "pages/PageTextField.h"

#include "pages/PaletteColor.h"
#include "rtf/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace fh {

PageTextField::PageTextField(QWidget *parent) : QTextEdit(parent)
{
    setTabChangesFocus(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Not a tab stop: Tab inserts a tab character.
    setFocusPolicy(Qt::ClickFocus);
    // Any other change of text or format, the marking of links included,
    // makes the document the only true form of the content: text put into a
    // field that was never shown replaces what it had stored.
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        m_cleared = false;
        if (!m_readingContent)
            forgetStoredContent();
    });
    connect(this, &QTextEdit::currentCharFormatChanged, this, [this] { m_cleared = false; });
}

PageTextField::~PageTextField()
{
    // The zoom device goes before the document that is laid out for it.
    document()->documentLayout()->setPaintDevice(nullptr);
}

QColor PageTextField::backgroundColor() const
{
    return paletteColor(this, QPalette::Base);
}

void PageTextField::setBackgroundColor(const QColor &color)
{
    setPaletteColor(this, QPalette::Base, color);
}

void PageTextField::setWordWrap(bool on)
{
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void PageTextField::setZoomPercent(int percent)
{
    percent = qBound(10, percent, 500);
    if (percent == m_zoomPercent)
        return;
    m_zoomPercent = percent;
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    if (percent == 100) {
        layout->setPaintDevice(nullptr);
    } else {
        m_zoomDevice.setDpi(qMax(1, logicalDpiY() * percent / 100));
        layout->setPaintDevice(&m_zoomDevice);
    }
    // Lays the text out again without announcing a change of the content.
    document()->setDefaultFont(document()->defaultFont());
}

void PageTextField::deferContent(const QByteArray &rtf)
{
    // A load clears every field first; clearing again would only lay it out again.
    if (!document()->isEmpty()) {
        m_readingContent = true;
        document()->clear();
        m_readingContent = false;
    }
    m_storedRtf = rtf;
    m_hasDeferredContent = true;
    m_storedStillCurrent = false;
    if (isVisible())
        ensureContent();
}

void PageTextField::ensureContent()
{
    if (!m_hasDeferredContent || m_readingContent)
        return;
    m_hasDeferredContent = false;
    m_readingContent = true;
    // Laid out with its scroll bar: stored text mostly fills the field, and
    // a scroll bar appearing after the layout would narrow the text and lay
    // it all out once more. Text that fits is laid out again without it.
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    if (policy == Qt::ScrollBarAsNeeded)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    readRtf(m_storedRtf, document());
    setVerticalScrollBarPolicy(policy);
    // The caret rides along with the inserted text; a field opens at its start.
    setTextCursor(QTextCursor(document()));
    verticalScrollBar()->setValue(0);
    m_readingContent = false;
    m_storedStillCurrent = true;
}

void PageTextField::forgetStoredContent()
{
    m_storedRtf = QByteArray();
    m_hasDeferredContent = false;
    m_storedStillCurrent = false;
}

void PageTextField::clearContent()
{
    forgetStoredContent();
    clear();
}

void PageTextField::markCleared(const QFont &font)
{
    m_cleared = true;
    m_clearedFont = font;
}

bool PageTextField::isClearedWith(const QFont &font) const
{
    return m_cleared && m_clearedFont == font && this->font() == font &&
           document()->defaultFont() == font;
}

bool PageTextField::isEmptyText() const
{
    return !hasDeferredContent() && document()->isEmpty();
}

void PageTextField::showEvent(QShowEvent *event)
{
    ensureContent();
    QTextEdit::showEvent(event);
}

void PageTextField::keyPressEvent(QKeyEvent *event)
{
    // Enter starts a new paragraph in the formats at the caret, also on an
    // empty line. Qt's editor would spend that press on resetting the line's
    // formats instead, which swallows the key and drops the bold of the line.
    // In a list, Enter on an empty item still ends the list.
    const bool plainEnter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plainEnter && !isReadOnly() && !textCursor().currentList()) {
        QTextCursor cursor = textCursor();
        cursor.insertBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void PageTextField::insertFromMimeData(const QMimeData *source)
{
    // Qt 6.4 compares the first format without asking whether there is one:
    // an empty clipboard (nothing copied yet, or the program that copied has
    // ended) would crash the paste. There is nothing to insert anyway.
    if (!source || source->formats().isEmpty())
        return;
    QTextEdit::insertFromMimeData(source);
}

bool isBlankTextField(const QTextEdit *field)
{
    if (const auto *pageField = qobject_cast<const PageTextField *>(field);
        pageField && pageField->hasDeferredContent())
        return false;
    return field->document()->blockCount() < 2 && field->toPlainText().trimmed().isEmpty();
}

bool isReadingStoredContent(const QTextEdit *field)
{
    const auto *pageField = qobject_cast<const PageTextField *>(field);
    return pageField && pageField->isReadingContent();
}

} // namespace fh
