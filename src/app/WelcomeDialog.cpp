/*
 * Builds a two-page modal dialog from absolutely positioned widgets and leads the user from a
 * greeting to a choice between default and portable storage. The start button, or Return/Enter,
 * first switches to page two, where the candidate folders are fetched once from WelcomeStorage and
 * shown in shortened labels. A second press checks every folder of the chosen mode, creating
 * missing ones, and only when all pass hands the choice to applyChoice and accepts. A failed check
 * reveals the detail rows, paints the affected label red and reports the error through the storage
 * object. Disk access and the folder picker both go through replaceable objects, so the dialog can
 * be driven without a real file system.
 */
#include "app/WelcomeDialog.h"

#include "app/AppTexts.h"
#include "app/Artwork.h"
#include "app/WindowDragLabel.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace fh {

namespace {

// Width and nominal height of the client area; child widgets are placed with absolute geometry,
// partly computed from these values.
constexpr int kClientWidth = 794;
constexpr int kClientHeight = 565;
// Below this the page texts and the arrow would meet.
constexpr int kSmallestClientHeight = 440;

// As tall as it is drawn, or as the screen allows (a large scale factor
// leaves few points): the arrow and the version line keep their distance
// from the bottom edge.
int clientHeightFor(const QWidget *owner)
{
    const QScreen *screen =
        owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    // Without any screen the nominal height is used unchanged.
    if (!screen)
        return kClientHeight;
    // Room left for the title bar and borders. Examples: an available height of 1040 gives 1000,
    // clamped down to 565; 500 gives 460, kept; 400 gives 360, raised to 440.
    constexpr int kWindowFrame = 40;
    return std::clamp(screen->availableGeometry().height() - kWindowFrame, kSmallestClientHeight,
                      kClientHeight);
}
// Maximum length handed to shortenText for every path label.
constexpr int kShownPathLength = 170;

// Returns an empty string when the user cancels or nothing is selected, which callers treat as no
// change. The non-native Qt dialog is used, with its file-name and accept labels replaced by the
// program's texts.
QString pickFolderWithDialog(QWidget *parent, const QString &startFolder)
{
    QFileDialog dialog(parent, texts::folderPickerTitle(), startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::FileName, texts::folderPickerFileLabel());
    dialog.setLabelText(QFileDialog::Accept, texts::folderPickerAccept());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// Only '/' is recognised: "D:/notes" becomes "D:/notes/", and "D:/notes/" stays as it is.
QString withTrailingSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

WelcomeDialog::WelcomeDialog(const QString &versionText, WelcomeStorage &storage, QWidget *owner)
    : QDialog(owner), m_storage(storage)
{
    setObjectName(QStringLiteral("TWelcomeBox"));
    setWindowTitle(texts::welcomeTitle());
    // The height is fixed once here from the owner's screen; the bottom-anchored start button and
    // version label are placed against m_clientHeight, so it must be set before buildPageOne.
    m_clientHeight = clientHeightFor(owner);
    setFixedSize(kClientWidth, m_clientHeight);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The default picker shows the Qt folder dialog parented to this dialog; setFolderPicker can
    // replace it.
    m_pickFolder = [this](const QString &start) { return pickFolderWithDialog(this, start); };
    buildPageOne(versionText);
    buildPageTwo();
    // Page two's widgets exist from the start but stay hidden until the first press of the start
    // button.
    setPageOneVisible(true);
}

void WelcomeDialog::buildPageOne(const QString &versionText)
{
    m_imgWelcomeBackground = new WindowDragLabel(this);
    m_imgWelcomeBackground->setObjectName(QStringLiteral("imgWelcomeBackground"));
    m_imgWelcomeBackground->setGeometry(rect());
    m_imgWelcomeBackground->setPixmap(artwork::welcomeBackground(size(), false));

    m_lblTextPageOneHeadline = new QLabel(texts::welcomeTitle(), this);
    m_lblTextPageOneHeadline->setObjectName(QStringLiteral("lblTextPageOneHeadline"));
    QFont headline = font();
    headline.setPointSize(20);
    headline.setBold(true);
    m_lblTextPageOneHeadline->setFont(headline);
    m_lblTextPageOneHeadline->setGeometry(40, 150, kClientWidth - 80, 44);

    m_sttPageOneText = new QLabel(texts::welcomePageOneText(), this);
    m_sttPageOneText->setObjectName(QStringLiteral("sttPageOneText"));
    QFont body = font();
    body.setPointSize(12);
    m_sttPageOneText->setFont(body);
    m_sttPageOneText->setWordWrap(true);
    m_sttPageOneText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_sttPageOneText->setGeometry(40, 210, 560, 140);

    m_lblVersion = new QLabel(texts::versionLabel(versionText), this);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    // It sits on the darkest wave of both backgrounds.
    m_lblVersion->setStyleSheet(QStringLiteral("color: white;"));
    // adjustSize runs first so the size used for the bottom-right placement matches the text; a
    // 100×16 label at height 565 lands at (684, 539), 10 px from both edges.
    m_lblVersion->adjustSize();
    m_lblVersion->move(kClientWidth - 10 - m_lblVersion->width(),
                       m_clientHeight - 10 - m_lblVersion->height());

    m_btnStartButton = new QPushButton(this);
    m_btnStartButton->setObjectName(QStringLiteral("btnStartButton"));
    // The button sits 50 px from the right edge; at height 565 it spans y 445 to 505, leaving 60
    // px below it.
    m_btnStartButton->setGeometry(kClientWidth - 110, m_clientHeight - 120, 60, 60);
    m_btnStartButton->setFlat(true);
    m_btnStartButton->setIcon(QIcon(artwork::startButton(60, artwork::ButtonLook::Normal)));
    m_btnStartButton->setIconSize(QSize(60, 60));
    m_btnStartButton->setCursor(Qt::PointingHandCursor);
    m_btnStartButton->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    // The elliptic mask keeps the square corners around the round icon from drawing or taking
    // clicks.
    m_btnStartButton->setMask(QRegion(0, 0, 60, 60, QRegion::Ellipse));
    connect(m_btnStartButton, &QPushButton::clicked, this, &WelcomeDialog::btnStartButtonClick);
}

void WelcomeDialog::buildPageTwo()
{
    m_imgBackgroundSelectSource = new WindowDragLabel(this);
    m_imgBackgroundSelectSource->setObjectName(QStringLiteral("imgBackgroundSelectSource"));
    m_imgBackgroundSelectSource->setGeometry(rect());
    m_imgBackgroundSelectSource->setPixmap(artwork::welcomeBackground(size(), true));
    // This background is created after page one's widgets, so without lower() it would cover them;
    // lower() puts it at the bottom of the stacking order.
    m_imgBackgroundSelectSource->lower();

    m_rgpSelectSource = new QGroupBox(texts::selectSourceCaption(), this);
    m_rgpSelectSource->setObjectName(QStringLiteral("rgpSelectSource"));
    m_rgpSelectSource->setGeometry(40, 110, kClientWidth - 80, 100);
    auto *layout = new QVBoxLayout(m_rgpSelectSource);
    m_sourceDefault = new QRadioButton(texts::selectSourceDefault(), m_rgpSelectSource);
    m_sourcePortable = new QRadioButton(texts::selectSourcePortable(), m_rgpSelectSource);
    layout->addWidget(m_sourceDefault);
    layout->addWidget(m_sourcePortable);
    // Both radio buttons report to the same handler, which reads the checked state rather than
    // which button was clicked.
    connect(m_sourceDefault, &QRadioButton::clicked, this, &WelcomeDialog::rgpSelectSourceClick);
    connect(m_sourcePortable, &QRadioButton::clicked, this, &WelcomeDialog::rgpSelectSourceClick);

    m_btnShowDirectories = new QPushButton(texts::showDetailsButton(), this);
    m_btnShowDirectories->setObjectName(QStringLiteral("btnShowDirectories"));
    m_btnShowDirectories->setGeometry(40, 225, 180, 30);
    // With autoDefault off, Return pressed while this button has focus is not taken as a click and
    // reaches keyPressEvent, which treats it as the start button.
    m_btnShowDirectories->setAutoDefault(false);
    connect(m_btnShowDirectories, &QPushButton::clicked, this,
            &WelcomeDialog::btnShowDirectoriesClick);

    // Builds one caption/value row at the given vertical offset and stores the two new labels into
    // the members passed by reference; the hint goes on both labels, so hovering either one shows
    // it.
    auto addRow = [this](const QString &name, const QString &caption, const QString &hint, int top,
                         WindowDragLabel *&captionLabel, QLabel *&valueLabel) {
        captionLabel = new WindowDragLabel(caption, this);
        captionLabel->setObjectName(name + QStringLiteral("Caption"));
        captionLabel->setGeometry(40, top, 150, 26);
        captionLabel->setToolTip(hint);
        valueLabel = new QLabel(this);
        valueLabel->setObjectName(name);
        valueLabel->setGeometry(195, top, 420, 26);
        valueLabel->setToolTip(hint);
        // Paths can be selected and copied with the mouse but not edited.
        valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    };
    addRow(QStringLiteral("lblDatabaseDirectory"), texts::databaseCaption(), texts::databaseHint(),
           275, m_lblDatabaseDirectoryCaption, m_lblDatabaseDirectory);
    addRow(QStringLiteral("lblSettingsDirectory"), texts::settingsCaption(), texts::settingsHint(),
           310, m_lblSettingsDirectoryCaption, m_lblSettingsDirectory);
    addRow(QStringLiteral("lblInstallDirectory"), texts::installCaption(), texts::installHint(),
           345, m_lblInstallDirectoryCaption, m_lblInstallDirectory);

    m_btnChangeDatabaseDirectory = new QPushButton(texts::changeDatabaseButton(), this);
    m_btnChangeDatabaseDirectory->setObjectName(QStringLiteral("btnChangeDatabaseDirectory"));
    m_btnChangeDatabaseDirectory->setToolTip(texts::changeDatabaseHint());
    // The change button sits on the database row, to the right of its value label, which ends at x
    // 615 (195 + 420).
    m_btnChangeDatabaseDirectory->setGeometry(625, 273, 120, 30);
    m_btnChangeDatabaseDirectory->setAutoDefault(false);
    connect(m_btnChangeDatabaseDirectory, &QPushButton::clicked, this,
            &WelcomeDialog::btnChangeDatabaseDirectoryClick);
}

// Switches pages by visibility alone. The detail rows and the change button are hidden here
// whichever page is shown; only setDetailsVisible and rgpSelectSourceClick reveal them later. The
// start button and version label serve both pages and are raised last so neither background covers
// them.
void WelcomeDialog::setPageOneVisible(bool visible)
{
    m_imgWelcomeBackground->setVisible(visible);
    m_lblTextPageOneHeadline->setVisible(visible);
    m_sttPageOneText->setVisible(visible);
    m_imgBackgroundSelectSource->setVisible(!visible);
    m_rgpSelectSource->setVisible(!visible);
    m_btnShowDirectories->setVisible(!visible);
    for (QWidget *w : {static_cast<QWidget *>(m_lblDatabaseDirectoryCaption),
                       static_cast<QWidget *>(m_lblDatabaseDirectory),
                       static_cast<QWidget *>(m_lblSettingsDirectoryCaption),
                       static_cast<QWidget *>(m_lblSettingsDirectory),
                       static_cast<QWidget *>(m_lblInstallDirectoryCaption),
                       static_cast<QWidget *>(m_lblInstallDirectory),
                       static_cast<QWidget *>(m_btnChangeDatabaseDirectory)})
        w->setVisible(false);
    m_btnStartButton->raise();
    m_lblVersion->raise();
}

bool WelcomeDialog::portableSelected() const
{
    return m_sourcePortable->isChecked();
}

void WelcomeDialog::btnStartButtonClick()
{
    // m_page makes the start button act in two steps: the first press on page one only switches to
    // page two, and every later press tries to validate and close.
    if (m_page == 1) {
        m_page = 2;
        initalisiereZweiteSeite();
        return;
    }
    schliesseZweiteSeiteWennFehlerfrei();
}

void WelcomeDialog::initalisiereZweiteSeite()
{
    setPageOneVisible(false);
    // Candidates are read once on entering page two; a picked database folder is written into this
    // copy and reaches the storage only through applyChoice.
    m_directories = m_storage.candidates();
    m_lblInstallDirectory->setText(
        m_storage.shortenText(m_directories.programDirectory, kShownPathLength));
    // Portable mode is preselected when the program runs from a USB drive; either way the
    // selection goes through rgpSelectSourceClick, so the path labels are filled.
    if (m_storage.programOnUsbDrive())
        selectUSBMode();
    else
        selectDefaultMode();
}

void WelcomeDialog::selectDefaultMode()
{
    m_sourceDefault->setChecked(true);
    rgpSelectSourceClick();
}

void WelcomeDialog::selectUSBMode()
{
    m_sourcePortable->setChecked(true);
    rgpSelectSourceClick();
}

void WelcomeDialog::rgpSelectSourceClick()
{
    // Switching modes clears both failure marks, so a red label left by a failed check does not
    // carry over to the other mode's folders.
    m_databaseFailed = m_settingsFailed = false;
    if (portableSelected()) {
        m_shownDatabase = m_directories.portableDatabase;
        m_btnChangeDatabaseDirectory->setVisible(false);
        m_shownSettings = m_directories.portableSettings;
    } else {
        m_shownDatabase = m_directories.defaultDatabase;
        // The change button is offered only for the default database, and only once the details
        // have been shown.
        m_btnChangeDatabaseDirectory->setVisible(m_detailsShown);
        m_shownSettings = m_directories.defaultSettings;
    }
    PfadeGeaendertNeuZeichnen();
}

void WelcomeDialog::btnShowDirectoriesClick()
{
    setDetailsVisible();
}

void WelcomeDialog::setDetailsVisible()
{
    // m_detailsShown stays true for the rest of the dialog's life, so later mode switches keep the
    // change button in step with the visible details.
    m_detailsShown = true;
    m_btnShowDirectories->setVisible(false);
    m_lblDatabaseDirectoryCaption->setVisible(true);
    m_lblDatabaseDirectory->setVisible(true);
    m_btnChangeDatabaseDirectory->setVisible(!portableSelected());
    m_lblSettingsDirectoryCaption->setVisible(true);
    m_lblSettingsDirectory->setVisible(true);
    m_lblInstallDirectoryCaption->setVisible(true);
    m_lblInstallDirectory->setVisible(true);
}

void WelcomeDialog::btnChangeDatabaseDirectoryClick()
{
    if (portableSelected())
        return;
    const QString current = m_directories.defaultDatabase;
    // The picker starts in the current folder, or in its parent when the folder does not exist
    // yet.
    const QString start = QDir(current).exists() ? current : m_storage.parentOfDirectory(current);
    // The picker must not hide behind a topmost dialog.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // In Qt, changing a window flag hides the window, hence the show() after each change.
    show();
    const QString picked = m_pickFolder ? m_pickFolder(start) : QString();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
    if (picked.isEmpty())
        return;
    // A pick of "E:/Data" is stored as "E:/Data/". It replaces the default database candidate, so
    // the final check and applyChoice both use it.
    const QString directory = withTrailingSeparator(picked);
    m_directories.defaultDatabase = directory;
    m_shownDatabase = directory;
    m_databaseFailed = false;
    PfadeGeaendertNeuZeichnen();
    // The picked folder is only tested, not created; a failure turns the database label red and
    // shows the error at once.
    checkDirectory(directory, false, m_lblDatabaseDirectory);
}

// Returns true when the folder is usable. With create set, a missing folder is made first, and a
// failed creation yields code 6 without running the access test; otherwise the storage's access
// test decides. On success the label, if any, shows the path normally. On failure the details are
// revealed, the matching failure flag is set, the label shows the error prefix in red and the
// error is reported. A null label, as for the portable temp folder, updates no label and sets no
// flag.
bool WelcomeDialog::checkDirectory(const QString &directory, bool create, QLabel *valueLabel)
{
    int code = 0;
    if (create && !QDir(directory).exists()) {
        if (!m_storage.createDirectory(directory))
            code = 6;
    }
    if (code == 0)
        code = m_storage.testDirectoryAccess(directory);
    if (code == 0) {
        if (valueLabel)
            setValueLabel(valueLabel, directory, false);
        return true;
    }
    setDetailsVisible();
    if (valueLabel == m_lblDatabaseDirectory)
        m_databaseFailed = true;
    else if (valueLabel == m_lblSettingsDirectory)
        m_settingsFailed = true;
    if (valueLabel)
        setValueLabel(valueLabel, directory, true);
    m_storage.showFileAccessError(code, directory);
    return false;
}

bool WelcomeDialog::isZweiteSeiteFehlerfrei()
{
    // Every check runs, so the user sees all failing folders at once.
    bool valid = true;
    if (portableSelected()) {
        valid &= checkDirectory(m_directories.portableDatabase, true, m_lblDatabaseDirectory);
        valid &= checkDirectory(m_directories.portableSettings, true, m_lblSettingsDirectory);
        valid &= checkDirectory(m_directories.portableTemp, true, nullptr);
    } else {
        valid &= checkDirectory(m_directories.defaultDatabase, true, m_lblDatabaseDirectory);
        valid &= checkDirectory(m_directories.defaultSettings, true, m_lblSettingsDirectory);
    }
    return valid;
}

void WelcomeDialog::schliesseZweiteSeiteWennFehlerfrei()
{
    // Flags from an earlier attempt are cleared first; checkDirectory only ever sets them, so
    // without this a folder that now passes would be drawn red again at the next redraw.
    m_databaseFailed = m_settingsFailed = false;
    if (!isZweiteSeiteFehlerfrei())
        return;
    // The chosen mode's settings and database folders are handed over; the portable temp folder is
    // checked but not passed on.
    if (portableSelected())
        m_storage.applyChoice(true, m_directories.portableSettings, m_directories.portableDatabase);
    else
        m_storage.applyChoice(false, m_directories.defaultSettings, m_directories.defaultDatabase);
    // m_success is what showWelcomeDialog returns, and it becomes true only on this path.
    m_success = true;
    accept();
}

// Shortens the path for display and colours it through the label's palette: red with the error
// prefix on failure, black otherwise.
void WelcomeDialog::setValueLabel(QLabel *label, const QString &path, bool failed)
{
    const QString shown = m_storage.shortenText(path, kShownPathLength);
    label->setText(failed ? texts::directoryErrorPrefix() + shown : shown);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, failed ? Qt::red : Qt::black);
    label->setPalette(palette);
}

// Redraws both path labels from the stored full paths and failure flags, so a mode switch or a new
// pick shows the right text and colour.
void WelcomeDialog::PfadeGeaendertNeuZeichnen()
{
    setValueLabel(m_lblDatabaseDirectory, m_shownDatabase, m_databaseFailed);
    setValueLabel(m_lblSettingsDirectory, m_shownSettings, m_settingsFailed);
}

void WelcomeDialog::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter follow the start button's two-step path; Escape closes with m_success
    // false; other keys get QDialog's default handling.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        btnStartButtonClick();
        return;
    case Qt::Key_Escape:
        m_success = false;
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// Builds, centres and runs the dialog modally; the result is m_success, not the exec() return
// code.
bool WelcomeDialog::showWelcomeDialog(const QString &versionText, WelcomeStorage &storage,
                                      QWidget *owner)
{
    WelcomeDialog dialog(versionText, storage, owner);
    QScreen *screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        // Centred on the whole screen geometry: a 1920×1080 screen at (0,0) and a 794×565 dialog
        // give (563, 258).
        dialog.move(area.x() + qRound(area.width() / 2.0 - dialog.width() / 2.0),
                    area.y() + qRound(area.height() / 2.0 - dialog.height() / 2.0));
    }
    dialog.exec();
    return dialog.success();
}

} // namespace fh
