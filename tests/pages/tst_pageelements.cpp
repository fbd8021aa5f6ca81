/*
 * Tests PageElements, which creates and finds the title line, description lines and rich text
 * fields on the pages of a QStackedWidget notebook, named by page and number. get functions create
 * on demand, while find functions only look up. Names decode back to kind, page and number. A
 * title or description pairs with the field of the same number. The tests also cover clearing,
 * line limits, focus tracking, font sizes, zoom, and pending pages that a PageSourceStub fills on
 * first lookup.
 */
#include "common/ScriptedHost.h"
#include "pages/ElementNames.h"
#include "pages/PageContentSource.h"
#include "pages/PageControlStyle.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTextField.h"
#include "storage/ProductInfo.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>
#include <stdexcept>

using namespace fh;

namespace {

// Fills waiting pages as the test says.
struct PageSourceStub : PageContentSource
{
    // Each test sets fill to record or react to the page numbers it is asked for; init() resets it
    // to do nothing.
    std::function<void(int)> fill;
    void fillPage(int page) override { fill(page); }
};

} // namespace

class TestPageElements : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void names();
    void decodeNames_data();
    void decodeNames();
    void elementNumberWithoutDigit();
    void pairing();
    void descriptionCreatedOnDemand();
    void onlyTheAskedFieldIsCreated();
    void creationProperties();
    void missingPageIsReported();
    void outOfRangeNumbersAreReported_data();
    void outOfRangeNumbersAreReported();
    void pagesAreAppendedInOrder();
    void clearTextFieldResetsFormatting();
    void clearingAgainUndoesWhatCameBetween_data();
    void clearingAgainUndoesWhatCameBetween();
    void clearPageElementsKeepsVisibility();
    void clearCategory();
    void lineRefusesUnstorableText_data();
    void lineRefusesUnstorableText();
    void focusSetsCurrentElement();
    void tabWalksTitleThenDescriptions();
    void fontSizesApplyToBlankFieldsOnly();
    void textZoomScalesTheDisplayOnly();
    void waitingPageFillsOnFirstLookup();
    void clearingPassesWaitingPagesOver();
    void failedFillEndsTheFilling();
    void noPageWaitsWithoutASource();
    void fontChangeFillsWaitingPagesFirst();
    void pagesClearedWhenUsed();
    void titlesAfterAPageWithoutElementsAreCleared();
    void storedTextTakesTheScrollBarItNeeds_data();
    void storedTextTakesTheScrollBarItNeeds();

private:
    // notebook and host belong to the test and are deleted in cleanup() after elements, which
    // holds pointers to both.
    QStackedWidget *notebook = nullptr;
    test::ScriptedHost *host = nullptr;
    PageElements *elements = nullptr;
    PageSourceStub source;
};

void TestPageElements::init()
{
    notebook = new QStackedWidget;
    notebook->resize(969, 728);
    host = new test::ScriptedHost;
    // Constructing the elements already gives the notebook page 1, as pagesAreAppendedInOrder
    // checks.
    elements = new PageElements(notebook, host);
    // The sizes start with text field 10, title 19 and description 18, as creationProperties
    // checks.
    elements->setFontSizes({10, 19, 18, 12, 11, 9});
    source.fill = [](int) {};
    elements->setContentSource(&source);
}

void TestPageElements::cleanup()
{
    delete elements;
    delete notebook;
    delete host;
}

void TestPageElements::names()
{
    // A name is "page", the page number, then "Title", or "de" with the description number, or
    // "rich" with the field number.
    QCOMPARE(titleLineName(7), QStringLiteral("page7Title"));
    QCOMPARE(descriptionLineName(12, 3), QStringLiteral("page12de3"));
    QCOMPARE(textFieldName(3, 10), QStringLiteral("page3rich10"));
}

void TestPageElements::decodeNames_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("kind");
    // Each data tag is the object name the created control must get, compared with the tag below.
    QTest::newRow("page12rich10") << 12 << 10 << int(ElementKind::TextField);
    QTest::newRow("page1Title") << 1 << 1 << int(ElementKind::TitleLine);
    QTest::newRow("page3de7") << 3 << 7 << int(ElementKind::DescriptionLine);
    // Page 50 and number 64 are the highest accepted, since 51 and 65 are refused in
    // outOfRangeNumbersAreReported.
    QTest::newRow("page50de64") << 50 << 64 << int(ElementKind::DescriptionLine);
    QTest::newRow("page9rich1") << 9 << 1 << int(ElementKind::TextField);
}

