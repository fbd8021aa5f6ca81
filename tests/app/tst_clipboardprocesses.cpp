// Two real processes of the program on one X server, each on its own
// database: a page copied in one arrives in the other through the system
// clipboard, with every format, colour, design and freeform position. Keys
// are sent from outside as a user types them. Needs an X server (run under
// xvfb-run); elsewhere it skips.
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "ProgramProcess.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/transfer/ClipboardFormat.h"

using namespace fh;

namespace {

CategoryField field(const QString &description, const QByteArray &rtf, RelativeRect rect = {})
{
    CategoryField f;
    f.descriptionText = description;
    f.descriptionFontColor = 0x0000FF;
    f.descriptionBackgroundColor = 0xE0E0FF;
    f.backgroundColor = 0xF0FBFF;
    f.rect = rect;
    f.setRtf(rtf);
    return f;
}

// A freeform page with formatted, coloured text in the Turkish code page.
CategoryPage copiedPage()
{
    CategoryPage page;
    page.caption = QStringLiteral("Taşınan");
    page.titleText = QStringLiteral("Başlık");
    page.titleFontColor = 0x0000FF;
    page.titleBackgroundColor = 0xEEFFC0;
    page.design = QStringLiteral("FREEFORM");
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 "
                           "Arial;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                           "\\pard\\f0\\fs20 \\b kal\\'fdn\\b0  \\cf1 k\\'fdrm\\'fdz\\'fd\\cf0"
                           "\\par\r\n}\r\n";
    page.fields << field(QStringLiteral("Bir"), rtf, {500, 1000, 4000, 3000})
                << field(QStringLiteral("İki"), QByteArray(), {5000, 1000, 4500, 6000});
    return page;
}

// Equal pages, except that each freeform position may be off by what one
// pixel of a window of at least 500 pixels is in ten-thousandths.
bool samePageApartFromPixelRounding(CategoryPage a, const CategoryPage &b)
{
    if (a.fields.size() != b.fields.size())
        return false;
    constexpr int kOnePixel = 10000 / 500;
    for (int i = 0; i < a.fields.size(); ++i) {
        RelativeRect &r = a.fields[i].rect;
        const RelativeRect &s = b.fields.at(i).rect;
        if (qAbs(r.left - s.left) > kOnePixel || qAbs(r.top - s.top) > kOnePixel ||
            qAbs(r.width - s.width) > kOnePixel || qAbs(r.height - s.height) > kOnePixel)
            return false;
        r = s;
    }
    return a == b;
}

} // namespace

class TestClipboardProcesses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (const QString why = test::whyProgramProcessCannotRun(); !why.isEmpty())
            QSKIP(qPrintable(why));
    }

    void pageCopiedInOneProgramArrivesInTheOther()
    {
        test::ProgramHome source;
        QVERIFY(source.prepare({copiedPage()}));
        test::ProgramHome target;
        QVERIFY(target.prepare({}));
        const CategoryPage stored =
            readCategoryContent(test::readFile(source.categoryFile())).category.pages.constFirst();
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("vorher"));

        QVERIFY(source.start());
        QVERIFY(source.press(QStringLiteral("ctrl+shift+c")));
        // The clipboard of the X server now belongs to the copying program.
        QVERIFY(QTest::qWaitFor([clipboard] { return holdsPage(clipboard->text()); }, 30000));
        const ClipboardPage onClipboard = readClipboardPage(clipboard->text());
        QCOMPARE(onClipboard.status, ClipboardReadStatus::Read);
        // The page as the copying program would save it: the positions come
        // from the fields on screen, so they may differ from the file's by
        // the rounding to whole pixels.
        QVERIFY(samePageApartFromPixelRounding(onClipboard.page, stored));

        QVERIFY(target.start());
        const QByteArray before = test::readFile(target.categoryFile());
        QVERIFY(target.press(QStringLiteral("ctrl+v")));
        // The first change locks the category file: the paste has happened.
        QVERIFY(QTest::qWaitFor(
            [&] { return !(QFile::permissions(target.categoryFile()) & QFileDevice::WriteOwner); },
            30000));
        // An orderly end saves the pasted page.
        target.stop();
        QCOMPARE(target.process.exitStatus(), QProcess::NormalExit);
        const QByteArray after = test::readFile(target.categoryFile());
        QVERIFY(after != before);
        const CategoryReadResult saved = readCategoryContent(after);
        QCOMPARE(saved.status, 0);
        QVERIFY(!saved.damaged);
        QCOMPARE(saved.category.pages.size(), 1);
        QCOMPARE(saved.category.pages.constFirst(), onClipboard.page);

        // The copying program wrote nothing. With no clipboard manager on the
        // X server, nobody takes the copied page over when it ends.
        source.stop();
        QVERIFY(!holdsPage(clipboard->text()));
        QCOMPARE(readCategoryContent(test::readFile(source.categoryFile())).category.pages.size(),
                 1);
    }
};

QTEST_MAIN(TestClipboardProcesses)
#include "tst_clipboardprocesses.moc"
