#pragma once

#include <QString>

namespace fh::categoryReorderTexts {

// Every message that moving and deleting categories shows.

// The category file at path is write-protected (held by another instance).
QString fileWriteProtected(const QString &path);
// "Kritik hata! ..." with the step number; number 0 leaves the number off.
QString criticalError(int number = 0);

QString fatalChecksumError();
QString fatalChecksumReport();
QString fatalChecksumException();

// Checksum errors after an exchange; which is 1 or 2.
QString checksumBothSame(int which);
QString checksumNotCorrect(int which);
QString checksumSwitched();
QString checksumReportAgain();

// A move past the end of the column; category is 1 or 20.
QString moveNotPossible(int category);

QString deleteQuestion(const QString &categoryName);

} // namespace fh::categoryReorderTexts
