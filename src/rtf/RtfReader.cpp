/*
 * Fills a whole document, or inserts at a cursor, from RTF through build; input that is not RTF
 * goes in as plain text and yields false.
 */
#include "rtf/RtfReader.h"

#include "rtf/RtfDocumentBuilder.h"
#include "rtf/RtfParser.h"
#include "rtf/RtfPlainFallback.h"

#include <QTextCursor>
#include <QTextDocument>

namespace fh {

namespace {

bool build(const QByteArray &rtf, QTextCursor &cursor, bool wholeDocument)
{
    RtfDocumentBuilder builder(cursor, wholeDocument);
    RtfParser parser(builder);
    builder.setParser(&parser);
    // On this path the builder is never finished.
    if (!parser.parse(rtf)) {
        cursor.insertText(rtfPlainFallbackText(rtf));
        return false;
    }
    builder.finish();
    return true;
}

} // namespace

bool readRtf(const QByteArray &rtf, QTextDocument *doc)
{
    if (!doc)
        return false;
    const bool undo = doc->isUndoRedoEnabled();
    // Off, so clearing and inserting leave no undo steps; the caller's setting comes back after.
    doc->setUndoRedoEnabled(false);
    doc->clear();
    QTextCursor cursor(doc);
    // One edit block: otherwise every insertion lays the text out to place the cursor.
    cursor.beginEditBlock();
    const bool ok = build(rtf, cursor, true);
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    return ok;
}

bool insertRtf(const QByteArray &rtf, QTextCursor &cursor)
{
    if (cursor.isNull())
        return false;
    cursor.beginEditBlock();
    // Inside the edit block, so one undo reverts both the removal and the paste.
    cursor.removeSelectedText();
    const bool ok = build(rtf, cursor, false);
    cursor.endEditBlock();
    return ok;
}

} // namespace fh
