#pragma once

#include <QString>
#include <QStringList>

namespace fh::tooltext {

QString usage();
QString unknownCommand(const QString &command);
QString cannotOpen(const QString &fileName);
QString unknownKind(const QString &fileName);
QString notADirectory(const QString &path);
QString cannotWrite(const QString &path);
QString outputNotEmpty(const QString &path);
QString outputInsideDatabase(const QString &path);
// "name: status meaning", one line of the check report.
// damaged: read, but only up to a damaged block.
QString checkLine(const QString &fileName, int status, bool damaged,
                  const QStringList &unknownDesigns = {});
// dump: a category with page designs this program does not know.
QString unknownDesignsWarning(const QString &fileName, const QStringList &designs);
// A short word for a load status 0..5.
QString statusMeaning(int status);

} // namespace fh::tooltext
