/*
 * Creates, names, finds and empties the title lines, description lines and rich-text fields of the
 * notebook pages. Every element is registered under its object name in one hash; the name carries
 * the page and element number, so lookup, field-to-description matching and swapping all work
 * through names. The get functions find or create, the find functions first fill a waiting page,
 * and the AsIs functions only look. A page can wait to be emptied or filled, recorded in two
 * bitsets; fillPendingPage empties and then fills it through the content source while m_filling is
 * counted up. Font, size, zoom and wrap settings reach new elements and blank existing ones. The
 * event filter tracks the focused element and turns clicks into signals.
 */
#include "pages/PageElements.h"

#include "geometry/PageDesign.h"
#include "pages/PageContentSource.h"
#include "pages/PageControlStyle.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTextField.h"
#include "pages/PagesTexts.h"
#include "storage/Host.h"
#include "storage/ProductInfo.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>

namespace fh {

namespace {

// White background and black text are what emptied lines and fields return to.
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0, 0, 0);

bool validPage(int page)
{
    return page >= 1 && page <= kMaxPages;
}

bool validField(int field)
{
    // Field numbers run from 1 to kMaxFields inclusive.
    return field >= 1 && field <= kMaxFields;
}

// Lookup, else creation and a second lookup, else the report.
template <typename Find, typename Create, typename Report>
auto findOrCreate(Find find, Create create, Report report) -> decltype(find())
{
    // The result of create is ignored: the second find confirms that the element is registered
    // under the expected name, and only a second miss is reported.
    if (auto *element = find())
        return element;
    create();
    if (auto *element = find())
        return element;
    report();
    return nullptr;
}

// The font of the page elements. Text that needs no shaping (Latin, Turkish
// included) is laid out through the font's character map, without
// HarfBuzz: half the time of showing a page goes into laying out its fields.
QFont elementFont(const QString &family)
{
    QFont f(family);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

void setWholeTextFormat(QTextEdit *field, const QTextCharFormat &format)
{
    // The cursor selects the whole document so that existing text takes the format; merging keeps
    // the other properties, such as weight and colour.
    QTextCursor cursor(field->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    // The current format is merged too, so text typed next uses the new font.
    field->mergeCurrentCharFormat(format);
}

} // namespace

PageElements::PageElements(QStackedWidget *notebook, Host *host, QObject *parent)
    : QObject(parent), m_notebook(notebook), m_host(host), m_controlStyle(new PageControlStyle)
{
    m_controlStyle->setParent(this);
    // Page 1 always exists after construction, matching m_lastCreatedPage starting at 1.
    if (m_notebook->count() == 0)
        createPage(1);
}

void PageElements::setMainFontName(const QString &name)
{
    // A waiting page is filled with the font of its load, as a shown one was.
    if (name != m_fontName)
        fillPendingPages();
    // The name is stored only after waiting pages have been filled, so they were filled with the
    // old font.
    m_fontName = name;
    QTextCharFormat format;
    format.setFontFamilies({name});
    for (QWidget *w : std::as_const(m_elements)) {
        QFont f = w->font();
        f.setFamily(name);
        if (auto *field = qobject_cast<QTextEdit *>(w)) {
            // Text fields take the new family only while isBlankTextField accepts them; lines
            // always take it.
            if (!isBlankTextField(field))
                continue;
            field->setFont(f);
            field->document()->setDefaultFont(f);
            setWholeTextFormat(field, format);
        } else {
            w->setFont(f);
        }
    }
}

QFont PageElements::textFieldFont() const
{
    QFont f = elementFont(m_fontName);
    f.setPointSize(m_sizes.textField);
    return f;
}

void PageElements::setFontSizes(const FontSizes &sizes)
{
    // The changes are measured against the old sizes before m_sizes is overwritten.
    const bool fieldsChanged = sizes.textField != m_sizes.textField;
    const bool titlesChanged = sizes.title != m_sizes.title;
    const bool linesChanged = sizes.description != m_sizes.description;
    // A waiting page's fields are filled with the size of its load, as a
    // shown page's were; its lines take every new size either way.
    if (fieldsChanged)
        fillPendingPages();
    m_sizes = sizes;
    // The sizes are stored even when nothing changed, then nothing is restyled.
    if (!fieldsChanged && !titlesChanged && !linesChanged)
        return;
    QTextCharFormat format;
    format.setFontPointSize(sizes.textField);
    for (QWidget *w : std::as_const(m_elements)) {
        QFont f = w->font();
        if (auto *field = qobject_cast<QTextEdit *>(w)) {
            // A field is resized only when the field size changed and the field is blank.
            if (!fieldsChanged || !isBlankTextField(field))
                continue;
            f.setPointSize(sizes.textField);
            field->setFont(f);
            field->document()->setDefaultFont(f);
            setWholeTextFormat(field, format);
        } else if (getElementKind(w) == ElementKind::TitleLine) {
            if (!titlesChanged)
                continue;
            f.setPointSize(sizes.title);
            w->setFont(f);
        } else if (linesChanged) {
            f.setPointSize(sizes.description);
            w->setFont(f);
        }
    }
}

void PageElements::setTextZoomPercent(int percent)
{
    m_textZoomPercent = percent;
    for (QWidget *w : std::as_const(m_elements)) {
        // Only PageTextField elements have a zoom; lines are skipped.
        if (auto *field = qobject_cast<PageTextField *>(w))
            field->setZoomPercent(percent);
    }
}

void PageElements::setWordWrap(bool on)
{
    m_wordWrap = on;
    for (QWidget *w : std::as_const(m_elements)) {
        if (auto *field = qobject_cast<PageTextField *>(w))
            field->setWordWrap(on);
    }
}

void PageElements::setTextFieldFactory(std::function<PageTextField *(QWidget *)> factory)
{
    m_textFieldFactory = std::move(factory);
}

bool PageElements::createPage(int page)
{
    // An out-of-range page is reported and nothing is appended.
    if (!validPage(page)) {
        reportFault(QStringLiteral("createPage"));
        return false;
    }
    // Append every missing page, not just one: a page asked for out of order
    // must not leave its elements without a parent.
    while (m_notebook->count() < page) {
        auto *p = new QWidget;
        // The number is the new page's position: with 2 pages and a request for page 5, pages 3, 4
        // and 5 are appended.
        const int number = m_notebook->count() + 1;
        p->setObjectName(pagestexts::pageCaption(number));
        p->setWindowTitle(pagestexts::pageCaption(number));
        m_notebook->addWidget(p);
    }
    // m_lastCreatedPage never decreases, even when the page already existed.
    m_lastCreatedPage = std::max(m_lastCreatedPage, page);
    return true;
}

QWidget *PageElements::notebookPage(int page) const
{
    // Page N is notebook index N - 1; a page not yet in the notebook gives nullptr.
    if (page < 1 || page > m_notebook->count())
        return nullptr;
    return m_notebook->widget(page - 1);
}

PageLineEdit *PageElements::createLine(ElementKind kind, int page, int field, const QString &name,
                                       const char *operation)
{
    // The page must already exist in the notebook; unlike makePageDesign, this never appends
    // pages.
    QWidget *parent = notebookPage(page);
    if (!parent || !validField(field)) {
        reportFault(QString::fromLatin1(operation));
        return nullptr;
    }
    // An element already registered under the name is returned as it is, so one name never has two
    // widgets.
    if (auto *existing = qobject_cast<PageLineEdit *>(findElement(name)))
        return existing;
    auto *line = new PageLineEdit(kind, parent);
    // A new line stays hidden until a layout places and shows it.
    line->hide();
    line->setParent(parent);
    line->setStyle(m_controlStyle);
    line->setFrame(true);
    line->setAlignment(Qt::AlignCenter);
    line->setAutoFillBackground(true);
    line->setBackgroundColor(kWhite);
    QFont f = elementFont(m_fontName);
    const bool title = kind == ElementKind::TitleLine;
    f.setPointSize(title ? m_sizes.title : m_sizes.description);
    f.setBold(title);
    line->setFont(f);
    // A title starts in the grid's title rectangle; a description line gets a 1-by-1 rectangle
    // until the layout places it.
    if (title)
        line->setGeometry(m_grid.fieldAreaLeft, m_grid.titleTop, m_grid.fieldAreaWidth,
                          m_grid.titleHeight);
    else
        line->setGeometry(10, 10, 1, 1);
    // The lambdas capture the line, so each re-emitted signal names the element it came from.
    connect(line, &QLineEdit::textChanged, this, [this, line] { emit elementTextChanged(line); });
    connect(line, &PageLineEdit::lengthLimitHit, this,
            [this, line] { emit lineLengthLimitHit(line); });
    line->setContextMenuPolicy(Qt::CustomContextMenu);
    // Without a context menu set, the request is ignored.
    connect(line, &QWidget::customContextMenuRequested, this, [this, line](const QPoint &pos) {
        if (m_contextMenu)
            m_contextMenu->popup(line->mapToGlobal(pos));
    });
    // Focus and mouse events of the line reach eventFilter below.
    line->installEventFilter(this);
    // Tab walks the title, then the description lines in field order.
    if (!title) {
        QWidget *previous = nullptr;
        for (int m = field - 1; m >= 1 && !previous; --m)
            previous = findDescriptionLine(page, m);
        if (!previous)
            previous = findTitleLine(page);
        if (previous)
            QWidget::setTabOrder(previous, line);
    }
    // The element is named, mapped and announced through elementCreated only after it is fully set
    // up.
    registerElement(line, name);
    return line;
}

PageLineEdit *PageElements::createTitleLineJvEdit(int page)
{
    // Field number 1 only passes the field check in createLine; the title's name does not depend
    // on it.
    return createLine(ElementKind::TitleLine, page, 1, titleLineName(page),
                      "createTitleLineJvEdit");
}

PageLineEdit *PageElements::createDescriptionLineJvEdit(int page, int field)
{
    return createLine(ElementKind::DescriptionLine, page, field, descriptionLineName(page, field),
                      "createDescriptionLineJvEdit");
}

PageTextField *PageElements::createTextFieldRichEdit(int page, int fieldNumber)
{
    QWidget *parent = notebookPage(page);
    if (!parent || !validField(fieldNumber)) {
        reportFault(QStringLiteral("createTextFieldRichEdit"));
        return nullptr;
    }
    const QString name = textFieldName(page, fieldNumber);
    if (auto *existing = qobject_cast<PageTextField *>(findElement(name)))
        return existing;
    // A test factory may return nullptr, which is reported like an invalid page.
    PageTextField *field =
        m_textFieldFactory ? m_textFieldFactory(parent) : new PageTextField(parent);
    if (!field) {
        reportFault(QStringLiteral("createTextFieldRichEdit"));
        return nullptr;
    }
    field->hide();
    field->setParent(parent);
    field->setStyle(m_controlStyle);
    // The scroll bar is styled separately, because a widget's style does not pass to its child
    // widgets.
    field->verticalScrollBar()->setStyle(m_controlStyle);
    field->setFrameShape(QFrame::Box);
    field->setBackgroundColor(kWhite);
    const QFont f = textFieldFont();
    field->setFont(f);
    field->document()->setDefaultFont(f);
    field->setLayoutDirection(Qt::LeftToRight);
    field->setWordWrap(m_wordWrap);
    field->setZoomPercent(m_textZoomPercent);
    // Like a description line, a new field stays hidden with a 1-by-1 rectangle until it is laid
    // out.
    field->setGeometry(10, 10, 1, 1);
    connect(field, &QTextEdit::textChanged, this,
            [this, field] { emit elementTextChanged(field); });
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this, [this, field](const QPoint &pos) {
        if (m_contextMenu)
            m_contextMenu->popup(field->viewport()->mapToGlobal(pos));
    });
    field->installEventFilter(this);
    // Clicks land on the viewport, so it is filtered too; eventFilter reaches the field through
    // the viewport's parent.
    field->viewport()->installEventFilter(this);
    registerElement(field, name);
    return field;
}

void PageElements::registerElement(QWidget *element, const QString &name)
{
    element->setObjectName(name);
    // Inserting replaces any earlier entry with the same name.
    m_elements.insert(name, element);
    emit elementCreated(element);
}

PageLineEdit *PageElements::getTitleLine(int page)
{
    // A missing title line is created once; if it still cannot be found, the error names the page.
    return findOrCreate([&] { return findTitleLine(page); }, [&] { createTitleLineJvEdit(page); },
                        [&] { reportError(pagestexts::couldNotCreateTitle(page)); });
}

PageLineEdit *PageElements::getDescriptionLine(int page, int field)
{
    return findOrCreate([&] { return findDescriptionLine(page, field); },
                        [&] { createDescriptionLineJvEdit(page, field); },
                        [&] { reportError(pagestexts::couldNotCreateDescription(page, field)); });
}

PageTextField *PageElements::getTextField(int page, int fieldNumber)
{
    return findOrCreate([&] { return findTextField(page, fieldNumber); },
                        [&] { createTextFieldRichEdit(page, fieldNumber); },
                        [&] { reportError(pagestexts::couldNotCreateField(page, fieldNumber)); });
}

PageLineEdit *PageElements::findTitleLine(int page)
{
    // A waiting page is emptied or filled before its title is looked up.
    fillPendingPage(page);
    return titleLineAsIs(page);
}

PageLineEdit *PageElements::findDescriptionLine(int page, int field)
{
    fillPendingPage(page);
    return descriptionLineAsIs(page, field);
}

PageTextField *PageElements::findTextField(int page, int field)
{
    fillPendingPage(page);
    return textFieldAsIs(page, field);
}

PageLineEdit *PageElements::titleLineAsIs(int page) const
{
    // Never fills a waiting page, so it can be const and is used by the emptying code itself.
    return qobject_cast<PageLineEdit *>(findElement(titleLineName(page)));
}

PageLineEdit *PageElements::descriptionLineAsIs(int page, int field) const
{
    return qobject_cast<PageLineEdit *>(findElement(descriptionLineName(page, field)));
}

PageTextField *PageElements::textFieldAsIs(int page, int field) const
{
    return qobject_cast<PageTextField *>(findElement(textFieldName(page, field)));
}

void PageElements::setContentSource(PageContentSource *source)
{
    m_contentSource = source;
    // Removing the source ends pending fills only; pages waiting to be emptied still wait.
    if (!source)
        forgetPendingPages();
}

void PageElements::setPagePending(int page, bool pending)
{
    if (!validPage(page))
        return;
    // Marking a page as pending needs a source, but clearing the mark is always allowed.
    if (pending && !m_contentSource) {
        reportFault(QStringLiteral("setPagePending"));
        return;
    }
    // The bitsets are indexed by the page number itself; bit 0 is never used.
    m_pendingPages.set(std::size_t(page), pending);
}

bool PageElements::isPagePending(int page) const
{
    return validPage(page) && m_pendingPages.test(std::size_t(page));
}

bool PageElements::isPageWaiting(int page) const
{
    return validPage(page) &&
           (m_pendingPages.test(std::size_t(page)) || m_pagesToClear.test(std::size_t(page)));
}

void PageElements::clearPagesWhenUsed()
{
    // Only pages that exist in the notebook are marked, at most kMaxPages of them.
    for (int page = 1; page <= std::min(int(m_notebook->count()), kMaxPages); ++page)
        m_pagesToClear.set(std::size_t(page));
}

void PageElements::fillPendingPage(int page)
{
    if (!isPageWaiting(page))
        return;
    // Both flags are read before the reset below erases them.
    const bool clear = m_pagesToClear.test(std::size_t(page));
    const bool fill = m_pendingPages.test(std::size_t(page));
    // Reset first: emptying and filling look the page's elements up.
    m_pagesToClear.reset(std::size_t(page));
    m_pendingPages.reset(std::size_t(page));
    // Counted down however the filling ends: while it counts, edits go unnoticed.
    struct Filling
    {
        int &count;
        explicit Filling(int &c) : count(c) { ++count; }
        ~Filling() { --count; }
        Filling(const Filling &) = delete;
        Filling &operator=(const Filling &) = delete;
    } filling(m_filling);
    // Emptying comes before filling, so a page that waits for both ends up holding only the new
    // content.
    if (clear)
        clearPageNow(page);
    if (fill)
        m_contentSource->fillPage(page);
}

void PageElements::fillPendingPages()
{
    // The loop ends early once neither bitset has a page left.
    for (int page = 1; page <= kMaxPages && (m_pendingPages.any() || m_pagesToClear.any()); ++page)
        fillPendingPage(page);
}

void PageElements::clearPageNow(int page)
{
    // The walk stops at the first field number with no field, so fields after a gap are not
    // emptied.
    for (int m = 1; PageTextField *field = textFieldAsIs(page, m); ++m) {
        clearTextField(field);
        // The undo history goes too, so the emptied content cannot be restored with undo.
        field->document()->clearUndoRedoStacks();
    }
    if (PageLineEdit *title = titleLineAsIs(page))
        emptyLine(title);
    for (int m = 1; PageLineEdit *line = descriptionLineAsIs(page, m); ++m)
        emptyLine(line);
}

ElementKind PageElements::getElementKind(const QWidget *element)
{
    // Any QTextEdit counts as a text field, and any other element, nullptr included, whose name
    // lacks "Title" counts as a description line.
    if (qobject_cast<const QTextEdit *>(element))
        return ElementKind::TextField;
    if (element && element->objectName().contains(QLatin1String("Title")))
        return ElementKind::TitleLine;
    return ElementKind::DescriptionLine;
}

int PageElements::getPageNumberOfElement(const QWidget *element)
{
    // nullptr gives -1; otherwise the page number is read from the object name.
    return element ? pageNumberFromName(element->objectName()) : -1;
}

int PageElements::getNumberOfFolioharbourElement(const QWidget *element)
{
    if (!element)
        return -1;
    // A title line is always number 1, whatever its name ends with.
    if (getElementKind(element) == ElementKind::TitleLine)
        return 1;
    const int number = trailingNumberFromName(element->objectName());
    // A negative number means the name has no trailing digits; it is reported and returned as it
    // is.
    if (number < 0)
        reportError(QString::fromUtf8(pagestexts::kElementNumberNotDigit));
    return number;
}

template <typename T, typename Create>
T *PageElements::counterpart(const QWidget *element, const QString &name, Create create)
{
    QWidget *found = findElement(name);
    // When the counterpart's name maps back to the element itself, there is no counterpart and
    // nullptr is returned.
    if (found == element)
        return nullptr;
    if (found)
        return qobject_cast<T *>(found);
    // Not made yet: create it from the numbers in the element's name.
    const int page = getPageNumberOfElement(element);
    const int number = getNumberOfFolioharbourElement(element);
    // Example: a field on page 3 numbered 2 without a description line gets one from
    // getDescriptionLine(3, 2); a page or number of 0 or less creates nothing.
    return page > 0 && number > 0 ? create(page, number) : nullptr;
}

PageLineEdit *PageElements::getDescriptionOfField(const QWidget *field)
{
    if (!field)
        return nullptr;
    return counterpart<PageLineEdit>(field, descriptionNameOfField(field->objectName()),
                                     [this](int n, int m) { return getDescriptionLine(n, m); });
}

PageTextField *PageElements::getFieldOfElement(const QWidget *element)
{
    if (!element)
        return nullptr;
    return counterpart<PageTextField>(element, fieldNameOfElement(element->objectName()),
                                      [this](int n, int m) { return getTextField(n, m); });
}

bool PageElements::swapElementNames(QWidget *a, QWidget *b)
{
    // Both elements must be distinct and registered under their current names; otherwise nothing
    // changes.
    if (!a || !b || a == b || m_elements.value(a->objectName()) != a ||
        m_elements.value(b->objectName()) != b)
        return false;
    const QString nameA = a->objectName();
    const QString nameB = b->objectName();
    a->setObjectName(nameB);
    b->setObjectName(nameA);
    // The map entries are swapped along with the object names, so lookups follow the new names.
    m_elements.insert(nameA, b);
    m_elements.insert(nameB, a);
    return true;
}

void PageElements::clearTextField(PageTextField *field)
{
    if (!field)
        return;
    const QFont f = textFieldFont();
    // A field left unchanged since its last clear with the same font skips the whole reformatting.
    if (field->isClearedWith(f)) {
        // Still as the last clear left it: only its stored text and colour go.
        field->forgetStoredContent();
        field->setBackgroundColor(kWhite);
        return;
    }
    field->clearContent();
    QTextCursor cursor(field->document());
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignLeft);
    cursor.setBlockFormat(block);
    field->setFont(f);
    field->document()->setDefaultFont(f);
    QTextCharFormat format;
    format.setFontFamilies({m_fontName});
    format.setFontPointSize(m_sizes.textField);
    // The text colour comes from the application palette's window-text colour.
    format.setForeground(QGuiApplication::palette().color(QPalette::WindowText));
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    cursor.setCharFormat(format);
    field->setCurrentCharFormat(format);
    field->setBackgroundColor(kWhite);
    // The mark lets the next clear with this font take the shortcut above.
    field->markCleared(f);
}