void TestPageElements::decodeNames()
{
    QFETCH(int, page);
    QFETCH(int, field);
    QFETCH(int, kind);
    // The page must exist before get functions can create its controls; see missingPageIsReported.
    elements->createPage(page);
    QWidget *w = nullptr;
    if (kind == int(ElementKind::TextField))
        w = elements->getTextField(page, field);
    else if (kind == int(ElementKind::TitleLine))
        w = elements->getTitleLine(page);
    else
        w = elements->getDescriptionLine(page, field);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(int(PageElements::getElementKind(w)), kind);
    QCOMPARE(PageElements::getPageNumberOfElement(w), page);
    // A title decodes to number 1, the field it pairs with.
    QCOMPARE(elements->getNumberOfFolioharbourElement(w), field);
    QVERIFY(host->errors.isEmpty());
}

void TestPageElements::elementNumberWithoutDigit()
{
    QLineEdit stray;
    stray.setObjectName(QStringLiteral("page3deX"));
    // A name with no digits after the kind gives -1 and reports a fault through the host.
    QCOMPARE(elements->getNumberOfFolioharbourElement(&stray), -1);
    QCOMPARE(host->errors, QStringList{"FATAL ERROR! getNumberOfFolioharbourElement"});
    QCOMPARE(pageNumberFromName(QStringLiteral("pageXrich1")), -1);
    // At most two digits are read, so page123 decodes as 12.
    QCOMPARE(pageNumberFromName(QStringLiteral("page123rich1")), 12);
}

void TestPageElements::pairing()
{
    elements->createPage(5);
    PageLineEdit *title = elements->getTitleLine(5);
    PageTextField *field1 = elements->findTextField(5, 1);
    // Getting the title did not create field 1, and find never creates.
    QVERIFY(!field1);
    // The title pairs with field 1, which is created on the spot.
    field1 = elements->getFieldOfElement(title);
    QVERIFY(field1);
    QCOMPARE(field1->objectName(), QStringLiteral("page5rich1"));
    PageLineEdit *description = elements->getDescriptionLine(5, 1);
    // A description pairs with the field of its own number, in both directions.
    QCOMPARE(elements->getFieldOfElement(description), field1);
    QCOMPARE(elements->getDescriptionOfField(field1), description);
    // An element never pairs with itself.
    QCOMPARE(elements->getFieldOfElement(field1), nullptr);
    QCOMPARE(elements->getDescriptionOfField(title), nullptr);
}

void TestPageElements::descriptionCreatedOnDemand()
{
    elements->createPage(5);
    PageTextField *field = elements->getTextField(5, 2);
    // getTextField makes only the field; the description line of the same number appears on first
    // pairing and can then be found by its name.
    QVERIFY(!elements->findDescriptionLine(5, 2));
    PageLineEdit *line = elements->getDescriptionOfField(field);
    QVERIFY(line);
    QCOMPARE(line->objectName(), QStringLiteral("page5de2"));
    QCOMPARE(elements->findElement(QStringLiteral("page5de2")), line);
}

void TestPageElements::onlyTheAskedFieldIsCreated()
{
    elements->createPage(2);
    for (int m = 1; m <= 4; ++m)
        QVERIFY(elements->getTextField(2, m));
    // Fields 1 to 4 already exist, so only the creation of field 9 may be signalled.
    QSignalSpy created(elements, &PageElements::elementCreated);
    PageTextField *nine = elements->getTextField(2, 9);
    QVERIFY(nine);
    QCOMPARE(created.count(), 1);
    QCOMPARE(nine->objectName(), QStringLiteral("page2rich9"));
    QVERIFY(nine->isHidden());
    // New controls start hidden at the placeholder (10, 10, 1, 1) until a design places them;
    // fields 5 to 8 are not made to fill the gap.
    QCOMPARE(nine->geometry(), QRect(10, 10, 1, 1));
    for (int m = 5; m <= 8; ++m)
        QVERIFY(!elements->findTextField(2, m));
    // Asking again finds the same control.
    QCOMPARE(elements->getTextField(2, 9), nine);
    QCOMPARE(created.count(), 1);
}

