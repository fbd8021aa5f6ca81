#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace fh {

// Where a match lies in the text searched, in UTF-16 units; start -1 when
// there is none.
struct TextMatch
{
    int start = -1;
    int length = 0;

    bool found() const { return start >= 0; }
};

// One rule for every element (text fields, title and description lines, page
// and category names): full Unicode case folding ("ß" finds "SS"), and the
// four letters i, ı, I and İ are one letter, so that "fix" finds "FIX", "FİX"
// and "fıx", "istanbul" finds "ISTANBUL" and "İSTANBUL", and "ılık" finds
// "ILIK" and "ilik". A search may find a little more than asked, never less.
QString foldTextCase(QStringView text);
// foldTextCase, and for every unit of the result the index of the character
// of text it comes from.
QString foldTextCase(QStringView text, std::vector<int> &origin);
// foldTextCase appended to out.
void appendFoldedText(QStringView text, QString &out);
// The first match at or after from; a match that covers part of a character
// that folds to several (the first "s" of "ß") takes the whole character.
TextMatch findTextFolded(QStringView haystack, QStringView needle, int from = 0);
// needleFolded is foldTextCase of the needle, folded once for many texts.
bool containsFoldedNeedle(QStringView haystack, QStringView needleFolded);
bool containsTextFolded(QStringView haystack, QStringView needle);

} // namespace fh
