#pragma once

#include "storage/CodePage.h"
#include "storage/TaggedFileLoader.h"

#include <QString>
#include <QStringList>

namespace fh {

// Reading one line of the tagged-line format:
//     <indent><tag><spaces> = "<value>" </tag>
// Readers never parse tags: a value is whatever follows the first `= "` up to
// the first `" <` within 255 characters.

// The value, or defaultValue when the line has no `= "`; empty when the value
// does not end within the window (longer than 252 characters).
QString readStringValue(const QString &line, const QString &defaultValue);
// The value as a decimal integer clamped to [minimum, maximum]; defaultValue
// when it is not a number.
int readIntegerValue(const QString &line, int defaultValue, int minimum, int maximum);
// Exactly "TRUE" or "FALSE" (letter case matters); anything else gives defaultValue.
bool readBooleanValue(const QString &line, bool defaultValue);
// The tag of a value line, or empty when the line holds no value.
QString readTagName(const QString &line);

// The first line equal to text (ASCII letters compared without case); failing
// that, the first line containing text (case respected); -1 when none.
int findLineIndex(const QStringList &lines, const QString &text);
// findLineIndex on the lines of splitFileBytes, for an ASCII text.
int findLineIndex(const QList<QByteArrayView> &lines, QByteArrayView text);
// The first line equal to text, ASCII letters compared without case; -1 when
// none. Sections and markers are found this way: indentation counts.
int findWholeLineIndex(const QStringList &lines, const QString &text);
// ASCII-only case-insensitive equality, the comparison of plain text here.
bool equalsIgnoringAsciiCase(const QString &a, const QString &b);

// True when the value reads back exactly from a value line: at most 252
// characters, no `" <` and no line break.
bool fitsTaggedValue(const QString &value);
inline constexpr int kMaxTaggedValueLength = 252;

// A complete value line: head + `= "` + value + `" </` + tag + `>`, where head
// is the indent, "<tag>" and the alignment spaces exactly as the template has them.
QString taggedValueLine(const QString &head, const QString &value, const QString &tag);

} // namespace fh