void TestPageElements::creationProperties()
{
    // Font name and grid are set before creation, so the new controls pick them up.
    elements->setMainFontName(QStringLiteral("Liberation Serif"));
    elements->setGrid(computePageGrid(969, 728));
    elements->createPage(3);
    PageLineEdit *title = elements->getTitleLine(3);
    PageLineEdit *description = elements->getDescriptionLine(3, 2);
    PageTextField *field = elements->getTextField(3, 2);

    for (QWidget *w : QList<QWidget *>{title, description, field}) {
        QVERIFY(w->isHidden());
        // Page 3 lives in notebook widget 2.
        QCOMPARE(w->parentWidget(), notebook->widget(2));
        QCOMPARE(w->font().family(), QStringLiteral("Liberation Serif"));
    }
    // Drawn through the cached looks that make a page switch fast.
    for (QWidget *w : QList<QWidget *>{title, description, field, field->verticalScrollBar()})
        QVERIFY(qobject_cast<PageControlStyle *>(w->style()));
    // Title rectangle from the grid for 969 by 728, 5 pixels from each side.
    QCOMPARE(title->geometry(), QRect(5, 4, 959, 36));
    QVERIFY(title->font().bold());
    QCOMPARE(title->font().pointSize(), 19);
    QCOMPARE(title->alignment(), Qt::AlignCenter);
    QCOMPARE(title->backgroundColor(), QColor(Qt::white));
    QCOMPARE(description->geometry(), QRect(10, 10, 1, 1));
    QVERIFY(!description->font().bold());
    QCOMPARE(description->font().pointSize(), 18);
    QCOMPARE(field->font().pointSize(), 10);
    QCOMPARE(field->backgroundColor(), QColor(Qt::white));
    // Tab is typed into the field rather than moving focus.
    QVERIFY(!field->tabChangesFocus());
    QCOMPARE(field->lineWrapMode(), QTextEdit::WidgetWidth);
    QVERIFY(title->text().isEmpty() && description->text().isEmpty());
    QVERIFY(field->toPlainText().isEmpty());
}

void TestPageElements::missingPageIsReported()
{
    // Page 4 was never created, and get functions create no pages, so each lookup fails and
    // reports.
    QVERIFY(!elements->getTextField(4, 1));
    QCOMPARE(host->errors,
             (QStringList{faultReportText(QStringLiteral("createTextFieldRichEdit")),
                          "Fatal Error! Could not create Field for Page 4, Feldnr: 1"}));
    host->errors.clear();
    QVERIFY(!elements->getTitleLine(4));
    QCOMPARE(host->errors.last(), QStringLiteral("Fatal Error! Could not create Title for Page 4"));
    QVERIFY(!elements->getDescriptionLine(4, 2));
    QCOMPARE(
        host->errors.last(),
        QStringLiteral("Fatal Error! Could not create Description for Page 4, Descriptionnr: 2"));
}

void TestPageElements::outOfRangeNumbersAreReported_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("field");
    QTest::newRow("field 0") << 1 << 0;
    QTest::newRow("field 65") << 1 << 65;
    QTest::newRow("page 51") << 51 << 1;
}

void TestPageElements::outOfRangeNumbersAreReported()
{
    QFETCH(int, page);
    QFETCH(int, field);
    QVERIFY(!elements->getTextField(page, field));
    // Each refusal reports two errors, the second naming page and field, and creates no page: even
    // page 51 leaves the notebook with its one page.
    QCOMPARE(host->errors.size(), 2);
    QCOMPARE(host->errors.last(),
             QStringLiteral("Fatal Error! Could not create Field for Page %1, Feldnr: %2")
                 .arg(page)
                 .arg(field));
    QCOMPARE(notebook->count(), 1);
}

void TestPageElements::pagesAreAppendedInOrder()
{
    QCOMPARE(notebook->count(), 1);
    QCOMPARE(elements->lastCreatedPage(), 1);
    notebook->setCurrentIndex(0);
    // Creating page 4 appends pages 2, 3 and 4 behind page 1 without changing the page shown.
    QVERIFY(elements->createPage(4));
    QCOMPARE(notebook->count(), 4);
    QCOMPARE(elements->lastCreatedPage(), 4);
    QCOMPARE(notebook->currentIndex(), 0); // the page shown before stays shown
    // Page widgets are named "Page" with a capital P and the number, unlike control names.
    QCOMPARE(notebook->widget(3)->objectName(), QStringLiteral("Page4"));
    QVERIFY(elements->getTextField(4, 1));
    QVERIFY(host->errors.isEmpty());
}

