/*
 * Builds and takes apart the names of a page's title line, description lines and text fields:
 * "page", the page number, then "Title", "de" or "rich" and the field number. The converters swap
 * the "rich" and "de" parts to move between a field and its description.
 */
#include "pages/ElementNames.h"

namespace fh {

namespace {

bool isDigitAt(const QString &s, qsizetype i)
{
    // Indices outside the string count as non-digits, so callers may probe past either end.
    return i >= 0 && i < s.size() && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9');
}

} // namespace

// Element lookups build these names all the time: concatenation, not arg().
QString titleLineName(int page)
{
    return QStringLiteral("page") + QString::number(page) + QStringLiteral("Title");
}

QString descriptionLineName(int page, int field)
{
    return QStringLiteral("page") + QString::number(page) + QStringLiteral("de") +
           QString::number(field);
}

QString textFieldName(int page, int field)
{
    return QStringLiteral("page") + QString::number(page) + QStringLiteral("rich") +
           QString::number(field);
}

int pageNumberFromName(const QString &name)
{
    // The page number starts after "page"; "page12rich3" gives 12, "page7Title" gives 7, and a
    // non-digit there gives -1.
    if (!isDigitAt(name, 4))
        return -1;
    if (isDigitAt(name, 5))
        return name.mid(4, 2).toInt();
    return name.mid(4, 1).toInt();
}

int trailingNumberFromName(const QString &name)
{
    const qsizetype n = name.size();
    if (!isDigitAt(name, n - 1))
        return -1;
    // Up to three trailing digits: "page3rich12" gives 12, and "page3Title" gives -1.
    qsizetype digits = 1;
    if (isDigitAt(name, n - 2)) {
        digits = 2;
        if (isDigitAt(name, n - 3))
            digits = 3;
    }
    return name.right(digits).toInt();
}

QString descriptionNameOfField(const QString &fieldName)
{
    QString name = fieldName;
    // Only the first "rich" is replaced: "page2rich5" becomes "page2de5".
    const qsizetype at = name.indexOf(QLatin1String("rich"));
    if (at >= 0)
        name.replace(at, 4, QLatin1String("de"));
    return name;
}

QString fieldNameOfElement(const QString &elementName)
{
    QString name = elementName;
    const qsizetype at = name.indexOf(QLatin1String("de"));
    if (at >= 0)
        name.replace(at, 2, QLatin1String("rich"));
    // "page4de2" becomes "page4rich2", and a title "page4Title" becomes "page4rich1".
    return name.replace(QLatin1String("Title"), QLatin1String("rich1"));
}

} // namespace fh
