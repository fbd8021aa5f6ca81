/*
 * Builds the two error reports that maximizing shows, each a fixed head passed to
 * faultReportWithHead.
 */
#include "ui/maximize/MaximizeTexts.h"

#include "storage/ProductInfo.h"

namespace fh::maximizeTexts {

QString alreadyOn()
{
    return faultReportWithHead(QStringLiteral("Error! Maximize Mode already on! "));
}

QString failed()
{
    return faultReportWithHead(QStringLiteral("Error! Maximize Mode! "));
}

} // namespace fh::maximizeTexts
