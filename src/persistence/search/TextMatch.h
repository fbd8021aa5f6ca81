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

// Title lines, description lines, page and category names: only the ASCII
// letters a to z are taken as their capitals, every other character must be
// the same ("ş" does not find "Ş"). An empty needle never matches.
int indexOfAsciiFolded(QStringView haystack, QStringView needle, int from = 0);
bool containsAsciiFolded(QStringView haystack, QStringView needle);

// Text fields: full Unicode case folding ("ß" finds "SS") with the Turkish
// rule for the dotted and dotless i (I and ı are one letter, İ and i another),
// so "istanbul" finds "İSTANBUL" and "ılık" finds "ILIK".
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

} // namespace fh
