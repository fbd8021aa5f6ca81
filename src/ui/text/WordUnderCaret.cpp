/*
 * Finds the word that a double click means in one display line, and sorts it into a web address, a
 * network path, a drive path or a mail address. wordUnderCaret splits the line at the caret. It
 * cuts the left part back past its last separator and the right part at its first separator. When
 * the line holds a path marker it switches to path mode, where single blanks stay inside the word.
 * joinWrappedLines glues on the display lines that continue a wrapped item.
 */
#include "ui/text/WordUnderCaret.h"

namespace fh {

namespace {

// The right part is capped at 255 characters from the caret, so a longer word is cut there.
constexpr int kRightPartLength = 255;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// "//" that begins a network path, not the "//" inside "scheme://" or "///".
int findSlashNetworkMarker(const QString &text)
{
    for (int i = text.indexOf(QLatin1String("//")); i >= 0;
         i = text.indexOf(QLatin1String("//"), i + 1)) {
        if (i == 0 || (text[i - 1] != u':' && text[i - 1] != u'/'))
            return i;
    }
    return -1;
}

int findNetworkMarker(const QString &text)
{
    const int backslashes = text.indexOf(QLatin1String("\\\\"));
    const int slashes = findSlashNetworkMarker(text);
    if (backslashes < 0)
        return slashes;
    if (slashes < 0)
        return backslashes;
    // When both forms are present the earlier one wins.
    return qMin(backslashes, slashes);
}

// A "/" that begins an absolute path: at the start or after a blank.
int findRootMarker(const QString &text)
{
    for (int i = text.indexOf(u'/'); i >= 0; i = text.indexOf(u'/', i + 1)) {
        if (i == 0 || isBlank(text[i - 1]))
            return i;
    }
    return -1;
}

bool isPathLine(const QString &line)
{
    return findNetworkMarker(line) >= 0 || line.contains(QLatin1String(":\\")) ||
           findRootMarker(line) >= 0;
}

// Index just past the first separator, or -1.
int pastFirstSeparator(const QString &text, const QString &blanks)
{
    // A tab wins over a blank even when the blank stands earlier; the loop in wordUnderCaret
    // repeats the cut until none remains, so the left part starts after the last separator.
    const int tab = text.indexOf(u'\t');
    if (tab >= 0)
        return tab + 1;
    const int blank = text.indexOf(blanks);
    return blank >= 0 ? blank + blanks.size() : -1;
}

int firstSeparator(const QString &text, const QString &blanks)
{
    const int tab = text.indexOf(u'\t');
    const int blank = text.indexOf(blanks);
    if (tab < 0)
        return blank;
    if (blank < 0)
        return tab;
    return qMin(tab, blank);
}

bool startsLinkOrPath(const QString &text)
{
    return isWebAddress(text) || text.startsWith(QLatin1String("\\\\")) ||
           text.startsWith(QLatin1String(":\\")) || text.startsWith(u'/');
}

// True when the first closing bracket stands at 1-based position 5 to 7.
bool closesAtFiveToSeven(const QString &text, QChar closing)
{
    // A missing bracket gives -1 + 1 = 0, which is out of range; "(abc)" has ')' at index 4, which
    // is position 5, so it counts as the start of a numbered item.
    const int position = text.indexOf(closing) + 1;
    return position >= 5 && position <= 7;
}

bool continuesWrappedItem(const QString &next)
{
    // A next line that begins a link or a path, or holds '@' anywhere, starts a new item and ends
    // the join.
    if (startsLinkOrPath(next) || next.contains(u'@'))
        return false;
    if (next.startsWith(u'(') && closesAtFiveToSeven(next, u')'))
        return false;
    if (next.startsWith(u'[') && closesAtFiveToSeven(next, u']'))
        return false;
    return true;
}

} // namespace

QString trimBlanks(const QString &text)
{
    int begin = 0;
    int end = text.size();
    // Every character up to the blank (code 32) counts, so tabs, CR and LF are stripped too.
    while (begin < end && text[begin] <= u' ')
        ++begin;
    while (end > begin && text[end - 1] <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

WordAtCaret wordUnderCaret(const QString &line, int position)
{
    // The position is clamped to the line, so 0 gives an empty left part and a position past the
    // end gives an empty right part.
    const int p = qBound(0, position, int(line.size()));
    QString left = line.left(p);
    int leftStart = 0;
    QString right = line.mid(p, kRightPartLength);

    const bool pathMode = isPathLine(line);
    // In path mode only two blanks separate words, which keeps the single blank of "C:\My dir"
    // inside the path.
    const QString blanks = pathMode ? QStringLiteral("  ") : QStringLiteral(" ");

    // For "foo bar baz" at position 6 the left part "foo ba" loses "foo ", leaving "ba" with
    // leftStart 4.
    for (int cut = pastFirstSeparator(left, blanks); cut > 0;
         cut = pastFirstSeparator(left, blanks)) {
        left.remove(0, cut);
        leftStart += cut;
    }

    if (pathMode) {
        // The markers are tried in the order network, drive, root; in "see C:\di" the ":\" at
        // index 5 removes 4 characters, leaving "C:\di" at leftStart 4.
        int marker = findNetworkMarker(left);
        if (marker < 0)
            marker = left.indexOf(QLatin1String(":\\"));
        if (marker < 0)
            marker = findRootMarker(left);
        // 1-based position p > 2: delete the first p - 2 characters, so the path
        // begins at most one character before its marker (the drive letter).
        if (marker + 1 > 2) {
            left.remove(0, marker - 1);
            leftStart += marker - 1;
        }
        const QString trimmed = trimBlanks(left);
        // leftStart counts only the leading blanks; trailing blanks dropped by the trim break
        // adjacency with the right part, and then start stays -1.
        int lead = 0;
        while (lead < left.size() && left[lead] <= u' ')
            ++lead;
        leftStart += lead;
        left = trimmed;
    }

    const int tab = right.indexOf(u'\t');
    if (tab >= 0)
        right.truncate(tab);
    // For "r baz" the first separator is at 1, leaving "r" and the word "bar" at start 4; in path
    // mode "r x" has no double blank and stays whole, giving "C:\dir x".
    const int separator = firstSeparator(right, blanks);
    if (separator >= 0)
        right.truncate(separator);

    WordAtCaret result;
    result.word = left + right;
    // start is set only when the joined word stands unchanged at leftStart in the line.
    if (line.mid(leftStart, result.word.size()) == result.word)
        result.start = leftStart;
    return result;
}

bool isWebAddress(const QString &word)
{
    const QString upper = word.toUpper();
    return upper.startsWith(QLatin1String("WWW")) || upper.startsWith(QLatin1String("FTP")) ||
           upper.startsWith(QLatin1String("NEWS:")) || upper.startsWith(QLatin1String("HTTP"));
}

bool isNetworkPath(const QString &word)
{
    return word.startsWith(QLatin1String("\\\\")) || word.startsWith(QLatin1String("//"));
}

bool isDrivePath(const QString &word)
{
    // mid(1, 2) tests the second and third characters, so "C:\x" matches; "//server" is left to
    // isNetworkPath.
    return word.mid(1, 2) == QLatin1String(":\\") ||
           (word.startsWith(u'/') && !word.startsWith(QLatin1String("//")));
}

bool isMailAddress(const QString &word)
{
    // indexOf gives -1 when '@' is absent and 0 when it leads, so both fail.
    return word.indexOf(u'@') >= 1;
}

QString joinWrappedLines(const QStringList &lines, int caretLine)
{
    // An out-of-range line index gives an empty string.
    if (caretLine < 0 || caretLine >= lines.size())
        return QString();
    QString text = lines[caretLine];
    for (int next = caretLine + 1;; ++next) {
        const bool missing = next >= lines.size();
        // Past the last line a single blank stands in; a blank continues the item, so it is
        // appended once and the loop stops, leaving a trailing blank.
        const QString nextLine = missing ? QStringLiteral(" ") : lines[next];
        if (!continuesWrappedItem(nextLine))
            break;
        text += nextLine;
        if (missing)
            break;
    }
    return text;
}

} // namespace fh