void PageElements::emptyLine(PageLineEdit *line)
{
    // A line that is already empty is not cleared again; its colours are reset either way.
    if (!line->text().isEmpty())
        line->clear();
    line->setBackgroundColor(kWhite);
    line->setFontColor(kBlack);
}

void PageElements::clearPageElements(int page)
{
    // What the page waited for is replaced.
    setPagePending(page, false);
    // Only a pending emptying still runs; the fill mark was removed by the call above.
    fillPendingPage(page);
    if (PageLineEdit *title = titleLineAsIs(page))
        emptyLine(title);
    for (int m = 1; PageLineEdit *line = descriptionLineAsIs(page, m); ++m)
        emptyLine(line);
    for (int m = 1; PageTextField *field = textFieldAsIs(page, m); ++m) {
        // Unlike clearTextField, this keeps the field's font and formats and only empties it and
        // sets black text on white.
        field->clearContent();
        field->setTextColor(kBlack);
        field->setBackgroundColor(kWhite);
    }
}

void PageElements::clearCategoryFields()
{
    for (int n = 1; n <= kMaxPages; ++n) {
        // Every page is visited, and on each one the fields are walked until the first missing
        // number.
        for (int m = 1; PageTextField *field = textFieldAsIs(n, m); ++m)
            clearTextField(field);
    }
}

