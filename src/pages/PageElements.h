#pragma once

#include "geometry/PageDesign.h"
#include "geometry/PageGrid.h"
#include "pages/ElementNames.h"
#include "pages/PageLineEdit.h"
#include "pages/ZoomHelper.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextEdit>

#include <bitset>
#include <functional>

class QMenu;
class QStackedWidget;
class QWidget;

namespace fh {

class Host;
class PageContentSource;
class PageControlStyle;
class PageTextField;

// The title lines, description lines and text fields of the notebook pages.
// Elements are created on first use, never destroyed, and found by name
// through one map; a hidden element keeps its text.
class PageElements : public QObject
{
    Q_OBJECT
public:
    PageElements(QStackedWidget *notebook, Host *host, QObject *parent = nullptr);

    // What new and cleared elements get.
    void setMainFontName(const QString &name);
    QString mainFontName() const { return m_fontName; }
    void setFontSizes(const FontSizes &sizes);
    const FontSizes &fontSizes() const { return m_sizes; }
    // The main font at the text field size: what new and cleared fields get.
    QFont textFieldFont() const;
    void setTextZoomPercent(int percent);
    void setWordWrap(bool on);
    void setContextMenu(QMenu *menu) { m_contextMenu = menu; }
    // The grid whose title rectangle a new title line starts with.
    void setGrid(const PageGrid &grid) { m_grid = grid; }
    // Tests make the creation of a field fail with their own factory.
    void setTextFieldFactory(std::function<PageTextField *(QWidget *parent)> factory);

    // Notebook pages (page number N = index + 1); only ever appended.
    bool createPage(int page);
    int lastCreatedPage() const { return m_lastCreatedPage; }
    QWidget *notebookPage(int page) const;

    PageLineEdit *createTitleLineJvEdit(int page);
    PageLineEdit *createDescriptionLineJvEdit(int page, int field);
    PageTextField *createTextFieldRichEdit(int page, int field);

    // Lookup with creation on demand; a failure is reported and gives nullptr.
    PageLineEdit *getTitleLine(int page);
    PageLineEdit *getDescriptionLine(int page, int field);
    PageTextField *getTextField(int page, int field);

    // Lookup without creation. Looking up an element of a waiting page fills
    // the page first, so these change the page and are not const.
    QWidget *findElement(const QString &name) const { return m_elements.value(name); }
    PageLineEdit *findTitleLine(int page);
    PageLineEdit *findDescriptionLine(int page, int field);
    PageTextField *findTextField(int page, int field);
    // The look that never fills: a waiting page's elements as they are now.
    PageLineEdit *titleLineAsIs(int page) const;
    PageLineEdit *descriptionLineAsIs(int page, int field) const;
    PageTextField *textFieldAsIs(int page, int field) const;

    static ElementKind getElementKind(const QWidget *element);
    static int getPageNumberOfElement(const QWidget *element);
    int getNumberOfFolioharbourElement(const QWidget *element);
    PageLineEdit *getDescriptionOfField(const QWidget *field);
    PageTextField *getFieldOfElement(const QWidget *element);

    void clearTextField(PageTextField *field);
    // Exchanges the names of two elements of one kind, lookup included: each
    // control keeps its content and takes the other's number.
    bool swapElementNames(QWidget *a, QWidget *b);
    // Empties every element of page N; visibility and bounds stay.
    void clearPageElements(int page);
    void clearCategoryFields();
    void clearCategoryLines();

    // A loaded page may wait for its content: the source gives the page its
    // content and layout when the page is first shown or one of its elements
    // is looked up, so that a load builds only the page on screen. Without a
    // source no page can wait: taking it away ends every wait, the pages
    // staying as they are, and a page marked waiting without one is a fault.
    void setContentSource(PageContentSource *source);
    void setPagePending(int page, bool pending);
    bool isPagePending(int page) const;
    // Empties every page that has elements, each when it is next shown or
    // looked into (before it is filled), as clearCategoryFields and
    // clearCategoryLines would, undo history included.
    void clearPagesWhenUsed();
    // Waiting to be filled or to be emptied.
    bool isPageWaiting(int page) const;
    // Every waiting page, at once.
    void fillPendingPages();
    // The page is emptied and filled now when it waits; no other effect.
    void fillPendingPage(int page);
    // No page waits to be filled any more; their elements stay as they are.
    void forgetPendingPages() { m_pendingPages.reset(); }
    // True while a page is being emptied or filled: its changes are no edits.
    bool isFillingPage() const { return m_filling > 0; }

    // The element the editing commands act on; focus sets one and clears the other.
    QTextEdit *currentTextField() const { return m_currentTextField; }
    PageLineEdit *currentLine() const { return m_currentLine; }
    void clearCurrentElements();

signals:
    void elementCreated(QWidget *element);
    void elementTextChanged(QWidget *element);
    void lineDoubleClicked(fh::PageLineEdit *line);
    void fieldDoubleClicked(fh::PageTextField *field);
    void lineMousePressed(fh::PageLineEdit *line, Qt::MouseButton button);
    void lineLengthLimitHit(fh::PageLineEdit *line);
    void currentElementChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PageLineEdit *createLine(ElementKind kind, int page, int field, const QString &name,
                             const char *operation);
    void registerElement(QWidget *element, const QString &name);
    void reportFault(const QString &operation);
    void clearPageNow(int page);
    void reportError(const QString &text);
    void emptyLine(PageLineEdit *line);
    template <typename T, typename Create>
    T *counterpart(const QWidget *element, const QString &name, Create create);

    QStackedWidget *m_notebook;
    Host *m_host;
    // Outlives the elements: they are children of the notebook, which goes first.
    PageControlStyle *m_controlStyle;
    QHash<QString, QWidget *> m_elements;
    int m_lastCreatedPage = 1;

    QString m_fontName = QStringLiteral("Arial");
    FontSizes m_sizes{10, 19, 18, 12, 11, 9};
    int m_textZoomPercent = 100;
    bool m_wordWrap = true;
    QMenu *m_contextMenu = nullptr;
    PageGrid m_grid;
    std::function<PageTextField *(QWidget *)> m_textFieldFactory;

    PageContentSource *m_contentSource = nullptr;
    std::bitset<kMaxPages + 1> m_pendingPages;
    std::bitset<kMaxPages + 1> m_pagesToClear;
    int m_filling = 0;

    QPointer<QTextEdit> m_currentTextField;
    QPointer<PageLineEdit> m_currentLine;
};

} // namespace fh
