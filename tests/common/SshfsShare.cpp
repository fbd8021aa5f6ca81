/*
 * Runs a private sshd on a random loopback port with fresh keys in a temporary folder, then mounts
 * its shared folder twice with sshfs, as computer1/ and computer2/, so one process gets two
 * separate network clients of one folder. create checks the tools and /dev/fuse, calls start, then
 * mounts each computer in turn. The destructor unmounts what was mounted and stops sshd.
 */
#include "common/SshfsShare.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace fh::test {

namespace {

QString executable(const QString &name)
{
    // Only these system folders are searched, not PATH.
    return QStandardPaths::findExecutable(name,
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                           QStringLiteral("/sbin"), QStringLiteral("/bin")});
}

bool run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    // Merged channels let output carry error messages too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Success needs the process to finish within 30 s with exit code 0.
    const bool ok = process.waitForFinished(30000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return ok;
}

QString userName()
{
    // This is the login name sshfs connects as.
    const passwd *entry = ::getpwuid(::getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

QString unmountTool()
{
    const QString three = executable(QStringLiteral("fusermount3"));
    // fusermount3 is preferred; the older name is the fallback.
    return three.isEmpty() ? executable(QStringLiteral("fusermount")) : three;
}

} // namespace

std::unique_ptr<SshfsShare> SshfsShare::create(QString *whyNot)
{
    // The first missing tool is named before anything is created.
    for (const char *tool : {"sshd", "sshfs", "ssh-keygen"}) {
        if (executable(QLatin1String(tool)).isEmpty()) {
            *whyNot = QStringLiteral("%1 is not installed (openssh-server, sshfs)")
                          .arg(QLatin1String(tool));
            return nullptr;
        }
    }
    if (unmountTool().isEmpty()) {
        *whyNot = QStringLiteral("fusermount is not installed (fuse3)");
        return nullptr;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        *whyNot = QStringLiteral("/dev/fuse cannot be used here");
        return nullptr;
    }
    std::unique_ptr<SshfsShare> share(new SshfsShare);
    if (!share->m_root.isValid()) {
        *whyNot = QStringLiteral("no temporary folder");
        return nullptr;
    }
    if (!share->start(whyNot))
        return nullptr;
    // m_mounted is set only after a mount succeeds, so the destructor unmounts only real mounts,
    // including when a later step fails.
    for (int computer = 0; computer < 2; ++computer) {
        if (!share->mountAt(share->mount(computer), whyNot))
            return nullptr;
        share->m_mounted[computer] = true;
    }
    return share;
}

QString SshfsShare::mount(int computer) const
{
    // Computer 0 maps to computer1/ and computer 1 to computer2/, with the trailing '/'.
    return m_root.filePath(QStringLiteral("computer%1/").arg(computer + 1));
}

bool SshfsShare::start(QString *whyNot)
{
    const QDir root(m_root.path());
    for (const QString &folder :
         {QStringLiteral("server"), QStringLiteral("computer1"), QStringLiteral("computer2")})
        root.mkpath(folder);
    // sshd wants its privilege separation folder even when it runs alone.
    if (::getuid() == 0)
        QDir().mkpath(QStringLiteral("/run/sshd"));
    const QString keygen = executable(QStringLiteral("ssh-keygen"));
    QString output;
    for (const QString &key : {QStringLiteral("host_key"), QStringLiteral("client_key")}) {
        // The arguments ask for an ed25519 key with an empty passphrase, made quietly into the
        // root folder.
        if (!run(keygen,
                 {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                  QStringLiteral("-N"), QString(), QStringLiteral("-f"), root.filePath(key)},
                 &output)) {
            *whyNot = QStringLiteral("ssh-keygen failed: ") + output;
            return false;
        }
    }
    // The client's public key becomes the only authorized key.
    QFile::copy(root.filePath(QStringLiteral("client_key.pub")),
                root.filePath(QStringLiteral("authorized_keys")));

    // A port that may be taken already is tried again with another.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // bounded(40000) gives 0 to 39999, so the port is in 20000..59999.
        m_port = 20000 + int(QRandomGenerator::global()->bounded(40000));
        const QString config = root.filePath(QStringLiteral("sshd_config"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // sshd listens on loopback only, accepts key login only and skips permission checks on the
        // temporary files; its internal sftp serves sshfs.
        file.write(QStringLiteral("Port %1\n"
                                  "ListenAddress 127.0.0.1\n"
                                  "HostKey %2\n"
                                  "AuthorizedKeysFile %3\n"
                                  "PidFile none\n"
                                  "PermitRootLogin prohibit-password\n"
                                  "PasswordAuthentication no\n"
                                  "KbdInteractiveAuthentication no\n"
                                  "UsePAM no\n"
                                  "StrictModes no\n"
                                  "Subsystem sftp internal-sftp\n")
                       .arg(m_port)
                       .arg(root.filePath(QStringLiteral("host_key")),
                            root.filePath(QStringLiteral("authorized_keys")))
                       .toLocal8Bit());
        file.close();
        const QString log = root.filePath(QStringLiteral("sshd.log"));
        // The old log is removed so "Server listening" can only come from this attempt.
        QFile::remove(log);
        m_sshd = std::make_unique<QProcess>();
        // -D keeps sshd in the foreground so this QProcess owns it; -E sends its log to the file.
        m_sshd->start(
            executable(QStringLiteral("sshd")),
            {QStringLiteral("-D"), QStringLiteral("-f"), config, QStringLiteral("-E"), log});
        if (!m_sshd->waitForStarted(10000)) {
            *whyNot = QStringLiteral("sshd does not start");
            return false;
        }
        // Polls the log up to 100 times, 50 ms apart: about 5 s in all.
        for (int wait = 0; wait < 100; ++wait) {
            QFile logFile(log);
            if (logFile.open(QIODevice::ReadOnly) && logFile.readAll().contains("Server listening"))
                return true;
            // sshd has exited, for example on a taken port, so waiting longer is pointless.
            if (m_sshd->state() == QProcess::NotRunning)
                break;
            QThread::msleep(50);
        }
        QFile logFile(log);
        logFile.open(QIODevice::ReadOnly);
        *whyNot =
            QStringLiteral("sshd does not listen: ") + QString::fromLocal8Bit(logFile.readAll());
        // The failed server is stopped before the next attempt picks another port; whyNot keeps
        // the last log.
        m_sshd->kill();
        m_sshd->waitForFinished();
    }
    return false;
}

bool SshfsShare::mountAt(const QString &mountPoint, QString *whyNot)
{
    QString output;
    const QString key = m_root.filePath(QStringLiteral("client_key"));
    // A fresh host key each run is why host key checks and known hosts are disabled; BatchMode
    // stops any prompt.
    if (run(executable(QStringLiteral("sshfs")),
            {QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-o"),
             QStringLiteral("IdentityFile=%1,StrictHostKeyChecking=no,"
                            "UserKnownHostsFile=/dev/null,BatchMode=yes")
                 .arg(key),
             userName() + QStringLiteral("@127.0.0.1:") + server(), mountPoint},
            &output))
        return true;
    *whyNot = QStringLiteral("sshfs cannot mount: ") + output;
    return false;
}

SshfsShare::~SshfsShare()
{
    for (int computer = 0; computer < 2; ++computer) {
        if (m_mounted[computer])
            run(unmountTool(), {QStringLiteral("-u"), QStringLiteral("-z"), mount(computer)});
    }
    if (m_sshd && m_sshd->state() != QProcess::NotRunning) {
        // sshd gets 5 s to stop after terminate before it is killed.
        m_sshd->terminate();
        if (!m_sshd->waitForFinished(5000)) {
            m_sshd->kill();
            m_sshd->waitForFinished();
        }
    }
}

} // namespace fh::test
