#pragma once

#include "tool/DataFileLoader.h"

#include <QJsonObject>

namespace fh {

// One JSON object per data file: {"kind": ..., "status": <load status>, ...}.
// Colours are numbers (0x00BBGGRR); a field's "text" is its plain text with
// paragraphs joined by "\n".
QJsonObject categoryToJson(const LoadedCategory &loaded);
QJsonObject columnToJson(const TColumn &column);
QJsonObject settingsToJson(const TUser &user);

} // namespace fh
