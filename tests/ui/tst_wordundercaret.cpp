/*
 * Tests the text helpers behind word lookup at the caret and link detection. wordUnderCaret gets
 * single lines with a caret position and must return the word or path found there and where it
 * starts, while four predicates classify such words. joinWrappedLines rebuilds text across wrapped
 * lines from a given line onward, and findLinks returns spans that the test cuts out of the text.
 * Every check is data-driven, with rows from the _data slot of the same name.
 */
#include "geometry/LinksDetection.h"
#include "ui/text/WordUnderCaret.h"

#include <QTest>

using namespace fh;

class TestWordUnderCaret : public QObject
{
    Q_OBJECT
private slots:
    void word_data();
    void word();
    void longRightPartIsCut();
    void classification_data();
    void classification();
    void wrappedLines_data();
    void wrappedLines();
    void links_data();
    void links();
};

void TestWordUnderCaret::word_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("start");

    // The rows read position as counting from 1 while start counts from 0: in "ab cd" position 3
    // is the blank and start 3 is the "c", and in "hello world" position 11 is the final "d".
    QTest::newRow("plain word in the middle") << "hello world foo" << 7 << "world" << 6;
    QTest::newRow("caret at the line start") << "hello world" << 1 << "hello" << 0;
    QTest::newRow("caret at the line end") << "hello world" << 11 << "world" << 6;
    QTest::newRow("caret on a blank takes the word after it") << "ab cd" << 3 << "cd" << 3;
    QTest::newRow("tabs separate") << "a\tb c\td" << 3 << "b" << 2;
    QTest::newRow("tab before the word") << "x y\tfoo bar" << 6 << "foo" << 4;
    QTest::newRow("e-mail address")
        << "mail to john.doe@example.com please" << 12 << "john.doe@example.com" << 8;
    QTest::newRow("url in a plain line")
        << "visit http://example.com/a?b=1 now" << 14 << "http://example.com/a?b=1" << 6;
    // When a line holds a path, one blank no longer splits words but two do, so "one two" stays
    // together and "C:\My Files\a.txt" keeps its inner blank; a drive, Linux or network path still
    // starts its own word after a single blank, and a tab ends it.
    QTest::newRow("drive path with a blank in path mode")
        << "see  C:\\My Files\\a.txt  next" << 12 << "C:\\My Files\\a.txt" << 5;
    QTest::newRow("drive path after a word and one blank")
        << "Rechnung C:\\Docs\\x.pdf" << 13 << "C:\\Docs\\x.pdf" << 9;
    QTest::newRow("network path keeps its blanks")
        << "share \\\\server\\pub\\a b.doc" << 16 << "\\\\server\\pub\\a b.doc" << 6;
    QTest::newRow("word before a path in path mode") << "notes  C:\\x" << 1 << "notes" << 0;
    QTest::newRow("path mode joins words with one blank")
        << "one two  C:\\x" << 1 << "one two" << 0;
    QTest::newRow("tab ends a path") << "C:\\a b\tnext" << 4 << "C:\\a b" << 0;
    QTest::newRow("linux absolute path with a blank")
        << "see /home/u/My Notes/a.txt" << 17 << "/home/u/My Notes/a.txt" << 4;
    QTest::newRow("linux network path") << "//server/share/x y" << 11 << "//server/share/x y" << 0;
    QTest::newRow("linux network path after a word")
        << "at //server/share" << 12 << "//server/share" << 3;
    // A slash inside a word or after a scheme does not start a path, so these stay single plain
    // words.
    QTest::newRow("slash inside a word is no path") << "and/or this" << 2 << "and/or" << 0;
    QTest::newRow("scheme slashes are no network path")
        << "go http://a.b/c now" << 6 << "http://a.b/c" << 3;
    QTest::newRow("empty line") << "" << 1 << "" << 0;
    // A position past the end still finds the last word, and an empty line yields an empty word at
    // 0.
    QTest::newRow("position beyond the line") << "abc" << 10 << "abc" << 0;
}

void TestWordUnderCaret::word()
{
    QFETCH(QString, line);
    QFETCH(int, position);
    QFETCH(QString, word);
    QFETCH(int, start);
    const WordAtCaret found = wordUnderCaret(line, position);
    QCOMPARE(found.word, word);
    QCOMPARE(found.start, start);
}

void TestWordUnderCaret::longRightPartIsCut()
{
    // Three hundred letters follow the caret at position 1; the result keeps the character under
    // the caret and the next 255, 256 characters in all.
    const QString line = QStringLiteral("x") + QString(300, u'a');
    QCOMPARE(wordUnderCaret(line, 1).word, line.left(1 + 255));
}

