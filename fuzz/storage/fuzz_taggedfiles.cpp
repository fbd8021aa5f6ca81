// Any bytes as a settings file and as a column file: reading must never crash,
// and a record read from them must write and read back unchanged.
#include "storage/ColumnFile.h"
#include "storage/SettingsFile.h"
#include "storage/TaggedLine.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Reports whether the text comes back unchanged from a UTF-8 round trip; a string with an unpaired
// surrogate, for example, does not, so a record holding one cannot be expected to read back equal.
bool survivesUtf8(const QString &text)
{
    return QString::fromUtf8(text.toUtf8()) == text;
}

// Aborting turns a failed expectation into a crash that the fuzzer records along with the input
// that caused it.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

void settingsRoundTrip(fh::TUser user)
{
    // Only records that a write could reproduce are checked: a nonzero load/save state, values the
    // settings file cannot store, or paths and font names lost in UTF-8 end the check without a
    // verdict.
    if (user.userInternalLoadSaveState != 0 || !fh::settingsValuesStorable(user) ||
        !survivesUtf8(user.userFontMain) || !survivesUtf8(user.userDatabasePath) ||
        !survivesUtf8(user.userTempPath))
        return;
    // The record goes through the same steps as a real file: lines tagged with version "v",
    // joined, encoded, then parsed back from bytes under the user root tag, and the result must
    // equal the input.
    const QByteArray bytes =
        fh::encodeFileText(fh::joinFileLines(fh::settingsFileLines(user, QStringLiteral("v"))));
    const fh::TUser back = fh::parseSettingsLines(fh::parseTaggedBytes(bytes, "FolioharbourUser"));
    check(back == user);
}

void columnRoundTrip(fh::TColumn column)
{
    if (column.columnInternalLoadSaveState != 0)
        return;
    // Category names are checked at indexes 1 through kCategoryCount inclusive; one that cannot
    // fit a tagged value or survive UTF-8 skips the whole round trip.
    for (int i = 1; i <= fh::kCategoryCount; ++i) {
        const QString &name = column.columnCategories[i].categoryName;
        if (!fh::fitsTaggedValue(name) || !survivesUtf8(name))
            return;
    }
    const QByteArray bytes =
        fh::encodeFileText(fh::joinFileLines(fh::columnFileLines(column, QStringLiteral("v"))));
    check(fh::parseColumnLines(fh::parseTaggedBytes(bytes, "FolioharbourColumn")) == column);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Each single-value reader is called on every line with fixed extra arguments and its result
    // is thrown away, so only crash-free reading is tested here.
    const QStringList lines = fh::splitFileText(bytes);
    for (const QString &line : lines) {
        fh::readStringValue(line, QStringLiteral("d"));
        fh::readIntegerValue(line, 7, -5, 5);
        fh::readBooleanValue(line, true);
        fh::readTagName(line);
    }
    // The same lines are searched for both root tags, so a single input can drive both the
    // settings and the column round trips.
    const fh::TUser user =
        fh::parseSettingsLines(fh::locateTaggedRoot(lines, QStringLiteral("FolioharbourUser")));
    settingsRoundTrip(user);
    const fh::TColumn column =
        fh::parseColumnLines(fh::locateTaggedRoot(lines, QStringLiteral("FolioharbourColumn")));
    columnRoundTrip(column);
    return 0;
}
