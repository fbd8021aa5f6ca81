/*
 * Reads and writes the user settings file. settingsFileLines turns a TUser into fixed tagged lines
 * in sections. parseSettingsLines finds each section by its whole line and reads values at fixed
 * offsets through SectionReader, marking LoadParseError when a section is missing or cut short.
 * readStoredSources instead reads the storage lines by tag, so loadSettings keeps the database
 * path, temp path and mode even when the rest is repaired. saveSettings copies the window and the
 * current selection into state.user and writes a copy that carries the chosen storage. It uses
 * saveErrorReported so that a failure is shown once until a save succeeds.
 */
#include "storage/SettingsFile.h"

#include "storage/AppState.h"
#include "storage/CodePage.h"
#include "storage/DurableFile.h"
#include "storage/FileNames.h"
#include "storage/Host.h"
#include "storage/ProductInfo.h"
#include "storage/StorageLocations.h"
#include "storage/TaggedFileTexts.h"
#include "storage/TaggedLine.h"

#include <QDir>
#include <QFileInfo>

namespace fh {

namespace {

// Fallback for both paths in readSources when their lines carry no readable value.
const QString kAutomatic = QStringLiteral("AUTOMATIC");

// Head of a value line: 8 spaces, "<tag>" and the alignment of its block.
QString head(const char *tag, int width)
{
    // Example: tag "userHotkey" with width 27 gives "        <userHotkey>" (20 characters), padded
    // with spaces to 35.
    QString text = QStringLiteral("        <") + QLatin1String(tag) + u'>';
    return text.leftJustified(8 + width, u' ');
}

QString valueLine(const char *tag, int width, const QString &value)
{
    return taggedValueLine(head(tag, width), value, QLatin1String(tag));
}

QString boolText(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// Alignment widths ("<tag>" plus spaces up to the " = ") of the blocks.
constexpr int kLayoutWidth = 28;
constexpr int kConfigurationWidth = 23;
constexpr int kUsabilityWidth = 27;
constexpr int kFontsWidth = 30;
constexpr int kColumnsWidth = 30;
constexpr int kSourcesWidth = 29;

// Value lines at fixed offsets after a section line. Running past the end of
// the file is a parse error that ends the section.
class SectionReader
{
public:
    // Offsets count from the section line itself, so offset 1 is the first value line after it.
    SectionReader(const QStringList &lines, int sectionIndex)
        : m_lines(lines), m_section(sectionIndex)
    {
    }

    // Example: a section at index 3 with 6 lines in all has offsets 1 and 2 but not 3.
    bool has(int offset) const { return m_section + offset < m_lines.size(); }
    const QString &line(int offset) const { return m_lines.at(m_section + offset); }
    QString tag(int offset) const { return readTagName(line(offset)); }

private:
    // A reference to the caller's list: the list must outlive the reader, which here lives only
    // inside one read call.
    const QStringList &m_lines;
    int m_section;
};

int findSection(const QStringList &lines, const char *name)
{
    // The section line must match as written, four spaces then "<name>"; a negative index means it
    // is absent.
    return findWholeLineIndex(lines, QStringLiteral("    <") + QLatin1String(name) + u'>');
}

// Each reader returns false when it ran out of lines.
bool readLayout(const SectionReader &s, TUser &u)
{
    if (!s.has(1))
        return false;
    int at = 1;
    // A layout that opens with a single zoom percent sets both zoom fields to percent × 100 (90 →
    // 9000, the ten-thousandths saveSettings writes). Every following line then sits one offset
    // later.
    if (equalsIgnoringAsciiCase(s.tag(1), QStringLiteral("userZoomWindowPercent"))) {
        const int percent = readIntegerValue(s.line(1), 90, 50, 100);
        u.userZoomWindowHorizontal = percent * 100;
        u.userZoomWindowVertical = percent * 100;
        at = 2;
    }
    // A default-constructed record gives the fallback for each value that does not read.
    const TUser standard;
    if (!s.has(at))
        return false;
    u.userWordWrap = readBooleanValue(s.line(at), standard.userWordWrap);
    if (!s.has(at + 1))
        return false;
    u.userFormPositionLeft =
        readIntegerValue(s.line(at + 1), standard.userFormPositionLeft, -2000, 10000);
    if (!s.has(at + 2))
        return false;
    u.userFormPositionTop =
        readIntegerValue(s.line(at + 2), standard.userFormPositionTop, -2000, 10000);
    // Only the layout without the percent line has separate horizontal and vertical zoom lines, at
    // offsets 4 and 5. With the percent line, offsets 5 and 6 are passed over and the pages height
    // comes from 7.
    if (at == 1) {
        if (!s.has(4))
            return false;
        u.userZoomWindowHorizontal =
            readIntegerValue(s.line(4), standard.userZoomWindowHorizontal, 1000, 100000);
        if (!s.has(5))
            return false;
        u.userZoomWindowVertical =
            readIntegerValue(s.line(5), standard.userZoomWindowVertical, 1000, 100000);
    }
    if (!s.has(at + 5))
        return false;
    u.userZoomPagesHeight = readIntegerValue(s.line(at + 5), standard.userZoomPagesHeight, 30, 150);
    if (!s.has(at + 6))
        return false;
    u.userZoomCategoriesWidth =
        readIntegerValue(s.line(at + 6), standard.userZoomCategoriesWidth, 100, 5000);
    return true;
}

bool readConfiguration(const SectionReader &s, TUser &u)
{
    const TUser standard;
    if (!s.has(1))
        return false;
    u.userWindowStayOnTop = readBooleanValue(s.line(1), standard.userWindowStayOnTop);
    if (!s.has(2))
        return false;
    // An optional userShowInstance line at offset 2 is skipped, which moves userStartOneInstance
    // from offset 2 to 3.
    const int at = equalsIgnoringAsciiCase(s.tag(2), QStringLiteral("userShowInstance")) ? 3 : 2;
    if (!s.has(at))
        return false;
    u.userStartOneInstance = readBooleanValue(s.line(at), standard.userStartOneInstance);
    return true;
}

bool readUsability(const SectionReader &s, TUser &u)
{
    const TUser standard;
    if (!s.has(1))
        return false;
    u.userClosingWithESC = readBooleanValue(s.line(1), standard.userClosingWithESC);
    if (!s.has(2))
        return false;
    // Likewise, an optional userClickedOnSymbol line pushes userHotkey from offset 2 to 3.
    const int at = equalsIgnoringAsciiCase(s.tag(2), QStringLiteral("userClickedOnSymbol")) ? 3 : 2;
    if (!s.has(at))
        return false;
    u.userHotkey = readIntegerValue(s.line(at), standard.userHotkey, 0, 69);
    return true;
}

bool readFonts(const SectionReader &s, TUser &u)
{
    const TUser standard;
    if (!s.has(1))
        return false;
    u.userFontMain = readStringValue(s.line(1), standard.userFontMain);
    // The four sizes follow the font name on offsets 2 to 5. Unlike other values, each falls back
    // to 0, not to the standard record, within 0 to 26.
    int *sizes[] = {&u.userFontSizeTextFields, &u.userFontSizeDecriptions,
                    &u.userFontSizeCategoryButtons, &u.userFontSizePageTabs};
    for (int i = 0; i < 4; ++i) {
        if (!s.has(2 + i))
            return false;
        *sizes[i] = readIntegerValue(s.line(2 + i), 0, 0, 26);
    }
    return true;
}

bool readColumns(const SectionReader &s, TUser &u)
{
    if (!s.has(1))
        return false;
    // The page is kept one-based, so saveSettings adds 1 to the zero-based tab position before
    // writing it.
    u.userColumn1.columnLastSelectedCategory = readIntegerValue(s.line(1), 1, 1, 20);
    if (!s.has(2))
        return false;
    u.userColumn1.columnLastSelectedPage = readIntegerValue(s.line(2), 1, 1, 50);
    return true;
}

bool readSources(const SectionReader &s, TUser &u)
{
    if (!s.has(1))
        return false;
    u.userDatabasePath = readStringValue(s.line(1), kAutomatic);
    if (!s.has(2))
        return false;
    u.userTempPath = readStringValue(s.line(2), kAutomatic);
    if (!s.has(3))
        return false;
    // Only the exact text "PORTABLE" selects PORTABLE; any other value, empty included, gives
    // DEFAULT.
    u.userSourceModeType = readStringValue(s.line(3), QString()) == QLatin1String("PORTABLE")
                               ? SourceModeType::PORTABLE
                               : SourceModeType::DEFAULT;
    return true;
}

// The value of the section's line with this tag, when the line is there and
// its value reads.
std::optional<QString> taggedValueIn(const QStringList &lines, int section, const char *tag)
{
    // The scan starts after the section line and does not rely on offsets, so it finds a tag
    // wherever it stands in the section.
    for (int i = section + 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // Untagged lines that start with "<" close the search, such as the section's end line;
        // other untagged lines are skipped.
        if (readTagName(line).isEmpty()) {
            // A section line: the section ends.
            if (line.trimmed().startsWith(u'<'))
                break;
            continue;
        }
        // The first line whose tag matches, ignoring ASCII case, decides; a later duplicate is
        // never read.
        if (!equalsIgnoringAsciiCase(readTagName(line), QLatin1String(tag)))
            continue;
        const QString value = readStringValue(line, QString());
        // An empty value counts as absent, so the caller falls back rather than storing an empty
        // path.
        if (value.isEmpty())
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

// The new file takes the old one's place in a single rename, so that a crash
// or a failed write leaves the old settings (and the way to the notes) whole.
bool storeSettings(const QString &fileName, const QByteArray &bytes)
{
    // An existing file loses its read-only attribute before it is replaced.
    if (QFileInfo::exists(fileName))
        setReadOnly(fileName, false);
    return replaceFileDurably(fileName, bytes);
}

} // namespace

// The order and count of these lines (37, as kSettingsFileLineCount) must match the fixed offsets
// the readers use. Example: Layout is index 3 and userWordWrap is offset 1, the form readLayout
// reads with at = 1.
QStringList settingsFileLines(const TUser &u, const QString &version)
{
    const auto number = [](int value) { return QString::number(value); };
    return {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"),
        QStringLiteral("<!-- UserLite.xml created with Folioharbour ") + version +
            QStringLiteral(" - Do not change! -->"),
        QStringLiteral("<FolioharbourUser>"),
        QStringLiteral("    <Layout>"),
        valueLine("userWordWrap", kLayoutWidth, boolText(u.userWordWrap)),
        valueLine("userFormPositionLeft", kLayoutWidth, number(u.userFormPositionLeft)),
        valueLine("userFormPositionTop", kLayoutWidth, number(u.userFormPositionTop)),
        valueLine("userZoomWindowHorizontal", kLayoutWidth, number(u.userZoomWindowHorizontal)),
        valueLine("userZoomWindowVertical", kLayoutWidth, number(u.userZoomWindowVertical)),
        valueLine("userZoomPagesHeight", kLayoutWidth, number(u.userZoomPagesHeight)),
        valueLine("userZoomCategoriesWidth", kLayoutWidth, number(u.userZoomCategoriesWidth)),
        QStringLiteral("    </Layout>"),
        QStringLiteral("    <Configuration>"),
        valueLine("userWindowStayOnTop", kConfigurationWidth, boolText(u.userWindowStayOnTop)),
        valueLine("userStartOneInstance", kConfigurationWidth, boolText(u.userStartOneInstance)),
        QStringLiteral("    </Configuration>"),
        QStringLiteral("    <Usability>"),
        valueLine("userClosingWithESC", kUsabilityWidth, boolText(u.userClosingWithESC)),
        valueLine("userHotkey", kUsabilityWidth, number(u.userHotkey)),
        QStringLiteral("    </Usability>"),
        QStringLiteral("    <Fonts>"),
        valueLine("userFontMain", kFontsWidth, u.userFontMain),
        valueLine("userFontSizeTextFields", kFontsWidth, number(u.userFontSizeTextFields)),
        valueLine("userFontSizeDecriptions", kFontsWidth, number(u.userFontSizeDecriptions)),
        valueLine("userFontSizeCategoryButtons", kFontsWidth,
                  number(u.userFontSizeCategoryButtons)),
        valueLine("userFontSizePageTabs", kFontsWidth, number(u.userFontSizePageTabs)),
        QStringLiteral("    </Fonts>"),
        QStringLiteral("    <Columns>"),
        valueLine("column1LastSelectedCategory", kColumnsWidth,
                  number(u.userColumn1.columnLastSelectedCategory)),
        valueLine("column1LastSelectedPage", kColumnsWidth,
                  number(u.userColumn1.columnLastSelectedPage)),
        QStringLiteral("    </Columns>"),
        QStringLiteral("    <Sources>"),
        valueLine("userDatabasePath", kSourcesWidth, u.userDatabasePath),
        valueLine("userTempPath", kSourcesWidth, u.userTempPath),
        valueLine("userSourceMode", kSourcesWidth,
                  u.userSourceModeType == SourceModeType::PORTABLE ? QStringLiteral("PORTABLE")
                                                                   : QStringLiteral("DEFAULT")),
        QStringLiteral("    </Sources>"),
        QStringLiteral("</FolioharbourUser>"),
    };
}

TUser parseSettingsLines(const TaggedFile &file)
{
    TUser user;
    // The load status is copied first: any status other than LoadOk returns the default record
    // with that status.
    user.userInternalLoadSaveState = file.status;
    if (file.status != LoadOk)
        return user;

    using Reader = bool (*)(const SectionReader &, TUser &);
    struct Section
    {
        const char *name;
        Reader read;
    };
    // Every section is tried even after one fails. A failing section sets LoadParseError but keeps
    // the values it read before running out of lines.
    static const Section sections[] = {
        {"Layout", readLayout},       {"Configuration", readConfiguration},
        {"Usability", readUsability}, {"Fonts", readFonts},
        {"Columns", readColumns},
    };
    for (const Section &section : sections) {
        const int index = findSection(file.lines, section.name);
        if (index < 0 || !section.read(SectionReader(file.lines, index), user))
            user.userInternalLoadSaveState = LoadParseError;
    }

    // Files without Sources come from installations that kept their data
    // beside the program.
    const int sources = findSection(file.lines, "Sources");
    // A file without Sources is taken as PORTABLE; a Sources section cut short is a parse error.
    if (sources < 0)
        user.userSourceModeType = SourceModeType::PORTABLE;
    else if (!readSources(SectionReader(file.lines, sources), user))
        user.userInternalLoadSaveState = LoadParseError;
    return user;
}

StoredSources readStoredSources(const TaggedFile &file)
{
    StoredSources stored;
    // Only a loaded file is searched; otherwise every field stays unset, so each falls back in
    // loadSettings.
    const int section = file.status == LoadOk ? findSection(file.lines, "Sources") : -1;
    if (section < 0)
        return stored;
    stored.databasePath = taggedValueIn(file.lines, section, "userDatabasePath");
    stored.tempPath = taggedValueIn(file.lines, section, "userTempPath");
    const std::optional<QString> mode = taggedValueIn(file.lines, section, "userSourceMode");
    // An absent mode line compares unequal to both texts, as does any other value, leaving the
    // mode unset.
    if (mode == QLatin1String("PORTABLE"))
        stored.mode = SourceModeType::PORTABLE;
    else if (mode == QLatin1String("DEFAULT"))
        stored.mode = SourceModeType::DEFAULT;
    return stored;
}

SourceModeType storageModeOfPlace(const StorageLocations &locations)
{
    // An empty name would be the working directory: no place at all.
    const auto place = [](const QString &directory) {
        // canonicalPath is empty for a directory that does not exist, so such a place never counts
        // as beside the program.
        return directory.isEmpty() ? QString() : QDir(directory).canonicalPath();
    };
    const QString settings = place(locations.getSettingsDirectory());
    for (const QString &portable :
         {locations.portableSettingsDirectory(), locations.getProgramDirectory()}) {
        // The empty check keeps two missing places from matching each other.
        if (!settings.isEmpty() && settings == place(portable))
            return SourceModeType::PORTABLE;
    }
    return SourceModeType::DEFAULT;
}

TUser readSettingsFile(const QString &fileName, Host &host, int retryDelayMs)
{
    return parseSettingsLines(
        loadTaggedFile(fileName, QLatin1String(kSettingsRootName), retryDelayMs, host));
}

bool settingsValuesStorable(const TUser &user, QString *offending)
{
    // The fields are checked in this order, so *offending names the first that fails.
    for (const QString *value : {&user.userFontMain, &user.userDatabasePath, &user.userTempPath}) {
        if (!fitsTaggedValue(*value)) {
            if (offending)
                *offending = *value;
            return false;
        }
    }
    return true;
}

int writeSettingsFile(const TUser &user, const QString &fileName, bool saveErrorReported,
                      const QString &version, Host &host)
{
    // A path that does not read back would move the notes elsewhere on the
    // next start: keep the old file instead.
    if (!settingsValuesStorable(user))
        return 1;
    // Lines are joined and encoded once, so the retry writes the same bytes.
    const QByteArray bytes = encodeFileText(joinFileLines(settingsFileLines(user, version)));
    if (storeSettings(fileName, bytes))
        return 0;
    // When a failure is already reported, the retry follows at once, without the wait.
    if (!saveErrorReported)
        host.waitWithHourglass(kSaveRetryDelayMs);
    return storeSettings(fileName, bytes) ? 0 : 1;
}

SettingsSources currentSettingsSources(const AppState &state)
{
    const StorageLocations &locations = state.locations;
    SettingsSources sources;
    // An automatic path is written as the automatic marker; any other in its stored form. The
    // database path comes from the locations and the temp path from the record.
    sources.databasePath = locations.isDatabasePathAutomatic()
                               ? QString::fromLatin1(kAutomaticPath)
                               : locations.toStoredPath(locations.getDatabasePath());
    sources.tempPath = locations.isTempPathAutomatic()
                           ? QString::fromLatin1(kAutomaticPath)
                           : locations.toStoredPath(state.user.userTempPath);
    sources.mode = locations.isPortable() ? SourceModeType::PORTABLE : SourceModeType::DEFAULT;
    return sources;
}

bool loadSettings(AppState &state, const QString &fileName,
                  const TemporaryNameSource &temporaryName)
{
    Host &host = *state.host;
    const TaggedFile file =
        loadTaggedFile(fileName, QLatin1String(kSettingsRootName), kSettingsRetryDelayMs, host);
    state.user = parseSettingsLines(file);
    // The storage: what the file's own lines say, each where it reads; else
    // what the file's place tells (beside the program is PORTABLE, where an
    // automatic database is the Database folder beside it).
    const StoredSources stored = readStoredSources(file);
    // Each storage value falls back on its own. Example: a file with both paths but no mode line,
    // lying in the program folder, keeps the paths and becomes PORTABLE.
    const SettingsSources sources{stored.databasePath.value_or(QLatin1String(kAutomaticPath)),
                                  stored.tempPath.value_or(QLatin1String(kAutomaticPath)),
                                  stored.mode.value_or(storageModeOfPlace(state.locations))};
    switch (state.user.userInternalLoadSaveState) {
    case LoadOk:
        state.user.userDatabasePath = sources.databasePath;
        state.user.userTempPath = sources.tempPath;
        state.user.userSourceModeType = sources.mode;
        return true;
    // An unreadable or missing file cannot be repaired here: the user is told, the program exits
    // at once, and false is returned.
    case LoadUnreadable:
        host.showError(fileLockedOnLoadText(fileName));
        host.emergencyExit(false);
        return false;
    case LoadMissing:
        host.showError(settingsFileNotFoundText());
        host.emergencyExit(false);
        return false;
    // The remaining statuses, parse errors among them, go on to the repair.
    default:
        break;
    }
    if (!repairDamagedFile(fileName, QStringLiteral("UserLite.xml"), QStringLiteral("User"),
                           state.user.userInternalLoadSaveState, settingsRepairTemplate(),
                           temporaryName, host))
        return false;
    // A repair gives every setting its standard value but the storage: the
    // notes stay where they are.
    SettingsSaveContext context;
    context.fileName = fileName;
    context.sources = sources;
    // The reset writes the file with context.sources, so the new file keeps the storage. The
    // record's storage fields are then set again because setStandardSettings overwrote them.
    resetSettings(state, context);
    state.user.userDatabasePath = sources.databasePath;
    state.user.userTempPath = sources.tempPath;
    state.user.userSourceModeType = sources.mode;
    return true;
}

int saveSettings(AppState &state, const SettingsSaveContext &context)
{
    // With nothing changed, 0 is returned without touching the record or the file.
    if (!state.settingsChanged)
        return 0;
    Host &host = *state.host;
    TUser &user = state.user;
    // The window is taken only with a positive screen size, which also keeps the divisions below
    // from dividing by zero.
    if (context.window && context.window->screenWidth > 0 && context.window->screenHeight > 0) {
        const WindowMetrics &w = *context.window;
        user.userFormPositionLeft = w.left;
        user.userFormPositionTop = w.top;
        // Example: a window 960 wide on a 1920 screen stores 5000. The 64-bit product keeps width
        // × 10000 from overflowing an int.
        user.userZoomWindowHorizontal = int(qint64(w.width) * 10000 / w.screenWidth);
        user.userZoomWindowVertical = int(qint64(w.height) * 10000 / w.screenHeight);
        user.userZoomPagesHeight = w.pagesHeight;
    }
    user.userColumn1.columnLastSelectedCategory = state.currentCategory;
    user.userColumn1.columnLastSelectedPage = context.currentTabPosition + 1;

    // The storage from context goes only into the written copy; state.user keeps its own paths and
    // mode.
    TUser toWrite = user;
    if (context.sources) {
        toWrite.userDatabasePath = context.sources->databasePath;
        toWrite.userTempPath = context.sources->tempPath;
        toWrite.userSourceModeType = context.sources->mode;
    }

    int result = 1;
    QString offending;
    // When a value cannot be stored, the result stays 1 and the old file is kept.
    if (!settingsValuesStorable(toWrite, &offending)) {
        // Asking to retry would not help: say why once and keep the old file.
        if (!state.saveErrorReported)
            host.showError(settingsValueNotStorableText(offending));
        state.saveErrorReported = true;
    } else {
        result = writeSettingsFile(toWrite, context.fileName, state.saveErrorReported,
                                   QLatin1String(kVersionText), host);
        if (result == 0) {
            state.saveErrorReported = false;
        } else if (!state.saveErrorReported) {
            // The retry calls saveSettings again while settingsChanged and saveErrorReported are
            // still unset. A second failure therefore waits and asks again, until the write
            // succeeds or the user says no.
            if (host.askYesNo(saveRetryQuestionText(context.fileName)))
                result = saveSettings(state, context);
            // A retry that succeeded leaves nothing reported.
            state.saveErrorReported = result != 0;
        }
    }
    // The record's load/save state ends holding the result of this save.
    user.userInternalLoadSaveState = result;
    // Cleared whatever the result, so the next save writes only after something marks the settings
    // changed again.
    state.settingsChanged = false;
    return result;
}

int resetSettings(AppState &state, const SettingsSaveContext &context)
{
    setStandardSettings(state.user);
    // Marking the settings changed makes saveSettings write the standard values instead of
    // returning 0 at once.
    state.settingsChanged = true;
    return saveSettings(state, context);
}

} // namespace fh
