/*
 * Tests UsbDriveProbe against a fake sysfs tree in a temporary directory, so the result depends
 * only on the links built here. A real temporary directory supplies a device number. The test
 * links that number under dev/block to one of the fake devices and expects the probe to report USB
 * exactly when the device path, followed through device-mapper slave links, leads to the USB
 * partition. For a file system with an anonymous device number the probe gets a written mountinfo
 * file and must follow its mount source through class/block instead.
 */
#include "platform/UsbDriveProbe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace fh;

namespace {

// The two partition paths differ in the controller part: one passes through a usb2 node, the other
// through ata1.
const char kUsbPartition[] = "devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/"
                             "target6:0:0/6:0:0:0/block/sdb/sdb1";
const char kSataPartition[] = "devices/pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/"
                              "0:0:0:0/block/sda/sda1";
// The mapper devices sit under devices/virtual and reach disks only through their slaves links:
// dm-0 on the USB partition, dm-1 on the SATA one, and dm-2 on dm-0.
const char kMapperOverUsb[] = "devices/virtual/block/dm-0";
const char kMapperOverSata[] = "devices/virtual/block/dm-1";
const char kMapperOverMapper[] = "devices/virtual/block/dm-2";

// A sysfs tree with a partition on a USB stick, one on a SATA disk and
// device-mapper devices stacked on them, linked as the kernel links them.
class FakeSysfs
{
public:
    FakeSysfs()
    {
        for (const char *device :
             {kUsbPartition, kSataPartition, kMapperOverUsb, kMapperOverSata, kMapperOverMapper})
            QDir().mkpath(path(device));
        QDir().mkpath(path("dev/block"));
        QDir().mkpath(path("class/block"));
        // True only if all three slave links were made; any failed symlink makes every test that
        // uses the tree fail at isValid.
        m_valid = link(QString(kMapperOverUsb) + "/slaves/sdb1", kUsbPartition) &&
                  link(QString(kMapperOverSata) + "/slaves/sda1", kSataPartition) &&
                  link(QString(kMapperOverMapper) + "/slaves/dm-0", kMapperOverUsb);
    }

    bool isValid() const { return m_valid; }

    QString root() const { return m_dir.path(); }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    // Creates a symlink at from that points to the absolute path of to, making from's parent
    // directories first because slaves and dev/block entries may not exist yet.
    bool link(const QString &from, const QString &to) const
    {
        QDir().mkpath(QFileInfo(path(from)).absolutePath());
        return QFile::link(path(to), path(from));
    }
    // Names the link major:minor under dev/block; device 8:17, for example, gives dev/block/8:17.
    bool linkDevice(dev_t device, const QString &to) const
    {
        return link(QStringLiteral("dev/block/%1:%2").arg(::major(device)).arg(::minor(device)),
                    to);
    }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

dev_t deviceOf(const QString &path)
{
    struct stat st;
    // Returns the device number of the file system that holds path, or 0 when stat fails.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : dev_t(0);
}

} // namespace

class TestUsbDrive : public QObject
{
    Q_OBJECT

private slots:
    void blockDevice_data();
    void blockDevice();
    void anonymousDeviceFollowsTheMountTable_data();
    void anonymousDeviceFollowsTheMountTable();
};

void TestUsbDrive::blockDevice_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("usb");

    QTest::newRow("partition on a USB stick") << kUsbPartition << true;
    QTest::newRow("partition on a SATA disk") << kSataPartition << false;
    QTest::newRow("encrypted volume on the stick") << kMapperOverUsb << true;
    QTest::newRow("encrypted volume on the disk") << kMapperOverSata << false;
    QTest::newRow("two layers above the stick") << kMapperOverMapper << true;
    QTest::newRow("device unknown to sysfs") << "" << false;
}

void TestUsbDrive::blockDevice()
{
    QFETCH(QString, device);
    QFETCH(bool, usb);

    QTemporaryDir program;
    const dev_t number = deviceOf(program.path());
    // Major 0 means an anonymous device with no block device behind it, which this test cannot
    // link.
    if (::major(number) == 0)
        QSKIP("the temp folder lies on a file system without a block device");
    FakeSysfs sysfs;
    QVERIFY(sysfs.isValid());
    // The empty row leaves dev/block without an entry for the device, so the probe must answer
    // false.
    if (!device.isEmpty())
        QVERIFY(sysfs.linkDevice(number, device));

    const UsbDriveProbe probe(sysfs.root(), sysfs.path("no-mountinfo"));
    QCOMPARE(probe.isOnUsbDrive(program.path()), usb);
    // A path that does not exist must give false regardless of the link.
    QVERIFY(!probe.isOnUsbDrive(program.filePath("missing")));
}

void TestUsbDrive::anonymousDeviceFollowsTheMountTable_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("usb");

    QTest::newRow("mounted from a USB partition") << "/dev/fh-test-sdz9" << true;
    QTest::newRow("mounted from a SATA partition") << "/dev/fh-test-sdy9" << false;
    QTest::newRow("not a device") << "tmpfs" << false;
}

void TestUsbDrive::anonymousDeviceFollowsTheMountTable()
{
    QFETCH(QString, source);
    QFETCH(bool, usb);

    // tmpfs (like btrfs) reports an anonymous device number.
    QTemporaryDir program(QStringLiteral("/dev/shm/fh-usb-XXXXXX"));
    const dev_t number = deviceOf(program.path());
    // Here the device must be anonymous (major 0), the opposite of blockDevice, so the probe has
    // to fall back to the mount table.
    if (!program.isValid() || ::major(number) != 0)
        QSKIP("needs /dev/shm on a file system with an anonymous device");
    FakeSysfs sysfs;
    QVERIFY(sysfs.isValid());
    QVERIFY(sysfs.link("class/block/fh-test-sdz9", kUsbPartition));
    QVERIFY(sysfs.link("class/block/fh-test-sdy9", kSataPartition));

    QFile mountInfo(sysfs.path("mountinfo"));
    QVERIFY(mountInfo.open(QIODevice::WriteOnly));
    // The first line is an unrelated root mount; the second gives /dev/shm the anonymous device
    // 0:minor and the row's mount source, whose name is linked under class/block for the device
    // rows.
    mountInfo.write("22 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n");
    mountInfo.write(QStringLiteral("31 22 0:%1 / /dev/shm rw,nosuid shared:4 - tmpfs %2 rw\n")
                        .arg(::minor(number))
                        .arg(source)
                        .toUtf8());
    mountInfo.close();

    const UsbDriveProbe probe(sysfs.root(), mountInfo.fileName());
    QCOMPARE(probe.isOnUsbDrive(program.path()), usb);
}

QTEST_GUILESS_MAIN(TestUsbDrive)
#include "tst_usbdrive.moc"
