#pragma once

#include <QString>

// The application shell's user-visible texts, in one place.
namespace fh::texts {

// Main window title.
QString windowTitle(bool categoryChanged, bool startOneInstance);

// Welcome dialog.
QString welcomeTitle();
QString welcomePageOneText();
QString versionLabel(const QString &versionText);
QString selectSourceCaption();
QString selectSourceDefault();
QString selectSourcePortable();
QString databaseCaption();
QString databaseHint();
QString settingsCaption();
QString settingsHint();
QString installCaption();
QString installHint();
QString changeDatabaseButton();
QString changeDatabaseHint();
QString showDetailsButton();
QString folderPickerTitle();
QString folderPickerFileLabel();
QString folderPickerAccept();
QString directoryErrorPrefix();

// About box.
QString aboutTitle();
QString aboutInfoLine1();
QString aboutInfoLine2();
QString aboutLinkHint();

// The frame's menu.
QString menuStayOnTop();
QString menuAbout();
QString menuMinimize();
QString menuExit();

// Start-up and exit.
QString oldExecutableRenamed(const QString &newName, const QString &directory);
QString emergencyExitMessage();

// Welcome content of the first page at a first start.
QString welcomePageCaption();
QString welcomePageTitle();
QString welcomeDescription();
QString welcomeFieldText();

} // namespace fh::texts
