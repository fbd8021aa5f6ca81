/*
 * Tests the Windows-1254 code page functions and the file text helpers built on them.
 * decodeWindows1254 and encodeWindows1254 are checked against Qt's own windows-1254 codec for all
 * 256 bytes, and characters outside the page must encode as '?' with the ok flag cleared.
 * splitFileText and splitFileBytes are checked on CR, LF and CR LF line ends, on NUL, and on
 * byte-order marks. encodeFileText must keep Windows-1254 when every character fits and switch to
 * UTF-8 with a BOM otherwise.
 */
#include "storage/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace fh;

class TstCodePage : public QObject
{
    Q_OBJECT

private slots:
    void everyByteDecodesAsIcuDoes();
    void everyByteEncodesBack();
    void unrepresentableCharacters_data();
    void unrepresentableCharacters();
    void fileTextLines_data();
    void fileTextLines();
    void fileTextKeepsWindows1254WhenEverythingFits();
    void fileTextFallsBackToUtf8WithBom();
};

void TstCodePage::everyByteDecodesAsIcuDoes()
{
    // Qt's decoder for the same code page is the reference; every single byte must decode without
    // error and give the same string as decodeWindows1254.
    QStringDecoder icu("windows-1254");
    QVERIFY(icu.isValid());
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString expected = icu.decode(byte);
        QVERIFY2(!icu.hasError(), qPrintable(QString::number(b, 16)));
        QCOMPARE(decodeWindows1254(byte), expected);
    }
}

void TstCodePage::everyByteEncodesBack()
{
    QStringEncoder icu("windows-1254");
    QVERIFY(icu.isValid());
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString text = decodeWindows1254(byte);
        bool ok = false;
        // Each decoded byte must encode back to itself with ok set, match Qt's encoder, and count
        // as representable.
        QCOMPARE(encodeWindows1254(text, &ok), byte);
        QVERIFY(ok);
        QCOMPARE(QByteArray(icu.encode(text)), byte);
        QVERIFY(isWindows1254Representable(text));
    }
}

void TstCodePage::unrepresentableCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("Greek letter") << "aΩb" << QByteArray("a?b");
    QTest::newRow("Chinese letter") << "中" << QByteArray("?");
    QTest::newRow("Latin letter outside the page") << "Ā" << QByteArray("?");
    QTest::newRow("character outside the BMP")
        << QString::fromUcs4(U"\U0001F600") << QByteArray("??");
}

void TstCodePage::unrepresentableCharacters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    bool ok = true;
    QCOMPARE(encodeWindows1254(text, &ok), expected);
    QVERIFY(!ok);
    QVERIFY(!isWindows1254Representable(text));
}

void TstCodePage::fileTextLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    const QStringList ab = {"a", "b"};
    // Empty input gives no lines. A final line end does not add an empty line, but a lone CR
    // before CR LF does.
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << ab;
    QTest::newRow("LF") << QByteArray("a\nb\n") << ab;
    QTest::newRow("CR") << QByteArray("a\rb\r") << ab;
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << ab;
    QTest::newRow("mixed line ends")
        << QByteArray("a\rb\nc\r\nd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("lone CR before CR LF is an empty line")
        << QByteArray("a\r\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("blank lines kept") << QByteArray("\r\n\r\na") << QStringList{"", "", "a"};
    // The NUL at index 5 ends the text, so "c" and "d" are dropped. The length is passed
    // explicitly because the literal contains a NUL.
    QTest::newRow("NUL ends the text") << QByteArray("a\r\nb\0c\r\nd", 9) << ab;
    QTest::newRow("Windows-1254 letters")
        << QByteArray("\xD0\xDD\xDE\xF0\xFD\xFE\x80") << QStringList{"ĞİŞğış€"};
    QTest::newRow("line ends between high bytes")
        << QByteArray("\x8D\r\n\x8A\r\xFF\n\r")
        << QStringList{QStringLiteral("\u008D"), "Š", "ÿ", ""};
    QTest::newRow("UTF-8 with BOM")
        << QByteArray("\xEF\xBB\xBFGiri\xC5\x9F\r\n\xCE\xA9") << QStringList{"Giriş", "Ω"};
    QTest::newRow("UTF-8 with BOM, NUL ends the text") << QByteArray("\xEF\xBB\xBF"
                                                                     "a\r\n\0b",
                                                                     7)
                                                       << QStringList{"a"};
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE"
                                             "a\0\r\0\n\0\xA9\x03",
                                             10)
                               << QStringList{"a", "Ω"};
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0a\0\r\0\n\x03\xA9", 10)
                               << QStringList{"a", "Ω"};
    QTest::newRow("UTF-16 LE, NUL ends the text") << QByteArray("\xFF\xFE"
                                                                "a\0\0\0b\0",
                                                                8)
                                                  << QStringList{"a"};
    // The single byte left after the last full UTF-16 unit becomes U+FFFD.
    QTest::newRow("UTF-16 with an odd byte") << QByteArray("\xFF\xFE"
                                                           "a\0b",
                                                           5)
                                             << QStringList{QStringLiteral("a\uFFFD")};
    QTest::newRow("BOM only") << QByteArray("\xEF\xBB\xBF") << QStringList();
}

void TstCodePage::fileTextLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QCOMPARE(splitFileText(bytes), expected);
    // Split as bytes, each line decodes to the line above; a file with a
    // byte-order mark is left to decoding.
    QList<QByteArrayView> lines;
    const bool bom = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
                     bytes.startsWith("\xFE\xFF");
    // splitFileBytes reports false for input with any of the three BOMs; only without one are its
    // byte lines decoded and compared.
    QCOMPARE(splitFileBytes(bytes, &lines), !bom);
    if (bom)
        return;
    QStringList decoded;
    for (const QByteArrayView line : std::as_const(lines))
        decoded << decodeWindows1254(line.toByteArray());
    QCOMPARE(decoded, expected);
}

void TstCodePage::fileTextKeepsWindows1254WhenEverythingFits()
{
    const QString text = QStringLiteral("Giriş € İ\r\n");
    const QByteArray bytes = encodeFileText(text);
    // Every character fits the page: ş, € and İ become 0xFE, 0x80 and 0xDD.
    QCOMPARE(bytes, QByteArray("Giri\xFE \x80 \xDD\r\n"));
    QCOMPARE(splitFileText(bytes), QStringList{"Giriş € İ"});
}

void TstCodePage::fileTextFallsBackToUtf8WithBom()
{
    const QString text = QStringLiteral("Giriş\r\nΩμέγα 中文\r\n");
    const QByteArray bytes = encodeFileText(text);
    // The Greek and Chinese letters do not fit, so the whole text is written as UTF-8 after the EF
    // BB BF mark, not just those characters.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(bytes.mid(3), text.toUtf8());
    QCOMPARE(splitFileText(bytes), (QStringList{"Giriş", "Ωμέγα 中文"}));
}

QTEST_GUILESS_MAIN(TstCodePage)
#include "tst_codepage.moc"
