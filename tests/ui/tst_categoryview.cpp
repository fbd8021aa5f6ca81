// The binding between a category model and the live page elements: what
// showCategory puts on the pages, collectCategory gives back.
#include "common/FakeLocks.h"
#include "common/RecordingShell.h"
#include "common/ScriptedHost.h"
#include "geometry/PageDesign.h"
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryModel.h"
#include "rtf/RtfPlainText.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"
#include "storage/AppState.h"
#include "ui/CategoryView.h"

#include <QBuffer>
#include <QImage>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

using namespace fh;

namespace {

// One formatted piece of text for richText; a default-constructed (invalid) colour means the run
// keeps the document's default colour or background.
struct Run
{
    Run(const QString &t, bool b = false, const QColor &c = QColor(), const QColor &bg = QColor())
        : text(t), bold(b), color(c), background(bg)
    {
    }
    // Text of the run; exactly "\n" is read by richText as a paragraph break, not as text.
    QString text;
    bool bold;
    QColor color;
    QColor background;
};

// Rich text as the text fields export it (their font is Arial), built from
// formatted runs; a run with text "\n" starts a new paragraph.
QByteArray richText(const QList<Run> &runs)
{
    // A fresh document per call, so no format leaks between calls and equal runs always give the
    // same bytes.
    QTextDocument document;
    // Arial 10 matches what the text fields export, so a field's stored bytes and bytes collected
    // back can be compared byte for byte.
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor cursor(&document);
    for (const Run &run : runs) {
        // A paragraph-break run opens a new block and inserts no characters; its formatting values
        // are ignored.
        if (run.text == QLatin1String("\n")) {
            cursor.insertBlock();
            continue;
        }
        // Only properties the run sets go into the format; an unset bold or colour stays absent
        // instead of being written as normal or black.
        QTextCharFormat format;
        if (run.bold)
            format.setFontWeight(QFont::Bold);
        if (run.color.isValid())
            format.setForeground(run.color);
        if (run.background.isValid())
            format.setBackground(run.background);
        cursor.insertText(run.text, format);
    }
    // The whole document is serialised, so these bytes are also what a field is expected to give
    // back when its stored text is untouched.
    return writeRtf(&document);
}

// A field holding a 2 x 2 PNG picture between blanks.
QByteArray pictureRichText()
{
    // The picture is built by hand because richText has no picture run; its size and colour only
    // need to give valid PNG bytes.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The picture group carries the PNG bytes as hex digits inside a \pict group, and the blanks
    // on both sides make sure only the picture can make the field non-empty.
    return "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Arial;}}\r\n"
           "\\pard\\f0\\fs20   {\\pict\\pngblip\\picw2\\pich2\\picwgoal30\\pichgoal30 " +
           png.toHex() + "}   \\par\r\n}\r\n";
}

// Builds a field through setRtf so the field's own view of its rich text is set the same way a
// loaded file sets it.
CategoryField field(const QString &description, ColorValue background, const QByteArray &rtf)
{
    CategoryField f;
    f.descriptionText = description;
    f.backgroundColor = background;
    f.setRtf(rtf);
    return f;
}

// A page of a fixed design with numbered fields: field k gets the description "Alan k", a white
// background and the text "k. alan", and the title is the caption with a suffix, so every page
// differs from the others.
CategoryPage fixedPage(const QString &caption, const QString &design, int fields)
{
    CategoryPage page;
    page.caption = caption;
    page.design = design;
    page.titleText = caption + QStringLiteral(" başlığı");
    for (int k = 1; k <= fields; ++k)
        page.fields << field(QStringLiteral("Alan %1").arg(k), kColorWhite,
                             richText({{QStringLiteral("%1. alan").arg(k)}}));
    // Position rectangles are left at their defaults here; only FREEFORM pages in these tests set
    // them.
    return page;
}

// Several pages as a loaded file gives them: fixed designs, a headline
// design, a FREEFORM page with positions and hidden description lines,
// colours everywhere, formatted Turkish text.
CategoryModel sampleCategory()
{
    CategoryModel model;

    // The first page is the one on screen after showCategory, so its fields are read at once while
    // the later pages stay pending.
    CategoryPage square =
        fixedPage(QStringLiteral("Haftalık"), QStringLiteral("FOUR_FIELDS_SQUARES"), 4);
    // Colour values put the red part in the low byte: 0x0000C0 comes back from the widget as
    // QColor(0xC0, 0, 0).
    square.titleFontColor = 0x0000C0;       // dark red
    square.titleBackgroundColor = 0xF0FBFF; // cream
    square.fields[0].descriptionFontColor = 0x800000;
    square.fields[0].descriptionBackgroundColor = 0xC0DCC0;
    // Checked in categoryComesBackAsShown: 0xF0CAA6 must appear as QColor(0xA6, 0xCA, 0xF0) on
    // field 1 of page 1.
    square.fields[0].backgroundColor = 0xF0CAA6;
    // Mixed bold, coloured, highlighted runs and Turkish letters across two paragraphs, to prove
    // the formatting survives the trip through the widgets.
    square.fields[1].setRtf(
        richText({{QStringLiteral("Kalın "), true},
                  {QStringLiteral("kırmızı"), false, QColor(0xC0, 0, 0)},
                  {QStringLiteral("\n")},
                  {QStringLiteral("Çarşamba ğüşiöç İı "), true, QColor(0, 0x80, 0)},
                  {QStringLiteral("vurgulu"), false, QColor(), QColor(0xFF, 0xFF, 0)}}));
    // Quotes, angle brackets, braces and a backslash, characters RTF and markup have to escape.
    square.fields[2].setRtf(richText({{QStringLiteral("Karakterler \" < > { } \\ ")}}));
    // An empty field, which must come back empty rather than as the RTF of an empty document.
    square.fields[3].setRtf(QByteArray());
    model.pages << square;

    // Field 1 of this design is a headline: its description line is not shown.
    CategoryPage headline =
        fixedPage(QStringLiteral("Başlıklı"), QStringLiteral("THREE_FIELDS_BIG_TOP"), 3);
    // The description line is hidden and its text cleared, as a file stores it for this design.
    headline.fields[0].descriptionVisible = false;
    headline.fields[0].descriptionText.clear();
    model.pages << headline;

    CategoryPage freeform;
    freeform.caption = QStringLiteral("Serbest");
    freeform.design = QString::fromLatin1(kFreeformDesign);
    freeform.titleText = QStringLiteral("Serbest sayfa");
    // Rectangles in ten-thousandths of the page: two halves side by side over the top 40 percent,
    // then one full-width field from 45 percent down to the bottom.
    const RelativeRect rects[] = {
        {0, 0, 5000, 4000}, {5000, 0, 5000, 4000}, {0, 4500, 10000, 5500}};
    for (int k = 0; k < 3; ++k) {
        CategoryField f = field(QStringLiteral("Serbest %1").arg(k + 1), 0xFFFF00,
                                richText({{QStringLiteral("serbest alan %1").arg(k + 1), k == 1}}));
        f.rect = rects[k];
        freeform.fields << f;
    }
    // Hides the middle field's description, which categoryComesBackAsShown checks through
    // findDescriptionLine(3, 2).
    freeform.fields[1].descriptionVisible = false;
    freeform.fields[1].descriptionText.clear();
    model.pages << freeform;

    // A caption of "-" and a cleared title test a page with no title text.
    CategoryPage week = fixedPage(QStringLiteral("-"), QStringLiteral("SEVEN_FIELDS_WEEK"), 7);
    week.titleText.clear();
    model.pages << week;
    return model;
}

// The first difference between two categories, empty when equal; positions
// of FREEFORM fields may differ by the given tolerance.
QString difference(const CategoryModel &expected, const CategoryModel &actual, int tolerance = 0)
{
    // Page count first, so the per-page loop below can index both lists safely.
    if (expected.pages.size() != actual.pages.size())
        return QStringLiteral("page count %1, expected %2")
            .arg(actual.pages.size())
            .arg(expected.pages.size());
    for (int p = 0; p < expected.pages.size(); ++p) {
        const CategoryPage &e = expected.pages.at(p);
        const CategoryPage &a = actual.pages.at(p);
        const QString where = QStringLiteral("tab %1: ").arg(p);
        if (e.caption != a.caption || e.design != a.design)
            return where + QStringLiteral("caption/design %1/%2").arg(a.caption, a.design);
        if (e.titleVisible != a.titleVisible || e.titleText != a.titleText ||
            e.titleFontColor != a.titleFontColor ||
            e.titleBackgroundColor != a.titleBackgroundColor)
            return where + QStringLiteral("title '%1' visible %2 colours %3/%4")
                               .arg(a.titleText)
                               .arg(a.titleVisible)
                               .arg(a.titleFontColor, 6, 16)
                               .arg(a.titleBackgroundColor, 6, 16);
        if (e.fields.size() != a.fields.size())
            return where + QStringLiteral("%1 fields").arg(a.fields.size());
        for (int k = 0; k < e.fields.size(); ++k) {
            // Copies, because the expected field's rect is overwritten below before the full
            // comparison.
            CategoryField ef = e.fields.at(k);
            CategoryField af = a.fields.at(k);
            const QString at = where + QStringLiteral("field %1: ").arg(k + 1);
            // With tolerance 0 this is an exact comparison; only FREEFORM rectangles have non-zero
            // values to compare.
            const auto near = [tolerance](int x, int y) { return qAbs(x - y) <= tolerance; };
            if (!near(ef.rect.left, af.rect.left) || !near(ef.rect.top, af.rect.top) ||
                !near(ef.rect.width, af.rect.width) || !near(ef.rect.height, af.rect.height))
                return at + QStringLiteral("rect %1 %2 %3 %4")
                                .arg(af.rect.left)
                                .arg(af.rect.top)
                                .arg(af.rect.width)
                                .arg(af.rect.height);
            // Once the rectangle is within tolerance it is copied over, so the full comparison
            // below judges only the remaining properties.
            ef.rect = af.rect;
            // Rich text is checked on its own first, so a mismatch prints both RTF texts instead
            // of the generic field message.
            if (ef.rtf != af.rtf)
                return at + QStringLiteral("rich text\n%1\nexpected\n%2")
                                .arg(QString::fromLatin1(af.rtf), QString::fromLatin1(ef.rtf));
            // Any other difference ends up here; the message lists the description, colours,
            // background and empty flag of the collected field.
            if (!(ef == af))
                return at + QStringLiteral("description '%1' visible %2 colours %3/%4 "
                                           "background %5 empty %6")
                                .arg(af.descriptionText)
                                .arg(af.descriptionVisible)
                                .arg(af.descriptionFontColor, 6, 16)
                                .arg(af.descriptionBackgroundColor, 6, 16)
                                .arg(af.backgroundColor, 6, 16)
                                .arg(af.empty);
        }
    }
    // An empty string means no difference was found; callers pass it to QVERIFY2 as the failure
    // text.
    return QString();
}

} // namespace

