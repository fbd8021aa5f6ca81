#pragma once

#include <QString>
#include <QTextCharFormat>

#include <functional>

class QTextCursor;
class QTextEdit;
class QTextBlockFormat;

namespace fh {

// Character and paragraph attributes of a text field as the format commands
// see them. Indents are in points, as the commands count them; the first
// indent is where a paragraph's first line begins, the left indent how far
// the following lines stand in from it.

// The selection's character format as one value: that of its first character,
// or the typing format when nothing is selected.
QTextCharFormat selectionCharFormat(const QTextEdit *field);
// Font size in whole points (the document's size where the text sets none).
int selectionFontSize(const QTextEdit *field);

// Changes the character format of every piece of the selection, or the typing
// format when nothing is selected.
void changeSelectionCharFormat(QTextEdit *field,
                               const std::function<void(QTextCharFormat &)> &change);
// Changes the format of every character of the document.
void changeAllCharFormats(QTextEdit *field, const std::function<void(QTextCharFormat &)> &change);
// True when every character of [start, end) has the text colour; true when empty.
bool rangeHasTextColor(const QTextEdit *field, int start, int end, const QColor &color);

qreal firstIndentPoints(const QTextBlockFormat &format);
qreal leftIndentPoints(const QTextBlockFormat &format);
qreal rightIndentPoints(const QTextBlockFormat &format);
void setFirstIndentPoints(QTextBlockFormat &format, qreal points);
void setLeftIndentPoints(QTextBlockFormat &format, qreal points);
void setRightIndentPoints(QTextBlockFormat &format, qreal points);

// Changes the block format of every paragraph the selection touches.
void changeSelectionBlockFormats(QTextEdit *field,
                                 const std::function<void(QTextBlockFormat &)> &change);
// Whether the selection's (first) paragraph has bullets.
bool selectionHasBullets(const QTextEdit *field);
// Bullets on or off for every paragraph the selection touches.
void setSelectionBullets(QTextEdit *field, bool on);

// The standard format: left, no indents, no numbering, single spacing; the main
// font at the text field size, automatic colour, no style, no highlight, not
// protected. Applied to the selection (or typing format) and its paragraphs.
void applyStandardFormat(QTextEdit *field, const QString &fontName, qreal pointSize);

// Removes the protected attribute from all text; true when some was protected.
bool clearProtection(QTextEdit *field);
bool rangeIsProtected(const QTextEdit *field, int start, int end);

} // namespace fh