void PageElements::clearCategoryLines()
{
    // Pages are made in the order they are first used: one without elements
    // may come before one with them.
    for (int n = 1; n <= kMaxPages; ++n) {
        if (PageLineEdit *title = titleLineAsIs(n))
            emptyLine(title);
        for (int m = 1; PageLineEdit *line = descriptionLineAsIs(n, m); ++m)
            emptyLine(line);
    }
}

void PageElements::clearCurrentElements()
{
    // Both pointers are cleared before the signal, so listeners see no current element.
    m_currentTextField = nullptr;
    m_currentLine = nullptr;
    emit currentElementChanged();
}

bool PageElements::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Focusing a field clears the current line and the other way round, so at most one is
        // current.
        if (auto *field = qobject_cast<QTextEdit *>(watched)) {
            m_currentTextField = field;
            m_currentLine = nullptr;
            emit currentElementChanged();
        } else if (auto *line = qobject_cast<PageLineEdit *>(watched)) {
            m_currentLine = line;
            m_currentTextField = nullptr;
            emit currentElementChanged();
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (auto *line = qobject_cast<PageLineEdit *>(watched))
            emit lineDoubleClicked(line);
        else if (auto *field = qobject_cast<PageTextField *>(watched->parent()))
            emit fieldDoubleClicked(field);
        break;
    case QEvent::MouseButtonPress:
        if (auto *line = qobject_cast<PageLineEdit *>(watched))
            emit lineMousePressed(line, static_cast<QMouseEvent *>(event)->button());
        break;
    default:
        break;
    }
    // Events are only observed and passed on; none is consumed here.
    return QObject::eventFilter(watched, event);
}

void PageElements::reportFault(const QString &operation)
{
    // The operation name is wrapped by faultReportText; without a host nothing is shown.
    if (m_host)
        m_host->showError(faultReportText(operation));
}

void PageElements::reportError(const QString &text)
{
    // Without a host the message is dropped.
    if (m_host)
        m_host->showError(text);
}

} // namespace fh
