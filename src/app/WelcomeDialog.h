#pragma once

#include "app/WelcomeStorage.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace fh {

class WindowDragLabel;

// TWelcomeBox: greets a first start and lets the user choose where the notes live.
class WelcomeDialog : public QDialog
{
    Q_OBJECT
public:
    // Returns the picked folder, or an empty text when the picker was cancelled.
    using FolderPicker = std::function<QString(const QString &startFolder)>;

    WelcomeDialog(const QString &versionText, WelcomeStorage &storage, QWidget *owner = nullptr);

    // ShowWelcomeDialog: modal; true when a valid storage choice was made.
    static bool showWelcomeDialog(const QString &versionText, WelcomeStorage &storage,
                                  QWidget *owner);

    void setFolderPicker(FolderPicker picker) { m_pickFolder = std::move(picker); }

    int page() const { return m_page; }
    bool success() const { return m_success; }
    bool portableSelected() const;

    // The dialog's commands, also reached through its buttons and keys.
    void btnStartButtonClick();
    void btnShowDirectoriesClick();
    void btnChangeDatabaseDirectoryClick();
    void selectDefaultMode();
    void selectUSBMode();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildPageOne(const QString &versionText);
    void buildPageTwo();
    void initalisiereZweiteSeite();
    void rgpSelectSourceClick();
    bool isZweiteSeiteFehlerfrei();
    void schliesseZweiteSeiteWennFehlerfrei();
    void PfadeGeaendertNeuZeichnen();
    bool checkDirectory(const QString &directory, bool create, QLabel *valueLabel);
    void setValueLabel(QLabel *label, const QString &path, bool failed);
    void setPageOneVisible(bool visible);
    void setDetailsVisible();

    int m_clientHeight = 0;

    WelcomeStorage &m_storage;
    WelcomeDirectories m_directories;
    FolderPicker m_pickFolder;
    int m_page = 1;
    bool m_success = false;
    bool m_detailsShown = false;

    WindowDragLabel *m_imgWelcomeBackground = nullptr;
    QLabel *m_lblTextPageOneHeadline = nullptr;
    QLabel *m_sttPageOneText = nullptr;
    QLabel *m_lblVersion = nullptr;
    QPushButton *m_btnStartButton = nullptr;

    WindowDragLabel *m_imgBackgroundSelectSource = nullptr;
    QGroupBox *m_rgpSelectSource = nullptr;
    QRadioButton *m_sourceDefault = nullptr;
    QRadioButton *m_sourcePortable = nullptr;
    QPushButton *m_btnShowDirectories = nullptr;
    WindowDragLabel *m_lblDatabaseDirectoryCaption = nullptr;
    QLabel *m_lblDatabaseDirectory = nullptr;
    WindowDragLabel *m_lblSettingsDirectoryCaption = nullptr;
    QLabel *m_lblSettingsDirectory = nullptr;
    WindowDragLabel *m_lblInstallDirectoryCaption = nullptr;
    QLabel *m_lblInstallDirectory = nullptr;
    QPushButton *m_btnChangeDatabaseDirectory = nullptr;
    // The full paths behind the shortened labels.
    QString m_shownDatabase;
    QString m_shownSettings;
    bool m_databaseFailed = false;
    bool m_settingsFailed = false;
};

} // namespace fh