void TestPageElements::clearTextFieldResetsFormatting()
{
    PageTextField *field = elements->getTextField(1, 1);
    // Character and block formatting of every kind at once, all of which the clear must remove.
    field->setHtml(QStringLiteral("<p align=center><b><i><u><s><span style='font-size:30pt; "
                                  "color:#ff0000'>Hello</span></s></u></i></b></p>"));
    field->setBackgroundColor(Qt::yellow);
    field->show();
    field->setGeometry(20, 30, 200, 100);
    // The clear resets text, formatting and background but keeps the field shown at its place.
    elements->clearTextField(field);

    QVERIFY(field->toPlainText().isEmpty());
    QCOMPARE(field->backgroundColor(), QColor(Qt::white));
    QCOMPARE(field->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignLeft);
    const QTextCharFormat f = field->currentCharFormat();
    // 10 is the text field size set in init().
    QCOMPARE(f.fontPointSize(), 10.0);
    QVERIFY(f.fontWeight() != QFont::Bold);
    QVERIFY(!f.fontItalic() && !f.fontUnderline() && !f.fontStrikeOut());
    QVERIFY(f.foreground().color() != QColor(Qt::red));
    // What the user types next gets these attributes.
    field->textCursor().insertText(QStringLiteral("x"));
    QTextCursor c(field->document());
    c.movePosition(QTextCursor::End);
    QCOMPARE(c.charFormat().fontPointSize(), 10.0);
    QVERIFY(c.charFormat().fontWeight() != QFont::Bold);
    QVERIFY(!field->isHidden());
    QCOMPARE(field->geometry(), QRect(20, 30, 200, 100));
}

// A field cleared before is cleared again quickly while it is unchanged;
// whatever came in between is undone all the same.
void TestPageElements::clearingAgainUndoesWhatCameBetween_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("nothing") << 0;
    QTest::newRow("stored text") << 1;
    QTest::newRow("typed text") << 2;
    QTest::newRow("typing format only") << 3;
    QTest::newRow("alignment") << 4;
    QTest::newRow("background") << 5;
    QTest::newRow("font size while holding stored text") << 6;
    QTest::newRow("stored text, read") << 7;
}

void TestPageElements::clearingAgainUndoesWhatCameBetween()
{
    QFETCH(int, change);
    PageTextField *field = elements->getTextField(1, 1);
    elements->clearTextField(field);
    const QByteArray rtf = "{\\rtf1\\ansi {\\b\\fs40 big}\\par}";
    // Each case changes one thing between the two clears; the second clear must undo it.
    switch (change) {
    case 1:
        // Case 1 only stores RTF, while case 7 also loads it with ensureContent.
        field->deferContent(rtf);
        break;
    case 2:
        field->textCursor().insertText(QStringLiteral("typed"));
        break;
    case 3:
        field->setFontWeight(QFont::Bold);
        field->setFontItalic(true);
        break;
    case 4:
        field->setAlignment(Qt::AlignRight);
        break;
    case 5:
        field->setBackgroundColor(Qt::yellow);
        break;
    case 6:
        field->deferContent(rtf);
        // The text field size changes to 14 while stored text waits, which is why the expected
        // size is read from fontSizes() and not fixed at 10.
        elements->setFontSizes({14, 19, 18, 12, 11, 9});
        break;
    case 7:
        field->deferContent(rtf);
        field->ensureContent();
        break;
    default:
        break;
    }
    elements->clearTextField(field);

    const int size = elements->fontSizes().textField;
    QVERIFY(field->toPlainText().isEmpty());
    // No stored RTF may survive the second clear.
    QVERIFY(!field->hasStoredContent());
    QCOMPARE(field->backgroundColor(), QColor(Qt::white));
    QCOMPARE(field->font().pointSize(), size);
    // Widget font, document default font and typing format must all carry the current size.
    QCOMPARE(field->document()->defaultFont().pointSize(), size);
    QCOMPARE(field->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignLeft);
    const QTextCharFormat f = field->currentCharFormat();
    QCOMPARE(f.fontPointSize(), double(size));
    QVERIFY(f.fontWeight() != QFont::Bold && !f.fontItalic());
    field->textCursor().insertText(QStringLiteral("x"));
    QTextCursor c(field->document());
    c.movePosition(QTextCursor::End);
    QCOMPARE(c.charFormat().fontPointSize(), double(size));
    QVERIFY(c.charFormat().fontWeight() != QFont::Bold);
}

void TestPageElements::clearPageElementsKeepsVisibility()
{
    PageLineEdit *title = elements->getTitleLine(1);
    title->setText(QStringLiteral("T"));
    title->setFontColor(Qt::red);
    title->setBackgroundColor(Qt::yellow);
    PageTextField *shown = elements->getTextField(1, 1);
    PageTextField *hidden = elements->getTextField(1, 2);
    PageLineEdit *line = elements->getDescriptionLine(1, 1);
    shown->setPlainText(QStringLiteral("a"));
    hidden->setPlainText(QStringLiteral("b"));
    line->setText(QStringLiteral("d"));
    shown->show();
    shown->setGeometry(1, 2, 30, 40);

    // Title, description and both fields are emptied and the title's colours reset, but visibility
    // and geometry stay as they were.
    elements->clearPageElements(1);
    QVERIFY(title->text().isEmpty());
    QCOMPARE(title->fontColor(), QColor(Qt::black));
    QCOMPARE(title->backgroundColor(), QColor(Qt::white));
    QVERIFY(line->text().isEmpty());
    QVERIFY(shown->toPlainText().isEmpty() && hidden->toPlainText().isEmpty());
    QVERIFY(!shown->isHidden());
    QVERIFY(hidden->isHidden());
    QCOMPARE(shown->geometry(), QRect(1, 2, 30, 40));
}

