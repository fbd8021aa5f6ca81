#pragma once

#include <QString>

namespace fh {

// An element's name is its only identity: "page" + N + "Title",
// "page" + N + "de" + M, "page" + N + "rich" + M (decimal, no leading zeros).
enum class ElementKind { TitleLine, DescriptionLine, TextField };

QString titleLineName(int page);
QString descriptionLineName(int page, int field);
QString textFieldName(int page, int field);

// The two characters after "page": both digits, or the first alone; -1 when
// the first is not a digit. Page numbers above 99 cannot be decoded.
int pageNumberFromName(const QString &name);
// Up to three trailing digits; -1 when the name does not end in a digit.
int trailingNumberFromName(const QString &name);

// Names of the counterpart elements (before any lookup).
QString descriptionNameOfField(const QString &fieldName);
QString fieldNameOfElement(const QString &elementName);

} // namespace fh
