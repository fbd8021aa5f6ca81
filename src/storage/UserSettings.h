#pragma once

#include <QString>

namespace fh {

// Storage mode: data in the user profile and Documents, or beside the program.
enum class SourceModeType { DEFAULT, PORTABLE };

// The category and page shown at start.
struct TColumnPosition
{
    int columnLastSelectedCategory = 1; // 1 to 20
    int columnLastSelectedPage = 1;     // tab position + 1, 1 to 50

    bool operator==(const TColumnPosition &) const = default;
};

// The settings record, with its standard values.
struct TUser
{
    bool userWordWrap = true;
    int userFormPositionLeft = 20;
    int userFormPositionTop = 20;
    // Window size in 1/10000 of the screen size (9000 = 90 %).
    int userZoomWindowHorizontal = 9000;
    int userZoomWindowVertical = 9000;
    int userZoomPagesHeight = 50;
    int userZoomCategoriesWidth = 180;
    bool userWindowStayOnTop = false;
    bool userStartOneInstance = true;
    bool userClosingWithESC = false;
    int userHotkey = 12; // 0 = none
    QString userFontMain = QStringLiteral("Times New Roman");
    int userFontSizeTextFields = 0;
    int userFontSizeDecriptions = 0;
    int userFontSizeCategoryButtons = 0;
    int userFontSizePageTabs = 0;
    TColumnPosition userColumn1;
    QString userDatabasePath = QStringLiteral("AUTOMATIC");
    QString userTempPath = QStringLiteral("AUTOMATIC");
    SourceModeType userSourceModeType = SourceModeType::DEFAULT;
    // Load status (0..5) after reading; 0 = written, 1 = not written after writing.
    int userInternalLoadSaveState = 0;

    bool operator==(const TUser &) const = default;
};

// Fills every field with its standard value.
inline void setStandardSettings(TUser &user)
{
    user = TUser();
}

} // namespace fh