class TestCategoryView : public QObject
{
    Q_OBJECT

    test::ScriptedHost m_host;
    // Receives the shell calls CategoryView makes; it is not reset in init, unlike the host and
    // state.
    test::RecordingShell m_shell;
    // Shared application state; init replaces it with a fresh one before each test and points it
    // at the scripted host.
    AppState m_state;
    test::FakeLocks m_locks;
    // Owns the page area through Qt parenting, so resetting it also deletes m_area.
    std::unique_ptr<QWidget> m_window;
    // Borrowed pointer into m_window's children; it becomes invalid once the window is reset.
    PageArea *m_area = nullptr;
    // Holds references to the area and the shell, so cleanup destroys it before the window.
    std::unique_ptr<CategoryView> m_view;

    // Half a pixel of the page area in ten-thousandths, the most a position
    // can move when it is laid out in whole pixels and measured back.
    int halfPixel() const
    {
        // For a notebook 1000 by 700 pixels: 5000 / 700 = 7, plus one gives 8, which covers the
        // rounding down of the integer division.
        const QSize size = m_area->notebook()->size();
        // The smaller side gives the bigger step per pixel, so one value covers both horizontal
        // and vertical positions.
        return 5000 / qMin(size.width(), size.height()) + 1;
    }

private slots:
    // Each test starts from a fresh host and state, so errors and categoryChanged never carry over
    // from an earlier test.
    void init()
    {
        m_host = test::ScriptedHost();
        m_state = AppState();
        m_state.host = &m_host;
        m_window = std::make_unique<QWidget>();
        m_window->resize(1024, 768);
        // The area is parented to the window and sized to it before the view is built, so pixel
        // positions depend on this 1024 by 768 size.
        m_area = new PageArea(m_state, m_window.get());
        m_area->resize(1024, 768);
        // The lock service reads the same state object the area uses.
        m_locks.setState(&m_state);
        m_area->setLockService(m_locks);
        m_view = std::make_unique<CategoryView>(*m_area, m_state.modes(), m_shell);
        // The window is shown so the notebook has a real size when positions are laid out and
        // measured.
        m_window->show();
    }

