// The last-resort handler and the about box.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ProgramRun.h"
#include "app/AboutBox.h"
#include "app/FolioharbourApplication.h"
#include "app/StorageWelcomeStorage.h"
#include "app/WelcomeDialog.h"
#include "storage/ProductInfo.h"

namespace {

// A widget whose event handler fails the way an undiscovered bug would.
class FailingWidget : public QWidget
{
protected:
    // Only events of type QEvent::User throw; every other event goes on to QWidget::event, so the
    // widget can still be created, shown and destroyed normally.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::logic_error("broken invariant");
        return QWidget::event(event);
    }
};

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void unknownErrorText()
    {
        // The message is compared exactly, CRLF line break and spelling included, so any change to
        // the wording in the application breaks this check.
        QCOMPARE(fh::FolioharbourApplication::unknownErrorText(QStringLiteral("boom"),
                                                               QStringLiteral("std::logic_error")),
                 QStringLiteral("An unknown error occured:\r\nboom (std::logic_error)"));
    }

    void uncaughtErrorIsShownAndTheProgramGoesOn()
    {
        // The cast relies on main creating a FolioharbourApplication as the application object.
        auto *app = static_cast<fh::FolioharbourApplication *>(QCoreApplication::instance());
        FailingWidget widget;
        QString shown;
        // The box is modal: read it and close it as soon as it appears.
        QTimer::singleShot(0, [&shown] {
            // The single-shot timer fires inside the modal box's event loop. QTRY_VERIFY then
            // polls until the box is the active modal widget before reading it.
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto *box = QApplication::activeModalWidget();
            // qt_msgbox_label is the object name QMessageBox gives its text label. If no such
            // label is found, shown stays empty and the checks after notify fail.
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                shown = label->text();
            box->close();
        });
        QEvent event(QEvent::User);
        // The exception thrown by the widget must be caught in notify, which returns false instead
        // of letting it escape.
        QVERIFY(!app->notify(&widget, &event));
        QVERIFY(
            shown.startsWith(QStringLiteral("An unknown error occured:\r\nbroken invariant (")));
        // After the parenthesis, only logic_error is required to appear, so any decoration the
        // platform adds to the reported type name is accepted.
        QVERIFY(shown.contains(QStringLiteral("logic_error")));
    }

    void aboutBoxClosesWithEnterEscapeAndOk_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        // Zero is not a key: the test clicks the OK button instead.
        QTest::newRow("OK button") << 0;
    }

    void aboutBoxClosesWithEnterEscapeAndOk()
    {
        QFETCH(int, key);
        QStringList opened;
        fh::AboutBox box(QStringLiteral("2.4 Lite Turkish (64bit)"), QStringLiteral("Arial"),
                         [&opened](const QString &page) { opened << page; });
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        if (key)
            QTest::keyClick(&box, Qt::Key(key));
        else
            QTest::mouseClick(box.okButton(), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        // Closing the box in any of the three ways must not call the page-opening callback.
        QVERIFY(opened.isEmpty());
        // The box must keep its fixed size of 360 by 396 after being shown.
        QCOMPARE(box.size(), QSize(360, 396));
    }

    void aboutBoxLinkOpensTheProductPage()
    {
        QStringList opened;
        fh::AboutBox box(QStringLiteral("v"), QStringLiteral("Arial"),
                         [&opened](const QString &page) { opened << page; });
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(box.linkLabel(), Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        // A single click on the link label calls the callback exactly once, with an address
        // starting with http.
        QVERIFY(opened.first().startsWith(QStringLiteral("http")));
    }

    // The desktop knows the program by its names, and a window's title is
    // exactly its own: a display name would be appended to every title by
    // the platform window.
    void windowTitlesAreTheProgramsOwn()
    {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Folioharbour Lite"));
        // The desktop knows the program by its desktop entry.
        QVERIFY(QGuiApplication::desktopFileName().endsWith(QLatin1String(".FolioharbourLite")));
        // Without a display name of its own it follows the application name.
        QCoreApplication::setApplicationName(QStringLiteral("probe"));
        const QString displayName = QGuiApplication::applicationDisplayName();
        // setIdentity puts the program's own names back after the probe, so the windows created
        // below get their real titles.
        fh::FolioharbourApplication::setIdentity();
        QCOMPARE(displayName, QStringLiteral("probe"));

        const auto titles = [](QWidget &w) {
            // Both the widget's title and its platform window's title are read, so a display name
            // appended by the platform would show up as a difference between the two.
            return QStringList{w.windowTitle(), w.windowHandle()->title()};
        };
        const auto twice = [](const QString &title) { return QStringList{title, title}; };

        QTemporaryDir root;
        fh::test::ScriptedHost host;
        fh::MainWindow window(host);
        window.state().locations.setBaseFolders(fh::test::programFolders(root));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With the window in its initial state the title is kSingleInstanceKey. Turning off
        // userStartOneInstance and marking the category changed makes updateWindowTitle return the
        // name with a leading asterisk.
        QCOMPARE(titles(window), twice(QString::fromLatin1(fh::kSingleInstanceKey)));
        window.state().user.userStartOneInstance = false;
        window.state().categoryChanged = true;
        window.updateWindowTitle();
        QCOMPARE(titles(window), twice(QStringLiteral("*Folioharbour Lite")));

        fh::AboutBox about(QString::fromLatin1(fh::kVersionText), QStringLiteral("Arial"),
                           [](const QString &) {});
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(titles(about), twice(QStringLiteral("Folioharbour Hakkında")));

        fh::StorageWelcomeStorage storage(window.state().locations, host);
        fh::WelcomeDialog welcome(QString::fromLatin1(fh::kVersionText), storage);
        welcome.show();
        QVERIFY(QTest::qWaitForWindowExposed(&welcome));
        QCOMPARE(titles(welcome), twice(QStringLiteral("Folioharbour Lite sürümüne hoşgeldiniz")));
    }
};

int main(int argc, char **argv)
{
    // The program's own application class is used rather than a plain QApplication, so its notify
    // and its names are the ones being tested.
    fh::FolioharbourApplication app(argc, argv);
    TestDialogs test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dialogs.moc"
