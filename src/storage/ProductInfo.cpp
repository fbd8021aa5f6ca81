/*
 * Supplies the support, product and help addresses set at build time, and the texts that report
 * failures to the user. faultReportText puts "Exception in <operation>: <remark>" in front of the
 * ending that faultReportWithHead adds.
 */
#include "storage/ProductInfo.h"

namespace fh {

QString supportEmailAddress()
{
    return QStringLiteral(FH_SUPPORT_EMAIL);
}

QString productWebPage()
{
    return QStringLiteral(FH_PRODUCT_WEB_PAGE);
}

QString onlineHelpPage()
{
    return QStringLiteral(FH_ONLINE_HELP_PAGE);
}

QString faultReportWithHead(const QString &head)
{
    // The head is joined straight onto the request, so a head must end with its own separator. The
    // address is followed by four spaces and then the thanks.
    return head +
           QStringLiteral("This is - likely - an undiscovered bug!\r\n"
                          "Please report the bug to the Folioharbour team at:\r\n") +
           supportEmailAddress() + QStringLiteral("    Thank you!");
}

QString faultReportText(const QString &operation, const QString &remark)
{
    return faultReportWithHead(QStringLiteral("Exception in ") + operation + QStringLiteral(": ") +
                               remark);
}

QString consistencyWarningText(const QString &name, const QString &remark)
{
    return QStringLiteral("Error in ") + name + QStringLiteral(": ") + remark;
}

} // namespace fh
