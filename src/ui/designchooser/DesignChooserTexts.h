#pragma once

#include <QString>

namespace fh::designChooserTexts {

QString caption();
QString ok();
QString cancel();
QString fewerFieldsQuestion();
// The design shows no description line for its first field, and the title
// line cannot take it.
QString headingLostQuestion();

} // namespace fh::designChooserTexts