void TestWordUnderCaret::classification_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("web");
    QTest::addColumn<bool>("network");
    QTest::addColumn<bool>("drive");
    QTest::addColumn<bool>("mail");

    // Web prefixes match in any case and cover www, http, ftp and news; backslash and slash
    // network forms both count, a leading slash counts as a drive path, and an at sign makes a
    // mail address only when something comes before it.
    QTest::newRow("www") << "www.example.com" << true << false << false << false;
    QTest::newRow("http upper case") << "HTTP://X.COM" << true << false << false << false;
    QTest::newRow("ftp") << "ftp.example.com" << true << false << false << false;
    QTest::newRow("news") << "news:comp.lang" << true << false << false << false;
    QTest::newRow("windows network") << "\\\\srv\\share" << false << true << false << false;
    QTest::newRow("linux network") << "//srv/share" << false << true << false << false;
    QTest::newRow("windows drive") << "C:\\dir" << false << false << true << false;
    QTest::newRow("linux absolute") << "/home/u" << false << false << true << false;
    QTest::newRow("mail") << "a@b.c" << false << false << false << true;
    QTest::newRow("at sign first is no mail") << "@home" << false << false << false << false;
    QTest::newRow("plain") << "hello" << false << false << false << false;
}

void TestWordUnderCaret::classification()
{
    QFETCH(QString, word);
    QTEST(isWebAddress(word), "web");
    QTEST(isNetworkPath(word), "network");
    QTEST(isDrivePath(word), "drive");
    QTEST(isMailAddress(word), "mail");
}

void TestWordUnderCaret::wrappedLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<QString>("text");

    // Every expected text ends in exactly one blank: "abc " comes back unchanged while
    // "Files\a.txt" gains one; joining stops before a next line that starts a link or path, holds
    // an e-mail address, or opens a bracket that closes at one of the stopping positions.
    QTest::newRow("wrapped path continues; missing line is a blank")
        << QStringList{"see C:\\My ", "Files\\a.txt"} << 0 << "see C:\\My Files\\a.txt ";
    QTest::newRow("a link starts a new item") << QStringList{"abc ", "www.x.com"} << 0 << "abc ";
    QTest::newRow("http in any case") << QStringList{"abc ", "Http://x"} << 0 << "abc ";
    QTest::newRow("network path starts a new item")
        << QStringList{"abc ", "\\\\srv\\x"} << 0 << "abc ";
    QTest::newRow("drive marker starts a new item") << QStringList{"abc ", ":\\x"} << 0 << "abc ";
    QTest::newRow("absolute path starts a new item") << QStringList{"abc ", "/home"} << 0 << "abc ";
    QTest::newRow("e-mail stops") << QStringList{"abc ", "x y@z"} << 0 << "abc ";
    QTest::newRow("bracket closing at 6 stops") << QStringList{"abc ", "(1234) x"} << 0 << "abc ";
    QTest::newRow("bracket closing at 4 continues")
        << QStringList{"abc ", "(12) x"} << 0 << "abc (12) x ";
    QTest::newRow("bracket never closing continues") << QStringList{"a ", "(x"} << 0 << "a (x ";
    QTest::newRow("square bracket at 7 stops") << QStringList{"a ", "[12345] x"} << 0 << "a ";
    QTest::newRow("square bracket at 8 continues")
        << QStringList{"a ", "[123456] x"} << 0 << "a [123456] x ";
    QTest::newRow("several lines from the middle")
        << QStringList{"a ", "b ", "c ", "www.d"} << 1 << "b c ";
}

void TestWordUnderCaret::wrappedLines()
{
    QFETCH(QStringList, lines);
    QFETCH(int, caretLine);
    QTEST(joinWrappedLines(lines, caretLine), "text");
}

void TestWordUnderCaret::links_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");

    QTest::newRow("none") << "plain text, no link" << QStringList{};
    QTest::newRow("http") << "see http://example.com now" << QStringList{"http://example.com"};
    // Trailing sentence marks and enclosing brackets stay out of a link, while a bracket pair
    // inside the address stays in.
    QTest::newRow("www with sentence end")
        << "Go to www.example.com." << QStringList{"www.example.com"};
    QTest::newRow("https with path and query")
        << "x https://a.b/c?d=1&e=2, y" << QStringList{"https://a.b/c?d=1&e=2"};
    QTest::newRow("brackets around a link") << "(see www.a.com)" << QStringList{"www.a.com"};
    QTest::newRow("balanced bracket stays") << "https://en.wikipedia.org/wiki/A_(b)"
                                            << QStringList{"https://en.wikipedia.org/wiki/A_(b)"};
    QTest::newRow("mailto and news")
        << "mailto:a@b.c news:comp.x" << QStringList{"mailto:a@b.c", "news:comp.x"};
    QTest::newRow("ftp") << "FTP://files.x ftp.y.z" << QStringList{"FTP://files.x", "ftp.y.z"};
    // A bare prefix, a prefix glued to a preceding letter, and a www that follows an at sign
    // produce no link.
    QTest::newRow("prefix alone is no link") << "http:// www." << QStringList{};
    QTest::newRow("inside a word is no link") << "xwww.a.com" << QStringList{};
    QTest::newRow("e-mail address is no link") << "john@www.a.com" << QStringList{};
}

void TestWordUnderCaret::links()
{
    QFETCH(QString, text);
    QFETCH(QStringList, links);
    QStringList found;
    // Each span is cut out of the text, so the test compares strings in the order findLinks
    // returns them.
    for (const LinkSpan &span : findLinks(text))
        found << text.mid(span.start, span.length);
    QCOMPARE(found, links);
}

// No widgets are involved, so the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestWordUnderCaret)
#include "tst_wordundercaret.moc"
