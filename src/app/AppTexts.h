#pragma once

#include <QString>
#include <QStringList>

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
QString menuOnlineHelp();
QString menuConfiguration();
QString menuConfigurationFont();
QString menuConfigurationHotkey();
// The caption of the hotkey item for a code the menu offers.
QString menuHotkeyItem(int code);
QString menuHotkeyNotAvailable();
QString menuConfigurationEscKey();
QString menuEscExits();
QString menuEscMinimizes();
QString menuWordWrap();
QString menuAllowOnlyOneInstance();
QString menuOpenConfigFolder();

// Hints and the label of the maximize and freeform controls.
QString minimizeFieldHint();
QString freeformInsertHint();
QString freeformSplitHint();
QString freeformDeleteHint();
QString freeformToggleDescriptionHint();
QString freeformLabel();

// The frame's corner pictures.
QString logoHint();
QString dragCornerHint();

// Start-up and exit.
QString oldExecutableRenamed(const QString &newName, const QString &directory);
QString emergencyExitMessage();
// The exit meets a category that could not be saved: try again, keep the
// notes in a rescue file and end, or go back to the program, in this order.
QString unsavedAtExitQuestion(int category, const QString &name);
QStringList unsavedAtExitChoices();
QString rescueFileWritten(const QString &path);
QString rescueFileNotWritten();

// Welcome content of the first page at a first start.
QString welcomePageCaption();
QString welcomePageTitle();
QString welcomeDescription();
QString welcomeFieldText();

} // namespace fh::texts