    void cleanup()
    {
        // The view goes first because it refers to the area, which the window reset deletes.
        m_view.reset();
        m_window.reset();
        // Any error the code under test reported to the host fails the test, even when the test
        // body passed.
        QVERIFY2(m_host.errors.isEmpty(), qPrintable(m_host.errors.join(QLatin1Char('\n'))));
    }

    void categoryComesBackAsShown()
    {
        const CategoryModel model = sampleCategory();
        m_view->showCategory(model);
        // Element lookups below use 1-based page and field numbers, while tabText and selectTab
        // take 0-based tab indexes.
        QCOMPARE(m_view->pageCount(), 4);
        QCOMPARE(m_area->tabBar()->tabText(2), QStringLiteral("Serbest"));
        PageElements &elements = m_area->elements();
        // Field 1 of page 1 was stored as 0xF0CAA6; the swapped byte order shows how stored
        // colours map to QColor.
        QCOMPARE(elements.findTextField(1, 1)->backgroundColor(), QColor(0xA6, 0xCA, 0xF0));
        QCOMPARE(elements.findTitleLine(1)->fontColor(), QColor(0xC0, 0, 0));
        QVERIFY(elements.findTextField(1, 2)->toPlainText().contains(QStringLiteral("ğüşiöç İı")));
        QVERIFY(elements.findDescriptionLine(3, 2)->isHidden());
        QVERIFY(!elements.findDescriptionLine(3, 1)->isHidden());

        // Positions are measured back in whole pixels of the page area.
        const CategoryModel collected = m_view->collectCategory();
        // The first collection may move FREEFORM positions by up to half a pixel, so a tolerance
        // is allowed only here.
        QString diff = difference(model, collected, halfPixel());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        // Once in whole pixels, a position stays where it is.
        m_view->clearWholeCategory();
        // Showing the collected model again must give back exactly the same values, with no
        // tolerance.
        m_view->showCategory(collected);
        diff = difference(collected, m_view->collectCategory());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // Showing and collecting must not count as an edit of the category.
        QVERIFY(!m_state.categoryChanged);
    }

