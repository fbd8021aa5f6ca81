#pragma once

#include "freeform/FreeformGeometry.h"
#include "freeform/FreeformPictures.h"
#include "freeform/FreeformShape.h"

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QPointer>

#include <array>
#include <vector>

namespace fh {

struct AppState;
class CategoryLockService;
class WindowShell;
class FreeformPanel;
class PageArea;
class PageLineEdit;
class PageTextField;

// Freeform mode: the user rearranges the text fields of the page on screen
// with the mouse. Entry disables the page and lays a shape over each visible
// field; OK renumbers the fields by position and stores them as the page's
// FREEFORM design; Cancel lays the page out again from its stored design and
// gives back what the tools removed. The mode answers the modes' cancel
// request, so it always ends before another page or category is shown.
class FreeformEditor : public QObject
{
    Q_OBJECT
public:
    FreeformEditor(AppState &state, PageArea &area, CategoryLockService &locks, WindowShell &shell,
                   QWidget *panelParent, QObject *parent = nullptr);
    ~FreeformEditor() override;

    bool isActive() const;
    FreeformPanel &panel() const { return *m_panel; }

    // The menu items: enter when the mode is off, nothing when it is on.
    void mnuFreeformModeStartClick();
    void DisplayFreeformPanel();
    void ButtonFreeformOkayClick();
    void ButtonFreeformCancelClick();

    // The tools; each checks its own preconditions (the keys act on disabled buttons).
    void imgFreeformInsertFieldClick();
    void imgFreeformSplitFieldClick();
    void imgFreeformDeleteFieldClick();
    void imgFreeformToggleDescriptionClick();

    // The page in the mode (0 when off), its shapes and the selection.
    int page() const { return m_page; }
    FreeformShape *shape(int number) const;
    FreeformShape *selectedShape() const { return m_selected; }
    freeform::MinimumShape minimumShape() const { return m_minimum; }
    int countVisibleShapes() const;

private:
    struct Kept
    {
        int field = 0;
        QColor background;
        bool descriptionKept = false;
        QString descriptionText;
        QColor descriptionFont;
        QColor descriptionBackground;
        bool contentKept = false;
        QByteArray content;
    };

    void HideFreeformPanel();
    void createShapes(QWidget *notebookPage);
    void destroyShapes();
    void keepPage();
    void restoreKept();
    void keepContent(PageTextField *field);
    void setPageElementsEnabled(bool enabled);
    void setPageControlsEnabled(bool enabled);
    void setButtonsAfterEntry(int visibleShapes);
    void setButtonsAfterChange(int visibleShapes);
    void deselect();
    void focusPanel();
    void fitShape(int number);
    void showNewField(PageTextField *field, const QRect &bounds, const QColor &background,
                      bool withDescription, const QColor &descriptionBackground);

    // Drag of a shape.
    void shpOnMouseDown(FreeformShape *shape, Qt::MouseButton button, QPoint position,
                        QPoint global);
    void shpOnMouseMove(FreeformShape *shape, QPoint position, QPoint global);
    void shpOnMouseUp(FreeformShape *shape);
    void computeShapeLimits(FreeformShape *shape);
    std::vector<freeform::PageItem> pageItems() const;

    PageTextField *getTextFieldByShapes(FreeformShape *shape);
    PageTextField *takeFieldForNewText();
    bool isFieldEmpty(PageTextField *field);
    bool renumberFields();
    bool swapFieldNames(int a, int b);
    void storeArrangement();
    void reportFatal();

    AppState &m_state;
    PageArea &m_area;
    CategoryLockService &m_locks;
    WindowShell &m_shell;
    FreeformPanel *m_panel;

    int m_page = 0;
    QPointer<QWidget> m_notebookPage;
    std::array<QPointer<FreeformShape>, 64> m_shapes{};
    QPointer<FreeformShape> m_selected;
    QPointer<PageTextField> m_selectedField;
    QPointer<PageLineEdit> m_selectedLine;
    freeform::MinimumShape m_minimum;
    freeform::DragZone m_zone = freeform::NoZone;
    QPoint m_last;
    freeform::ShapeLimits m_limits;
    std::vector<Kept> m_kept;
};

} // namespace fh
