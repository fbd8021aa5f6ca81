// Two real processes of the program on one X server, each on its own
// database: a page copied in one arrives in the other through the system
// clipboard, with every format, colour, design and freeform position. Keys
// are sent from outside as a user types them. Needs an X server (run under
// xvfb-run); elsewhere it skips.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramFiles.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryModel.h"
#include "persistence/transfer/ClipboardFormat.h"
#include "storage/CodePage.h"
#include "storage/ColumnFile.h"
#include "storage/ColumnRecord.h"
#include "storage/FileNames.h"
#include "storage/ProductInfo.h"
#include "storage/SettingsFile.h"
#include "storage/UserSettings.h"

#include <memory>

using namespace fh;
using fh::test::fileText;
using fh::test::programPath;
using fh::test::writeFile;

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

// A program installation of its own: settings, column and category files.
struct Installation
{
    QTemporaryDir root;

    QString home() const { return root.filePath(QStringLiteral("home")); }
    QString database() const
    {
        return root.filePath(QStringLiteral("home/Documents/Folioharbour Lite/"));
    }
    QString categoryFile() const { return database() + getCategoryFileName(1); }

    bool prepare(const QList<CategoryPage> &pages)
    {
        if (!root.isValid())
            return false;
        for (const char *dir : {"run", "home/data/Folioharbour Lite", "home/cfg", "tmp",
                                "home/Documents/Folioharbour Lite"}) {
            if (!QDir().mkpath(root.filePath(QString::fromLatin1(dir))))
                return false;
        }
        QFile::setPermissions(root.filePath(QStringLiteral("run")), QFileDevice::ReadOwner |
                                                                        QFileDevice::WriteOwner |
                                                                        QFileDevice::ExeOwner);
        TUser user;
        user.userStartOneInstance = false;
        TColumn column;
        setEmptyColumn(column);
        if (!writeFile(root.filePath(QStringLiteral("home/data/Folioharbour Lite/UserLite.xml")),
                       fileText(settingsFileLines(user, QString::fromLatin1(kVersionText)))) ||
            !writeFile(database() + QStringLiteral("Column1.xml"),
                       fileText(columnFileLines(column, QString::fromLatin1(kVersionText)))))
            return false;
        for (int n = 1; n <= 20; ++n) {
            CategoryModel model;
            model.pages = n == 1 ? pages : QList<CategoryPage>();
            const QByteArray content =
                model.pages.isEmpty() ? newCategoryFileContent() : writeCategoryContent(model);
            if (!writeFile(database() + getCategoryFileName(n), content))
                return false;
        }
        return true;
    }

    void start(QProcess &process)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("home/cfg")));
        env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(programPath(), {});
    }
};

// Runs xdotool; false when it fails.
bool xdotool(const QStringList &arguments, QString *output = nullptr)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
    return true;
}

// The program's window, once it is shown.
QString windowOf(const QProcess &process)
{
    QString found;
    xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--pid"), QString::number(process.processId())},
            &found);
    return found.section(QLatin1Char('\n'), 0, 0);
}

// The key as a user presses it while the window has the focus.
bool pressKey(const QString &window, const QString &key)
{
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}) &&
           xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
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

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
}

// A program process that ends with the test, also when a check fails.
struct Running : QProcess
{
    ~Running() override { stop(*this); }
};

} // namespace

class TestClipboardProcesses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        if (!QFile::exists(programPath()))
            QSKIP("the program is not built");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
    }

    void pageCopiedInOneProgramArrivesInTheOther()
    {
        Installation source;
        QVERIFY(source.prepare({copiedPage()}));
        Installation target;
        QVERIFY(target.prepare({}));
        const CategoryPage stored =
            readCategoryContent(test::readFile(source.categoryFile())).category.pages.constFirst();
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("vorher"));

        Running copying;
        source.start(copying);
        QVERIFY(copying.waitForStarted());
        const QString sourceWindow = windowOf(copying);
        QVERIFY(!sourceWindow.isEmpty());
        QVERIFY(pressKey(sourceWindow, QStringLiteral("ctrl+shift+c")));
        // The clipboard of the X server now belongs to the copying program.
        QVERIFY(QTest::qWaitFor([clipboard] { return holdsPage(clipboard->text()); }, 30000));
        const ClipboardPage onClipboard = readClipboardPage(clipboard->text());
        QCOMPARE(onClipboard.status, ClipboardReadStatus::Read);
        // The page as the copying program would save it: the positions come
        // from the fields on screen, so they may differ from the file's by
        // the rounding to whole pixels.
        QVERIFY(samePageApartFromPixelRounding(onClipboard.page, stored));

        Running pasting;
        target.start(pasting);
        QVERIFY(pasting.waitForStarted());
        const QString targetWindow = windowOf(pasting);
        QVERIFY(!targetWindow.isEmpty());
        const QByteArray before = test::readFile(target.categoryFile());
        QVERIFY(pressKey(targetWindow, QStringLiteral("ctrl+v")));
        // The first change locks the category file: the paste has happened.
        QVERIFY(QTest::qWaitFor(
            [&] { return !(QFile::permissions(target.categoryFile()) & QFileDevice::WriteOwner); },
            30000));
        // An orderly end saves the pasted page.
        stop(pasting);
        QCOMPARE(pasting.exitStatus(), QProcess::NormalExit);
        const QByteArray after = test::readFile(target.categoryFile());
        QVERIFY(after != before);
        const CategoryReadResult saved = readCategoryContent(after);
        QCOMPARE(saved.status, 0);
        QVERIFY(!saved.damaged);
        QCOMPARE(saved.category.pages.size(), 1);
        QCOMPARE(saved.category.pages.constFirst(), onClipboard.page);

        // The copying program wrote nothing. With no clipboard manager on the
        // X server, nobody takes the copied page over when it ends.
        stop(copying);
        QVERIFY(!holdsPage(clipboard->text()));
        QCOMPARE(readCategoryContent(test::readFile(source.categoryFile())).category.pages.size(),
                 1);
    }
};

QTEST_MAIN(TestClipboardProcesses)
#include "tst_clipboardprocesses.moc"