void TestPageElements::clearCategory()
{
    elements->createPage(3);
    for (int n = 1; n <= 3; ++n) {
        elements->getTitleLine(n)->setText(QStringLiteral("title"));
        elements->getDescriptionLine(n, 1)->setText(QStringLiteral("line"));
        elements->getTextField(n, 1)->setPlainText(QStringLiteral("text"));
    }
    // Fields and lines are cleared by separate calls over all pages: clearing fields leaves
    // titles, clearing lines takes titles and descriptions.
    elements->clearCategoryFields();
    for (int n = 1; n <= 3; ++n) {
        QVERIFY(elements->findTextField(n, 1)->toPlainText().isEmpty());
        QCOMPARE(elements->findTitleLine(n)->text(), QStringLiteral("title"));
    }
    elements->clearCategoryLines();
    for (int n = 1; n <= 3; ++n) {
        QVERIFY(elements->findTitleLine(n)->text().isEmpty());
        QVERIFY(elements->findDescriptionLine(n, 1)->text().isEmpty());
    }
}

void TestPageElements::lineRefusesUnstorableText_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("refused");
    // Each row gives the start text, keys typed one by one, the text expected afterwards, and
    // whether the limit signal fired.
    QTest::newRow("up to 252 characters")
        << QString(250, 'a') << "bc" << QString(250, 'a') + "bc" << false;
    // 252 characters are the most a line keeps, so the 253rd key is dropped.
    QTest::newRow("the 253rd is refused") << QString(252, 'a') << "b" << QString(252, 'a') << true;
    // 251 letters plus the first typed one make 252, so the second typed letter is refused, the
    // same count as for plain ASCII letters.
    QTest::newRow("Turkish letters count once")
        << QString(251, u'ş') << "ğı" << QString(251, u'ş') + u'ğ' << true;
    // Typing < after a quote and a blank is refused, though the line is far below the limit.
    QTest::newRow("quote blank less-than") << "a\" "
                                           << "<"
                                           << "a\" " << true;
}

void TestPageElements::lineRefusesUnstorableText()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(bool, refused);
    PageLineEdit *line = elements->getDescriptionLine(1, 1);
    line->setText(start);
    line->setCursorPosition(start.size());
    QSignalSpy hits(elements, &PageElements::lineLengthLimitHit);
    for (const QChar ch : typed) {
        // Keys go in as events carrying text, so they pass through the line's own key handling.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(line, &press);
    }
    QCOMPARE(line->text(), result);
    // A refusal is reported by the lineLengthLimitHit signal, not through the host.
    QCOMPARE(!hits.isEmpty(), refused);
    QVERIFY(host->errors.isEmpty()); // no box per keystroke
}

