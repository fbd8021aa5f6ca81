#include "ui/maximize/MaximizeTexts.h"

#include "storage/ProductInfo.h"

namespace fh::maximizeTexts {

QString minimizeHint()
{
    return QStringLiteral("Varsayılan Görünüme Geri Dön  [CTRL + Space]");
}

QString alreadyOn()
{
    return faultReportWithHead(QStringLiteral("Error! Maximize Mode already on! "));
}

QString failed()
{
    return faultReportWithHead(QStringLiteral("Error! Maximize Mode! "));
}

} // namespace fh::maximizeTexts