    // A load builds the page on screen only; the others are built when
    // looked into, and a save collects them as loaded.
    void pagesNotShownAreBuiltWhenUsed()
    {
        const CategoryModel model = sampleCategory();
        m_view->showCategory(model);
        // Tab 0 is the first page, which showCategory already built; the other pages stay pending.
        m_view->selectTab(0, true);
        PageElements &elements = m_area->elements();
        QVERIFY(!elements.isPagePending(1));
        QVERIFY(elements.isPagePending(2));
        // Widget index 1 is the second page: it has no text field widgets yet, though its tab
        // caption and design are already known.
        QVERIFY(m_area->notebook()->widget(1)->findChildren<PageTextField *>().isEmpty());
        QCOMPARE(m_area->tabBar()->tabText(1), model.pages.at(1).caption);
        // designOfPage takes a 1-based page number, so page 3 is model page index 2, the FREEFORM
        // page.
        QCOMPARE(m_area->designer().designOfPage(3), designCode(model.pages.at(2).design));

        // Collecting must build the pending pages first, and what it returns must equal the model
        // as loaded.
        const CategoryModel collected = m_view->collectCategory();
        QVERIFY(!elements.isPagePending(2));
        const QString diff = difference(model, collected, halfPixel());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QVERIFY(!m_state.categoryChanged);
    }

