#pragma once

#include <QString>
#include <QStringList>

namespace fh {

// The word a double click means, found in one line of text.
struct WordAtCaret
{
    QString word;
    // Index in the line where the word stands as it is; -1 when the word was
    // put together from pieces that are not adjacent in the line.
    int start = -1;
};

// position is 1-based: the caret column + 1. Paths may hold single blanks:
// a line holding a path separates words by tabs or two blanks.
//
// Path forms: the Windows ones ("\\server\share", "C:\dir") and their Linux
// counterparts: "//server/share" (not the "//" of "scheme://") counts as "\\",
// and an absolute path, a "/" at the line start or after a blank, counts as a
// drive path.
WordAtCaret wordUnderCaret(const QString &line, int position);

// Classification of a found word.
bool isWebAddress(const QString &word);  // WWW..., FTP..., NEWS:..., HTTP... (any case)
bool isNetworkPath(const QString &word); // "\\..." or "//..."
bool isDrivePath(const QString &word);   // ":\" at position 2, or "/..." (not "//")
bool isMailAddress(const QString &word); // "@" at position 2 or later

// Blanks and control characters removed from both ends.
QString trimBlanks(const QString &text);

// The caret's display line joined with the lines that continue it when the
// field wraps words: a following line is appended unless it starts a link, a
// path or an e-mail address. A missing next line counts as a single blank.
QString joinWrappedLines(const QStringList &lines, int caretLine);

} // namespace fh
