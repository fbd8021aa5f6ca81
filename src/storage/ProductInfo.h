#pragma once

#include <QString>

namespace fh {

// Fixed texts that identify this build. They are written into the data files,
// so they must not change between builds that share a database.
inline constexpr char kVersionText[] = "2.4 Lite Turkish (64bit)";
inline constexpr char kApplicationTitle[] = "Folioharbour Lite";
// A second start looks for a running instance by this key.
inline constexpr char kSingleInstanceKey[] = "Folioharbour 2.4 Lite Turkish (64bit)";

// Addresses quoted to the user; set at configure time (see CMakeLists.txt).
QString supportEmailAddress();
QString productWebPage();
QString onlineHelpPage();

// "Exception in <operation>: <remark>This is - likely - an undiscovered bug! ..."
// The one form in which every operation reports an unexpected failure.
// A non-empty remark already carries its own trailing separator, e.g. "Already saving! ".
QString faultReportText(const QString &operation, const QString &remark = QString());
// Same ending for reports whose head is not "Exception in <operation>: ".
QString faultReportWithHead(const QString &head);
// "Error in <name>: <remark>": internal consistency warnings, no request to report.
QString consistencyWarningText(const QString &name, const QString &remark);

} // namespace fh
