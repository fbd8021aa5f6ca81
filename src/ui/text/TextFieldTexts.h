#pragma once

#include <QString>

namespace fh::textfieldtexts {

// Messages of the text fields, the format commands, the links and the dropped files.
QString fieldFull();
QString richEditLimitReached();
QString pageLimitReached(int maximumPages);
QString networkPathNotFound(const QString &path);
QString filePathNotFound(const QString &path);
QString noDropTarget();

// Fault reports name the operation that failed.
inline constexpr char kPasteTextOnlyOperation[] = "tbnPasteTextOnlyClick";
inline constexpr char kUrlClickOperation[] = "rtfURLClick";
inline constexpr char kLineDoubleClickOperation[] = "ctlInDescriptionDblClick";
inline constexpr char kFieldDoubleClickOperation[] = "ctlInFieldDblClick";
inline constexpr char kDropOperation[] = "WMDROPFILES";
inline constexpr char kDropPositionOperation[] = "geTJvRichEditCharIndexByPos";

} // namespace fh::textfieldtexts
