#pragma once

#include "pages/TextZoomDevice.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QTextEdit>

namespace fh {

// A text field: the rich text box of a page.
//
// A loaded field keeps its stored rich text and reads it into its document
// only when it is first shown or its text is needed: reading every field of a
// category up front is most of what a load would cost. Code that reads or
// changes the document of a field that may not have been shown yet calls
// ensureContent() first; the emptiness tests below already count stored text.
class PageTextField : public QTextEdit
{
    Q_OBJECT
public:
    explicit PageTextField(QWidget *parent);
    ~PageTextField() override;

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

    // The display zoom in percent (textZoomPercent): the text is drawn larger
    // or smaller, its formats stay as they are.
    int zoomPercent() const { return m_zoomPercent; }
    void setZoomPercent(int percent);

    void setWordWrap(bool on);

    // Keeps non-empty stored rich text to be read later; a field already on
    // screen reads it at once.
    void deferContent(const QByteArray &rtf);
    bool hasDeferredContent() const { return m_hasDeferredContent; }
    void ensureContent();
    // The stored text while it is still exactly the field's content: not yet
    // read, or read and not changed since. Saving it spares encoding the
    // document again.
    bool hasStoredContent() const { return m_hasDeferredContent || m_storedStillCurrent; }
    const QByteArray &storedContent() const { return m_storedRtf; }
    // The field is filling its document from stored text: no user edit.
    bool isReadingContent() const { return m_readingContent; }
    // Clears the document, stored text included.
    void clearContent();
    // Drops the stored text only; the document stays as it is.
    void forgetStoredContent();
    // Set by a full clear with this font; true while nothing has changed the
    // document, its typing format or the field's font since, so that clearing
    // it again only drops its stored text.
    void markCleared(const QFont &font);
    bool isClearedWith(const QFont &font) const;

    // No character at all, a picture counting as one.
    bool isEmptyText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    QByteArray m_storedRtf;
    bool m_hasDeferredContent = false;
    bool m_storedStillCurrent = false;
    bool m_readingContent = false;
    bool m_cleared = false;
    QFont m_clearedFont;
    int m_zoomPercent = 100;
    TextZoomDevice m_zoomDevice;
};

// Fewer than two lines and nothing but blanks: such a field takes new font
// settings whole. A field with stored text not yet read is not blank.
bool isBlankTextField(const QTextEdit *field);

// The field is reading its stored text, so its changes are no edits.
bool isReadingStoredContent(const QTextEdit *field);

} // namespace fh
