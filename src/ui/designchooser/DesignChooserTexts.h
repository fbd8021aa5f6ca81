#pragma once

#include <QString>

namespace fh::designChooserTexts {

QString caption();
QString ok();
QString cancel();
QString fewerFieldsQuestion();

} // namespace fh::designChooserTexts
