/*
 * Turns loaded data files into JSON objects for tool output: a category with its pages and fields,
 * the column file with each category's name and colour, and the settings record field by field.
 * Every top-level object carries "kind" and "status" so readers can tell them apart. Category
 * objects nest page objects, which nest field objects, each built by the helpers in the anonymous
 * namespace, and titles and descriptions share one line shape. Colour values are cast to qint64,
 * which QJsonValue stores as a number.
 */
#include "tool/DataFileJson.h"

#include "rtf/RtfPlainText.h"

#include <QJsonArray>

namespace fh {

namespace {

// Shared by page titles and field descriptions, so both have the same four keys.
QJsonObject lineToJson(bool visible, const QString &text, ColorValue font, ColorValue background)
{
    return QJsonObject{{QStringLiteral("visible"), visible},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("font"), qint64(font)},
                       {QStringLiteral("background"), qint64(background)}};
}

QJsonObject fieldToJson(const CategoryField &field, bool freeform)
{
    // "rect" stays null on pages that are not freeform, so readers can test for null. Otherwise it
    // is [left, top, width, height] as the field stores them.
    QJsonValue rect = QJsonValue::Null;
    if (freeform)
        rect = QJsonArray{field.rect.left, field.rect.top, field.rect.width, field.rect.height};
    return QJsonObject{
        {QStringLiteral("description"),
         lineToJson(field.descriptionVisible, field.descriptionText, field.descriptionFontColor,
                    field.descriptionBackgroundColor)},
        {QStringLiteral("background"), qint64(field.backgroundColor)},
        {QStringLiteral("rect"), rect},
        {QStringLiteral("empty"), isFieldEmpty(field.rtf)},
        {QStringLiteral("text"), field.rtf.isEmpty() ? QString() : rtfToPlainText(field.rtf)},
    };
}

QJsonObject pageToJson(const CategoryPage &page)
{
    QJsonArray fields;
    for (const CategoryField &field : page.fields)
        fields.append(fieldToJson(field, page.isFreeform()));
    return QJsonObject{
        {QStringLiteral("name"), page.caption},
        {QStringLiteral("title"), lineToJson(page.titleVisible, page.titleText, page.titleFontColor,
                                             page.titleBackgroundColor)},
        {QStringLiteral("design"), page.design},
        {QStringLiteral("fields"), fields},
    };
}

} // namespace

QJsonObject categoryToJson(const LoadedCategory &loaded)
{
    QJsonArray pages;
    for (const CategoryPage &page : loaded.category.pages)
        pages.append(pageToJson(page));
    // "status", "damaged" and "empty" are copied from the loader's result as they are. "pages" is
    // empty when the file could not be read at all, because the loader fills pages only after the
    // bytes were read.
    return QJsonObject{
        {QStringLiteral("kind"), QStringLiteral("category")},
        {QStringLiteral("status"), loaded.status},
        {QStringLiteral("damaged"), loaded.damaged},
        {QStringLiteral("empty"), loaded.emptyForm},
        {QStringLiteral("unknownDesigns"), QJsonArray::fromStringList(loaded.unknownDesigns)},
        {QStringLiteral("pages"), pages}};
}

QJsonObject columnToJson(const TColumn &column)
{
    QJsonArray categories;
    // columnCategories is used from index 1 to kCategoryCount, with index 0 skipped, so the first
    // array entry is category 1.
    for (int i = 1; i <= kCategoryCount; ++i) {
        const TCategory &category = column.columnCategories[size_t(i)];
        categories.append(
            QJsonObject{{QStringLiteral("name"), category.categoryName},
                        {QStringLiteral("color"), categoryColorKeyword(category.categoryColor)}});
    }
    return QJsonObject{{QStringLiteral("kind"), QStringLiteral("column")},
                       {QStringLiteral("status"), column.columnInternalLoadSaveState},
                       {QStringLiteral("categories"), categories}};
}

QJsonObject settingsToJson(const TUser &user)
{
    const QJsonObject column1{
        {QStringLiteral("columnLastSelectedCategory"), user.userColumn1.columnLastSelectedCategory},
        {QStringLiteral("columnLastSelectedPage"), user.userColumn1.columnLastSelectedPage}};
    // Every value other than PORTABLE is written as "DEFAULT".
    const QString sourceMode = user.userSourceModeType == SourceModeType::PORTABLE
                                   ? QStringLiteral("PORTABLE")
                                   : QStringLiteral("DEFAULT");
    // "status" and "userInternalLoadSaveState" hold the same value. The first keeps the "status"
    // key common to all three kinds of object.
    return QJsonObject{
        {QStringLiteral("kind"), QStringLiteral("settings")},
        {QStringLiteral("status"), user.userInternalLoadSaveState},
        {QStringLiteral("userWordWrap"), user.userWordWrap},
        {QStringLiteral("userFormPositionLeft"), user.userFormPositionLeft},
        {QStringLiteral("userFormPositionTop"), user.userFormPositionTop},
        {QStringLiteral("userZoomWindowHorizontal"), user.userZoomWindowHorizontal},
        {QStringLiteral("userZoomWindowVertical"), user.userZoomWindowVertical},
        {QStringLiteral("userZoomPagesHeight"), user.userZoomPagesHeight},
        {QStringLiteral("userZoomCategoriesWidth"), user.userZoomCategoriesWidth},
        {QStringLiteral("userWindowStayOnTop"), user.userWindowStayOnTop},
        {QStringLiteral("userStartOneInstance"), user.userStartOneInstance},
        {QStringLiteral("userClosingWithESC"), user.userClosingWithESC},
        {QStringLiteral("userHotkey"), user.userHotkey},
        {QStringLiteral("userFontMain"), user.userFontMain},
        {QStringLiteral("userFontSizeTextFields"), user.userFontSizeTextFields},
        {QStringLiteral("userFontSizeDecriptions"), user.userFontSizeDecriptions},
        {QStringLiteral("userFontSizeCategoryButtons"), user.userFontSizeCategoryButtons},
        {QStringLiteral("userFontSizePageTabs"), user.userFontSizePageTabs},
        {QStringLiteral("userColumn1"), column1},
        {QStringLiteral("userDatabasePath"), user.userDatabasePath},
        {QStringLiteral("userTempPath"), user.userTempPath},
        {QStringLiteral("userSourceModeType"), sourceMode},
        {QStringLiteral("userInternalLoadSaveState"), user.userInternalLoadSaveState},
    };
}

} // namespace fh
