#include "ui/maximize/MaximizeTexts.h"

#include "storage/ProductInfo.h"

namespace fh::maximizeTexts {

QString minimizeHint()
{
    return QStringLiteral("Minimize back from full Page view  [CTRL + Space]");
}

QString alreadyOn()
{
    return faultReportWithHead(QStringLiteral("Error! Maximize Mode already on! "));
}

} // namespace fh::maximizeTexts
