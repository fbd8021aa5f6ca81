# Precompiled Qt headers: Qt's headers dominate the build time of every file.
# Each layer compiles its own; the tests share one.
set(FH_PCH_CORE <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QString> <QStringList>)
set(FH_PCH_GUI ${FH_PCH_CORE} <QColor> <QFont> <QTextCursor> <QTextDocument>)
set(FH_PCH_WIDGETS ${FH_PCH_GUI} <QApplication> <QLineEdit> <QMenu> <QTextEdit> <QWidget>)

function(fh_precompile target level)
  if(FH_BUILD_FUZZERS)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${FH_PCH_${level}})
endfunction()
