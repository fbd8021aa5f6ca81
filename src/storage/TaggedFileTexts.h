#pragma once

#include <QString>
#include <QStringList>

namespace fh {

// The messages of the tagged-line files: loading, repairing and saving the
// settings file and the column file.

// Replaces each "%s" of a template, in order, by the next argument.
QString fillTemplate(const QString &textTemplate, const QStringList &arguments);

QString damagedFileErrorText(const QString &fileName);
// The reason shown for load status 3, 4 or 5; empty for any other status.
QString loadStatusReasonText(int status);
QString repairQuestionText(const QString &displayName);
QString repairedFileMovedText(const QString &newFileName, const QString &directory);
QString openDamagedFolderQuestionText();

QString fileLockedOnLoadText(const QString &fileName);
QString settingsFileNotFoundText();
QString settingsRepairTemplate();
QString saveRetryQuestionText(const QString &fileName);
// A value of the settings file that would not read back (too long, or a
// line break or `" <` in it): the file is left as it is.
QString settingsValueNotStorableText(const QString &value);

QString columnRepairTemplate();
QString columnChangedOnLoadText();

} // namespace fh