void TestPageElements::focusSetsCurrentElement()
{
    PageTextField *field = elements->getTextField(1, 1);
    PageLineEdit *line = elements->getTitleLine(1);
    // Focus on a field makes it the current text field and clears the current line, and the other
    // way round.
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(field, &in);
    QCOMPARE(elements->currentTextField(), field);
    QCOMPARE(elements->currentLine(), nullptr);
    QCoreApplication::sendEvent(line, &in);
    QCOMPARE(elements->currentLine(), line);
    QCOMPARE(elements->currentTextField(), nullptr);
    elements->clearCurrentElements();
    QCOMPARE(elements->currentLine(), nullptr);

    // Entering a line by Tab leaves its text unselected.
    line->setText(QStringLiteral("title"));
    // A plain QLineEdit selects its whole text when entered by Tab; this line must not.
    QFocusEvent byTab(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(line, &byTab);
    QVERIFY(!line->hasSelectedText());
    QCOMPARE(elements->currentLine(), line);
}

void TestPageElements::tabWalksTitleThenDescriptions()
{
    elements->createPage(2);
    // Created out of order, as the three-column rows do.
    QWidget *title = elements->getTitleLine(2);
    // Descriptions are made in the order 1, 3, 2, 5, 4, yet the walk must visit them by number.
    for (int m : {1, 3, 2, 5, 4})
        elements->getDescriptionLine(2, m);
    elements->getTextField(2, 1);
    QStringList order;
    QWidget *w = title;
    for (int i = 0; i < 6; ++i) {
        order << w->objectName();
        // Steps along the focus chain, skipping widgets without Tab focus and any whose name does
        // not start with "page2".
        do {
            w = w->nextInFocusChain();
        } while (!(w->focusPolicy() & Qt::TabFocus) || !w->objectName().startsWith("page2"));
    }
    QCOMPARE(order, (QStringList{"page2Title", "page2de1", "page2de2", "page2de3", "page2de4",
                                 "page2de5"}));
}

void TestPageElements::fontSizesApplyToBlankFieldsOnly()
{
    PageTextField *blank = elements->getTextField(1, 1);
    PageTextField *written = elements->getTextField(1, 2);
    // Text with its own 20 point size, which a new default size must not touch.
    written->setHtml(QStringLiteral("<span style='font-size:20pt'>kept</span>"));
    PageLineEdit *title = elements->getTitleLine(1);
    PageLineEdit *line = elements->getDescriptionLine(1, 1);

    // Only the first three entries are checked here: text field 8, title 15, description 14.
    elements->setFontSizes({8, 15, 14, 12, 7, 6});
    QCOMPARE(blank->font().pointSize(), 8);
    QCOMPARE(blank->currentCharFormat().fontPointSize(), 8.0);
    QTextCursor c(written->document());
    c.movePosition(QTextCursor::End);
    QCOMPARE(c.charFormat().fontPointSize(), 20.0);
    QCOMPARE(title->font().pointSize(), 15);
    QCOMPARE(line->font().pointSize(), 14);

    elements->setMainFontName(QStringLiteral("Liberation Mono"));
    QCOMPARE(blank->font().family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(title->font().family(), QStringLiteral("Liberation Mono"));
    // The new family keeps the title bold.
    QVERIFY(title->font().bold());
}

// The zoom draws the text smaller or larger; the document, its stored form
// and the change signals are left alone.
void TestPageElements::textZoomScalesTheDisplayOnly()
{
    PageTextField *field = elements->getTextField(1, 1);
    field->resize(400, 300);
    field->show();
    notebook->show();
    field->deferContent("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs40 one\\par "
                        "two\\par three\\par}");
    field->ensureContent();
    const QByteArray stored = field->storedContent();
    // Height of the laid-out document at 100 percent, the reference for both zoom levels.
    const qreal fullHeight = field->document()->size().height();
    QSignalSpy changes(field, &QTextEdit::textChanged);

    elements->setTextZoomPercent(50);
    QCOMPARE(field->zoomPercent(), 50);
    const qreal zoomedHeight = field->document()->size().height();
    // At 50 percent the height must fall below 0.7 of the full height; it need not halve exactly.
    QVERIFY2(zoomedHeight < fullHeight * 0.7, qPrintable(QString::number(zoomedHeight)));
    QVERIFY(field->cursorRect().height() < 30);
    // No textChanged signal and unchanged stored RTF show the zoom did not rewrite the document.
    QCOMPARE(changes.size(), 0);
    QVERIFY(field->hasStoredContent());
    QCOMPARE(field->storedContent(), stored);

    elements->setTextZoomPercent(100);
    // Going back to 100 restores exactly the first height.
    QCOMPARE(field->document()->size().height(), fullHeight);
    // A field made later takes the zoom of its siblings.
    elements->setTextZoomPercent(80);
    elements->createPage(2);
    PageTextField *later = elements->getTextField(2, 1);
    QVERIFY(later);
    QCOMPARE(later->zoomPercent(), 80);
}

void TestPageElements::waitingPageFillsOnFirstLookup()
{
    QList<int> filled;
    bool fillingSeen = false;
    source.fill = ([&](int page) {
        filled << page;
        // Read inside the fill, where it must be true.
        fillingSeen = elements->isFillingPage();
        // The source looks up the page it fills.
        elements->getTitleLine(page)->setText(QStringLiteral("dolu"));
    });
    elements->createPage(3);
    elements->setPagePending(2, true);
    elements->setPagePending(3, true);
    QVERIFY(elements->isPagePending(2));
    QVERIFY(!elements->isPagePending(1));

    // Page 1 is not pending and find does not create field 1, so this lookup fills nothing.
    QVERIFY(elements->findTextField(1, 1) == nullptr);
    QVERIFY(filled.isEmpty());
    // The first lookup on pending page 2 fills that page once, even though the fill looks up page
    // 2 again; page 3 stays pending.
    PageLineEdit *title = elements->findTitleLine(2);
    QCOMPARE(filled, QList<int>{2});
    QVERIFY(fillingSeen);
    QVERIFY(!elements->isFillingPage());
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("dolu"));
    QVERIFY(!elements->isPagePending(2));
    // A later lookup on the filled page does not fill it again.
    elements->findTextField(2, 1);
    QCOMPARE(filled, QList<int>{2});

    // Fills every page still pending, here only page 3.
    elements->fillPendingPages();
    QCOMPARE(filled, (QList<int>{2, 3}));
    // Page numbers 0 and kMaxPages + 1 are ignored.
    elements->setPagePending(0, true);
    elements->setPagePending(kMaxPages + 1, true);
    QVERIFY(!elements->isPagePending(0));
    QVERIFY(!elements->isPagePending(kMaxPages + 1));
}

// Edits count again after a fill that failed.
void TestPageElements::failedFillEndsTheFilling()
{
    source.fill = ([](int) { throw std::runtime_error("fill"); });
    elements->createPage(2);
    elements->setPagePending(2, true);
    // The exception leaves findTitleLine, yet the filling state and the page's pending flag are
    // both cleared.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, elements->findTitleLine(2));
    QVERIFY(!elements->isFillingPage());
    QVERIFY(!elements->isPagePending(2));
}

void TestPageElements::noPageWaitsWithoutASource()
{
    int fills = 0;
    source.fill = [&](int) { ++fills; };
    elements->createPage(2);
    elements->setPagePending(2, true);
    // The source going away ends the wait: the page stays as it is.
    elements->setContentSource(nullptr);
    QVERIFY(!elements->isPagePending(2));
    // Page 2's title was never made and find does not create it, so the result is null and no fill
    // runs.
    QVERIFY(elements->findTitleLine(2) == nullptr);
    QVERIFY(host->errors.isEmpty());
    // A wait nobody could end is a fault, not a page that stays empty unnoticed.
    elements->setPagePending(2, true);
    QVERIFY(!elements->isPagePending(2));
    // Marking a page pending without a source is refused and reported as a fault of
    // setPagePending.
    QCOMPARE(host->errors, QStringList{faultReportText(QStringLiteral("setPagePending"))});
    QCOMPARE(fills, 0);
}

void TestPageElements::clearingPassesWaitingPagesOver()
{
    int fills = 0;
    source.fill = ([&](int) { ++fills; });
    elements->createPage(2);
    elements->getTitleLine(2)->setText(QStringLiteral("x"));
    elements->getTextField(2, 1)->setPlainText(QStringLiteral("y"));
    elements->setPagePending(1, true);
    elements->setPagePending(2, true);
    // Clearing whole categories does not fill pending pages first.
    elements->clearCategoryFields();
    elements->clearCategoryLines();
    QCOMPARE(fills, 0);
    // Clearing one page ends its wait without filling it.
    elements->clearPageElements(2);
    QVERIFY(!elements->isPagePending(2));
    QCOMPARE(fills, 0);
    // Lookups after the clear no longer fill page 2.
    QVERIFY(elements->findTitleLine(2)->text().isEmpty());
    QVERIFY(elements->findTextField(2, 1)->toPlainText().isEmpty());
    QCOMPARE(fills, 0);
    // Drops every wait, so looking into page 1 fills nothing.
    elements->forgetPendingPages();
    QVERIFY(!elements->isPagePending(1));
    elements->findTitleLine(1);
    QCOMPARE(fills, 0);
}

// A waiting page is filled as the load would have filled it, with the fonts
// of that time, and the change then applies to it as to a shown page.
void TestPageElements::fontChangeFillsWaitingPagesFirst()
{
    QStringList fontsAtFill;
    QList<int> sizesAtFill;
    source.fill = ([&](int) {
        fontsAtFill << elements->mainFontName();
        sizesAtFill << elements->fontSizes().textField;
    });
    elements->createPage(2);
    elements->setPagePending(2, true);
    // The same sizes as in init() change nothing, so page 2 stays pending.
    elements->setFontSizes({10, 19, 18, 12, 11, 9});
    QVERIFY(elements->isPagePending(2));
    // Title and description lines take a new size whether filled or not.
    elements->setFontSizes({10, 21, 16, 12, 11, 9});
    QVERIFY(elements->isPagePending(2));
    // The text field size goes from 10 to 14, so page 2 is filled first, and its fill still sees
    // 10.
    elements->setFontSizes({14, 21, 16, 12, 11, 9});
    QCOMPARE(sizesAtFill, QList<int>{10});
    QVERIFY(!elements->isPagePending(2));

    elements->setPagePending(2, true);
    fontsAtFill.clear();
    const QString before = elements->mainFontName();
    // The same name causes no fill; a new name fills first, with the old name still in place.
    elements->setMainFontName(before);
    QVERIFY(elements->isPagePending(2));
    elements->setMainFontName(QStringLiteral("DejaVu Sans"));
    QCOMPARE(fontsAtFill, QStringList{before});
    QVERIFY(!elements->isPagePending(2));
}

// A cleared category empties each page when it is next looked into, before
// it is filled; until then nothing of it changes.
void TestPageElements::pagesClearedWhenUsed()
{
    QList<bool> emptyAtFill;
    source.fill = ([&](int page) {
        emptyAtFill << elements->findTextField(page, 1)->toPlainText().isEmpty();
    });
    elements->createPage(2);
    PageLineEdit *title = elements->getTitleLine(2);
    PageTextField *field = elements->getTextField(2, 1);
    PageLineEdit *description = elements->getDescriptionLine(2, 1);
    title->setText(QStringLiteral("başlık"));
    description->setText(QStringLiteral("açıklama"));
    // Inserted through a cursor, which leaves an undo step on the document.
    QTextCursor(field->document()).insertText(QStringLiteral("eski metin"));
    QVERIFY(field->document()->isUndoAvailable());
    QSignalSpy edits(elements, &PageElements::elementTextChanged);
    bool fillingAtEdit = false;
    connect(elements, &PageElements::elementTextChanged, this,
            [&] { fillingAtEdit = elements->isFillingPage(); });

    // Marks pages to be cleared on next use: page 2 is waiting, not pending, and keeps its text
    // until then.
    elements->clearPagesWhenUsed();
    QVERIFY(elements->isPageWaiting(2));
    QVERIFY(!elements->isPagePending(2));
    QCOMPARE(title->text(), QStringLiteral("başlık"));
    QCOMPARE(field->toPlainText(), QStringLiteral("eski metin"));

    elements->setPagePending(2, true);
    // The lookup clears page 2 and then fills it, so the fill already sees an empty field.
    QCOMPARE(elements->findTitleLine(2), title);
    QCOMPARE(emptyAtFill, QList<bool>{true});
    QVERIFY(title->text().isEmpty());
    QVERIFY(description->text().isEmpty());
    QVERIFY(field->toPlainText().isEmpty());
    // The clear also drops the undo history, so the old text cannot be brought back.
    QVERIFY(!field->document()->isUndoAvailable());
    QVERIFY(!edits.isEmpty());
    // The text-change signals of the clear arrive while isFillingPage is true.
    QVERIFY(fillingAtEdit);
    QVERIFY(!elements->isPageWaiting(2));
}

// Pages come into use in any order: a title after a page without one is
// cleared too.
void TestPageElements::titlesAfterAPageWithoutElementsAreCleared()
{
    elements->createPage(3);
    PageLineEdit *title = elements->getTitleLine(3);
    title->setText(QStringLiteral("üçüncü"));
    // Page 2 exists but has no title; clearing the lines still reaches page 3.
    QVERIFY(!elements->findTitleLine(2));
    elements->clearCategoryLines();
    QVERIFY(title->text().isEmpty());
}

void TestPageElements::storedTextTakesTheScrollBarItNeeds_data()
{
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<bool>("scrollBar");
    QTest::newRow("fits") << 2 << false;
    QTest::newRow("longer than the field") << 60 << true;
}

void TestPageElements::storedTextTakesTheScrollBarItNeeds()
{
    QFETCH(int, paragraphs);
    QFETCH(bool, scrollBar);
    PageTextField *field = elements->getTextField(1, 1);
    field->setGeometry(10, 10, 300, 200);
    field->show();
    notebook->show();
    // Waits until the window is exposed, so the scroll bar's visibility reflects a real layout.
    QVERIFY(QTest::qWaitForWindowExposed(notebook));
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 ";
    for (int i = 0; i < paragraphs; ++i)
        rtf += "bir iki \\'fc\\'e7 d\\'f6rt be\\'fe alt\\'fd yedi sekiz dokuz on\\par ";
    rtf += "}";
    field->deferContent(rtf);
    // On a shown field deferContent leaves nothing deferred: the text is loaded at once.
    QVERIFY(!field->hasDeferredContent());
    QCOMPARE(field->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // The vertical bar shows only for 60 paragraphs in the 300 by 200 field; the policy is
    // as-needed either way.
    QCOMPARE(field->verticalScrollBar()->isVisible(), scrollBar);
    // The text is laid out for the width it is shown in.
    QCOMPARE(qRound(field->document()->pageSize().width()), field->viewport()->width());
    QCOMPARE(field->document()->blockCount(), paragraphs);
}

QTEST_MAIN(TestPageElements)
#include "tst_pageelements.moc"