    // Without the view, a waiting page is left as it is.
    void viewGoneLeavesWaitingPagesAlone()
    {
        m_view->showCategory(sampleCategory());
        PageElements &elements = m_area->elements();
        QVERIFY(elements.isPagePending(2));
        // Destroying the view must clear the pending marks without building the pages.
        m_view.reset();
        QVERIFY(!elements.isPagePending(2));
        // A lookup after the view is gone must not build the page either, so page 2 still has no
        // text fields.
        elements.findTitleLine(2);
        QVERIFY(m_area->notebook()->widget(1)->findChildren<PageTextField *>().isEmpty());
    }

    // Only the page on screen reads its rich text; the others keep it stored
    // until they are shown, and it counts as their content meanwhile.
    void pagesNotShownKeepTheirStoredText()
    {
        const CategoryModel model = sampleCategory();
        m_view->showCategory(model);
        PageElements &elements = m_area->elements();
        // Field 2 of page 1 is on screen, so its rich text was read at once.
        QVERIFY(!elements.findTextField(1, 2)->hasDeferredContent());
        PageTextField *waiting = elements.findTextField(2, 1);
        // Field 1 of page 2 is not yet shown: it keeps the bytes from the model unread, unchanged.
        QVERIFY(waiting->hasDeferredContent());
        QCOMPARE(waiting->storedContent(), model.pages.at(1).fields.at(0).rtf);
        // Stored text counts as content: neither the page nor the field reads as empty while its
        // text is still unread.
        QVERIFY(!m_area->tabs().isPageEmpty(1));
        QVERIFY(!isBlankTextField(waiting));

        // Showing tab 1 (page 2) reads the stored text into the document, and reading it is not an
        // edit.
        m_view->selectTab(1, false);
        QVERIFY(!waiting->hasDeferredContent());
        QCOMPARE(waiting->toPlainText(), QStringLiteral("1. alan"));
        QVERIFY(!m_state.categoryChanged);

        // Clearing a page drops stored text too: shown later it stays empty.
        PageTextField *cleared = elements.findTextField(4, 1);
        QVERIFY(cleared->hasDeferredContent());
        // Page 4 is cleared while still pending; its stored text must go too, not reappear when
        // the tab is shown.
        elements.clearPageElements(4);
        m_view->selectTab(3, false);
        QVERIFY(cleared->toPlainText().isEmpty());
        QVERIFY(m_view->collectCategory().pages.at(3).fields.at(0).empty);

        // The cleared page is expected to differ, so it is replaced by the model's page before the
        // rest is compared.
        const QString diff = difference(
            model,
            [&] {
                CategoryModel collected = m_view->collectCategory();
                collected.pages[3] = model.pages.at(3);
                return collected;
            }(),
            halfPixel());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // A long field opens at its start, read at once or when its page is shown.
    void fieldsOpenAtTheirStart()
    {
        QList<Run> lines;
        // Eighty lines make the text taller than the field, so the scroll bar has a range to
        // check.
        for (int i = 0; i < 80; ++i)
            lines << Run(QStringLiteral("satır %1").arg(i)) << Run(QStringLiteral("\n"));
        CategoryModel model;
        for (int p = 0; p < 2; ++p) {
            model.pages << fixedPage(QStringLiteral("Uzun"), QStringLiteral("ONE_FIELD"), 1);
            model.pages[p].fields[0].setRtf(richText(lines));
        }
        m_view->showCategory(model);
        // Page 2 is shown here, so its text is read when the page appears, while page 1's text was
        // read by showCategory; the loop checks both ways.
        m_view->selectTab(1, false);
        for (int page = 1; page <= 2; ++page) {
            PageTextField *field = m_area->elements().findTextField(page, 1);
            m_view->selectTab(page - 1, false);
            // Lets layout and scroll updates run before the scroll bar and cursor are checked.
            QCoreApplication::processEvents();
            QVERIFY(field->verticalScrollBar()->maximum() > 0);
            QCOMPARE(field->verticalScrollBar()->value(), 0);
            QCOMPARE(field->textCursor().position(), 0);
        }
    }

    // A field saves its stored text until the document changes; from then on
    // the document is the content, also for text put into a field never shown.
    void storedTextGivesWayToChanges()
    {
        const CategoryModel model = sampleCategory();
        m_view->showCategory(model);
        PageTextField *shown = m_area->elements().findTextField(1, 2);
        // While untouched, the field saves exactly the bytes it was given, checked just below.
        QVERIFY(shown->hasStoredContent());
        QCOMPARE(m_view->collectCategory().pages.at(0).fields.at(1).rtf,
                 model.pages.at(0).fields.at(1).rtf);
        QTextCursor cursor(shown->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral(" eklendi"));
        // The first change to the document drops the stored bytes, so later saves are built from
        // the document.
        QVERIFY(!shown->hasStoredContent());

        PageTextField *hidden = m_area->elements().findTextField(2, 2);
        QVERIFY(hidden->hasDeferredContent());
        // Setting text on a field that was never shown must replace its stored text, not be
        // overwritten when the page is shown.
        hidden->setPlainText(QStringLiteral("yeni metin"));
        QVERIFY(!hidden->hasStoredContent());
        m_view->selectTab(1, false);
        QCOMPARE(hidden->toPlainText(), QStringLiteral("yeni metin"));

        const CategoryModel collected = m_view->collectCategory();
        // Edited fields are compared as plain text, since their RTF is regenerated from the
        // document.
        QVERIFY(rtfToPlainText(collected.pages.at(0).fields.at(1).rtf).endsWith(u" eklendi"));
        QCOMPARE(rtfToPlainText(collected.pages.at(1).fields.at(1).rtf),
                 QStringLiteral("yeni metin"));
    }

    // A category shown over a bigger one leaves nothing of the old one behind.
    void smallerCategoryReplacesBigger()
    {
        m_view->showCategory(sampleCategory());
        // Clears the four-page category before the one-page category is shown over it.
        m_view->clearWholeCategory();
        CategoryModel small;
        small.pages << fixedPage(QStringLiteral("Tek"), QStringLiteral("TWO_FIELDS_VERTICAL"), 2);
        m_view->showCategory(small);
        // Any page, tab or field left over from the bigger category would change the page or field
        // count here.
        const QString diff = difference(small, m_view->collectCategory());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The title line of every page is laid out visible (every design places
    // it), so a title hidden in the file comes back shown and empty.
    void hiddenTitleIsShownEmpty()
    {
        CategoryModel model;
        model.pages << fixedPage(QStringLiteral("Gizli"), QStringLiteral("TWO_FIELDS_VERTICAL"), 2);
        // A hidden, empty title as a file may store it; it must come back visible and empty.
        model.pages[0].titleVisible = false;
        model.pages[0].titleText.clear();
        m_view->showCategory(model);
        const CategoryModel collected = m_view->collectCategory();
        QVERIFY(collected.pages.at(0).titleVisible);
        QVERIFY(collected.pages.at(0).titleText.isEmpty());
        // Only the visible flag is expected to differ, so it is set to match before the full
        // comparison.
        model.pages[0].titleVisible = true;
        const QString diff = difference(model, collected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // Showing the title must not change whether the page counts as empty.
        QVERIFY(isPageEmpty(collected.pages.at(0)) == isPageEmpty(model.pages.at(0)));
    }

    void onlyVisibleFieldsAreCollected()
    {
        CategoryModel model;
        CategoryPage page;
        page.caption = QStringLiteral("Dört");
        page.design = QString::fromLatin1(kFreeformDesign);
        for (int k = 1; k <= 4; ++k) {
            CategoryField f = field(QStringLiteral("Açıklama %1").arg(k), kColorWhite,
                                    richText({{QStringLiteral("metin %1").arg(k)}}));
            // Four FREEFORM fields side by side, each a quarter (2500) of the width and the full
            // height.
            f.rect = RelativeRect{(k - 1) * 2500, 0, 2500, 10000};
            page.fields << f;
        }
        model.pages << page;
        m_view->showCategory(model);
        // Fields 1 and 3 and their description lines are hidden by hand, as if they were removed
        // from the page.
        for (int k : {1, 3}) {
            m_area->elements().findTextField(1, k)->hide();
            m_area->elements().findDescriptionLine(1, k)->hide();
        }

        const CategoryModel collected = m_view->collectCategory();
        // Hidden fields are left out, and the remaining ones close up in order.
        QCOMPARE(collected.pages.at(0).fields.size(), 2);
        QCOMPARE(collected.pages.at(0).fields.at(0).descriptionText, QStringLiteral("Açıklama 2"));
        QCOMPARE(collected.pages.at(0).fields.at(1).descriptionText, QStringLiteral("Açıklama 4"));

        // Shown again, they are fields 1 and 2 of the page, and no more.
        m_view->clearWholeCategory();
        m_view->showCategory(collected);
        PageElements &elements = m_area->elements();
        QCOMPARE(elements.findTextField(1, 1)->toPlainText(), QStringLiteral("metin 2"));
        QCOMPARE(elements.findTextField(1, 2)->toPlainText(), QStringLiteral("metin 4"));
        // The extra elements of the FREEFORM page stay hidden when only two fields are shown.
        QVERIFY(elements.findTextField(1, 3)->isHidden());
        QVERIFY(elements.findTextField(1, 4)->isHidden());
        QCOMPARE(m_view->collectCategory().pages.at(0).fields.size(), 2);
    }

    void pagesFollowTheTabOrder_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        // Moving tab 0 to index 2 shifts B and C left: B, C, A, D.
        QTest::newRow("first to third") << 0 << 2 << QStringList{"B", "C", "A", "D"};
        QTest::newRow("last to first") << 3 << 0 << QStringList{"D", "A", "B", "C"};
    }

    void pagesFollowTheTabOrder()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        CategoryModel model;
        for (const char *letter : {"A", "B", "C", "D"}) {
            const QString name = QString::fromLatin1(letter);
            CategoryPage page = fixedPage(name, QStringLiteral("ONE_FIELD"), 1);
            page.fields[0].descriptionVisible = false;
            page.fields[0].descriptionText.clear();
            page.fields[0].setRtf(richText({{name + QStringLiteral(" sayfası"), true}}));
            model.pages << page;
        }
        m_view->showCategory(model);
        m_view->selectTab(from, false);
        // Moving a tab must mark the category as changed, checked just below.
        m_area->tabBar()->moveTab(from, to); // what a finished drag does
        QVERIFY(m_state.categoryChanged);

        const CategoryModel collected = m_view->collectCategory();
        CategoryModel expected;
        for (const QString &name : order)
            expected.pages << model.pages.at(name.at(0).unicode() - 'A');
        const QString diff = difference(expected, collected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The widgets hold plain colours; the file's system colours and special
    // values come back as the standard colour of their place.
    void colourValues_data()
    {
        QTest::addColumn<quint32>("stored");
        QTest::addColumn<quint32>("background");
        QTest::addColumn<quint32>("font");
        QTest::newRow("plain") << quint32(0x123456) << quint32(0x123456) << quint32(0x123456);
        QTest::newRow("clMoneyGreen")
            << quint32(0xC0DCC0) << quint32(0xC0DCC0) << quint32(0xC0DCC0);
        // The row names are the stored values' names; both stored values come back as white for
        // backgrounds and black for fonts.
        QTest::newRow("clWindow") << quint32(0xFF000005) << quint32(kColorWhite)
                                  << quint32(kColorBlack);
        QTest::newRow("clNone") << quint32(0x1FFFFFFF) << quint32(kColorWhite)
                                << quint32(kColorBlack);
    }

    // The same stored value goes into every colour of the page, so each place shows its own
    // standard colour.
    void colourValues()
    {
        QFETCH(quint32, stored);
        QFETCH(quint32, background);
        QFETCH(quint32, font);
        CategoryModel model;
        model.pages << fixedPage(QStringLiteral("Renk"), QStringLiteral("TWO_FIELDS_VERTICAL"), 2);
        CategoryPage &page = model.pages[0];
        page.titleFontColor = stored;
        page.titleBackgroundColor = stored;
        page.fields[1].descriptionFontColor = stored;
        page.fields[1].descriptionBackgroundColor = stored;
        page.fields[1].backgroundColor = stored;
        // Field 2 holds the stored colours while field 1 keeps the fixedPage defaults.
        m_view->showCategory(model);

        const CategoryPage collected = m_view->collectCategory().pages.at(0);
        QCOMPARE(collected.titleFontColor, font);
        QCOMPARE(collected.titleBackgroundColor, background);
        QCOMPARE(collected.fields.at(1).descriptionFontColor, font);
        QCOMPARE(collected.fields.at(1).descriptionBackgroundColor, background);
        QCOMPARE(collected.fields.at(1).backgroundColor, background);
    }

    void fieldEmptiness_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("empty");
        QTest::newRow("no text") << QByteArray() << true;
        // Empty means no visible content: blanks, tabs and blank paragraphs do not count, whatever
        // their formatting.
        QTest::newRow("blanks only") << richText({{QStringLiteral("   ")}}) << true;
        QTest::newRow("blank paragraphs")
            << richText({{QStringLiteral(" \t ")}, {QStringLiteral("\n")}, {QStringLiteral("  ")}})
            << true;
        QTest::newRow("bold blanks") << richText({{QStringLiteral("  "), true}}) << true;
        QTest::newRow("one letter") << richText({{QStringLiteral("  x  ")}}) << false;
        // A picture is content even with no letters around it.
        QTest::newRow("picture between blanks") << pictureRichText() << false;
    }

    void fieldEmptiness()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(bool, empty);
        CategoryModel model;
        model.pages << fixedPage(QStringLiteral("-"), QStringLiteral("ONE_FIELD"), 1);
        model.pages[0].titleText.clear();
        PageTextField *text = nullptr;
        m_view->showCategory(model);
        text = m_area->elements().findTextField(1, 1);
        // The rich text is read straight into the shown field's document, replacing the field text
        // from fixedPage.
        readRtf(rtf, text->document());

        const CategoryField collected = m_view->collectCategory().pages.at(0).fields.at(0);
        QCOMPARE(collected.empty, empty);
        // An empty field is collected with no rich text at all, and a non-empty field always with
        // some.
        QCOMPARE(collected.rtf.isEmpty(), empty);
        if (!empty)
            QCOMPARE(isFieldEmpty(collected.rtf), false);
    }
};

QTEST_MAIN(TestCategoryView)
#include "tst_categoryview.moc"
