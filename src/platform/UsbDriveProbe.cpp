/*
 * Decides whether a path is on USB storage using only sysfs and the mount table. isOnUsbDrive
 * stats the path and turns its device number into a sysfs block entry, going through the mount
 * table when the file system reports an anonymous device. It resolves that entry to the real
 * device directory, then searches that directory's path and its slaves, layer by layer, for a USB
 * root hub. Both roots are constructor arguments, so the probe can also run against a prepared
 * directory tree.
 */
#include "platform/UsbDriveProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace fh {

namespace {

// Device mapper over RAID over partitions is as deep as it gets in practice.
constexpr int kMaxLayers = 8;

// Formats the number as sysfs and mountinfo write it: 8 and 1 give "8:1".
QString deviceNumber(unsigned major, unsigned minor)
{
    return QStringLiteral("%1:%2").arg(major).arg(minor);
}

// Mount info escapes blanks and a few other characters as octal "\ooo".
QString unescapeMountField(const QString &field)
{
    // Example: "my\040disk" becomes "my disk", since octal 040 is 32, a space. A backslash not
    // followed by three octal digits is copied as it stands.
    QString result;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                result += QChar(code);
                i += 3;
                continue;
            }
        }
        result += field[i];
    }
    return result;
}

} // namespace

UsbDriveProbe::UsbDriveProbe(const QString &sysfsRoot, const QString &mountInfo)
    : m_sysfsRoot(sysfsRoot), m_mountInfo(mountInfo)
{
}

bool UsbDriveProbe::isOnUsbDrive(const QString &path) const
{
    const QString entry = blockDeviceEntry(path);
    if (entry.isEmpty())
        return false;
    // The sysfs entry is a symbolic link, and the target's path is what records the chain of
    // buses.
    const QString devicePath = QFileInfo(entry).canonicalFilePath();
    return !devicePath.isEmpty() && passesUsbBus(devicePath, 0);
}

QString UsbDriveProbe::blockDeviceEntry(const QString &path) const
{
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    const unsigned major = ::major(st.st_dev);
    const unsigned minor = ::minor(st.st_dev);
    // Example: a file on major 8, minor 1 gives <root>/dev/block/8:1.
    if (major != 0)
        return m_sysfsRoot + QStringLiteral("/dev/block/") + deviceNumber(major, minor);

    // File systems such as btrfs report an anonymous device; the mount table
    // names the real one.
    const QString source = mountSourceOf(major, minor);
    // Sources such as tmpfs or a network share name no block device, so such a path counts as not
    // on a drive.
    if (!source.startsWith(QLatin1String("/dev/")))
        return QString();
    // A link such as one under /dev/mapper resolves to its kernel name (for instance dm-0), which
    // is the entry name under class/block. A source that cannot be resolved keeps its own file
    // name.
    const QString resolved = QFileInfo(source).canonicalFilePath();
    const QString name = QFileInfo(resolved.isEmpty() ? source : resolved).fileName();
    return m_sysfsRoot + QStringLiteral("/class/block/") + name;
}

QString UsbDriveProbe::mountSourceOf(unsigned major, unsigned minor) const
{
    QFile file(m_mountInfo);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString wanted = deviceNumber(major, minor);
    // id parent major:minor root mount-point options [optional...] - type source options
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Fields are split on blanks, and the blanks inside paths are escaped, so field positions
        // stay fixed; field 2 is major:minor.
        if (fields.size() < 3 || fields[2] != wanted)
            continue;
        // Optional fields start at index 6 and end at a lone "-". The file system type comes next,
        // and the source follows it, two fields after the dash.
        const qsizetype separator = fields.indexOf(QStringLiteral("-"), 6);
        if (separator >= 0 && separator + 2 < fields.size())
            return unescapeMountField(fields[separator + 2]);
    }
    return QString();
}

bool UsbDriveProbe::passesUsbBus(const QString &devicePath, int depth) const
{
    // The root hub of every USB bus appears as "usbN" in the device path.
    static const QRegularExpression usbBus(QStringLiteral("/usb\\d+/"));
    const QString root = QFileInfo(m_sysfsRoot).canonicalFilePath();
    QString relative = devicePath;
    // Only the part below the sysfs root is matched, so a root path that itself contains /usbN/
    // cannot give a false match.
    if (!root.isEmpty() && relative.startsWith(root))
        relative = relative.mid(root.size());
    // The appended slash lets a path that ends in usbN match as well.
    if (usbBus.match(relative + QLatin1Char('/')).hasMatch())
        return true;
    // Depth counts from 0, so at most nine device paths along one chain are examined. This also
    // bounds any cycle of links.
    if (depth >= kMaxLayers)
        return false;

    // A device-mapper or RAID device lists the devices below it under slaves, and any one of them
    // passing a USB bus is enough.
    const QFileInfoList lower = QDir(devicePath + QStringLiteral("/slaves"))
                                    .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &slave : lower) {
        const QString slavePath = slave.canonicalFilePath();
        if (!slavePath.isEmpty() && passesUsbBus(slavePath, depth + 1))
            return true;
    }
    return false;
}

bool isProgramOnUsbDrive(const QString &programDirectory)
{
    const QString directory =
        programDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : programDirectory;
    return UsbDriveProbe().isOnUsbDrive(directory);
}

} // namespace fh
