#pragma once

#include "geometry/PageDesignRecord.h"
#include "geometry/PageGrid.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <array>

#include <functional>

class QStackedWidget;
class QWidget;

namespace fh {

class CategoryLockService;

class Host;
class PageElements;

// Applies the layout engine to the elements of a page and holds the page
// design records of pages 1..50.
class PageDesigner : public QObject
{
    Q_OBJECT
public:
    PageDesigner(PageElements &elements, QStackedWidget *notebook, Host *host,
                 QObject *parent = nullptr);

    // The colour changes of a heading moved into the title need the lock.
    void setLockService(CategoryLockService &locks) { m_locks = &locks; }
    // During a load the heading is only shown in the title: no lock, no change.
    void setLoadingCategory(std::function<bool()> loading) { m_loading = std::move(loading); }

    // The page area the grid divides; until set, the notebook's own size.
    void setPageArea(const QSize &size);
    PageGrid grid() const;

    void makePageDesign(int page, int design);
    int designOfPage(int page) const;
    TPageDesignRecord &record(int page);
    const TPageDesignRecord &record(int page) const;
    PageDesignRecords &records() { return m_records; }
    // Every page back to DESIGN_UNDEFINED; the field records stay.
    void resetDesignCodes();

    // A design this program does not know, under the name its file gives it.
    // The page is laid out as FREEFORM by the records' rectangles and saved
    // under that name (with the positions when the file had them), until it
    // is given another design.
    void keepUnknownDesign(int page, const QString &keyword, bool withPositions);
    void forgetUnknownDesign(int page);
    // Empty for a page of a known design.
    QString unknownDesign(int page) const;
    bool unknownDesignWithPositions(int page) const;

    void makeAllFollowingPageElementsInvisible(int page, int firstField);
    void copyDescriptionLineToTitleLineInSpecialCases(int page, QWidget *field);
    // The description line above the field as it stands now.
    void showDescriptionLine(QWidget *field);
    void hideDescriptionLine(QWidget *field);

private:
    bool placeFields(int page, int design);
    void placeDescriptionLine(QWidget *field, const QRect &bounds);
    void reportFault(const QString &operation);

    PageElements &m_elements;
    QStackedWidget *m_notebook;
    Host *m_host;
    CategoryLockService *m_locks = nullptr;
    std::function<bool()> m_loading;
    QSize m_pageArea;
    mutable QSize m_cachedGridSize;
    mutable PageGrid m_cachedGrid;
    PageDesignRecords m_records{};
    struct UnknownDesign
    {
        QString keyword;
        bool withPositions = false;
    };
    std::array<UnknownDesign, kMaxPages> m_unknownDesigns{};
};

} // namespace fh
