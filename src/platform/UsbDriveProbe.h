#pragma once

#include <QString>

namespace fh {

// Tells whether a path lies on a USB drive: the block device of its file
// system is looked up in sysfs and its device path followed through the
// layers below it (device mapper, RAID) until one passes a USB bus.
class UsbDriveProbe
{
public:
    explicit UsbDriveProbe(const QString &sysfsRoot = QStringLiteral("/sys"),
                           const QString &mountInfo = QStringLiteral("/proc/self/mountinfo"));

    // False when the path or its device cannot be examined.
    bool isOnUsbDrive(const QString &path) const;

private:
    QString blockDeviceEntry(const QString &path) const;
    QString mountSourceOf(unsigned major, unsigned minor) const;
    bool passesUsbBus(const QString &devicePath, int depth) const;

    QString m_sysfsRoot;
    QString m_mountInfo;
};

// The first-start dialog proposes PORTABLE storage when this is true.
// An empty programDirectory means the executable's directory.
bool isProgramOnUsbDrive(const QString &programDirectory = QString());

} // namespace fh
