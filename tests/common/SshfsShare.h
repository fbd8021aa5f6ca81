#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class QProcess;

namespace fh::test {

// One folder served by a private sshd on this computer and mounted twice with
// sshfs (default options, so each mount caches attributes as a client does):
// the two mounts stand for two computers sharing the folder.
class SshfsShare
{
public:
    // Nothing, with the reason in whyNot, where sshd, sshfs or FUSE is missing
    // or a mount fails.
    static std::unique_ptr<SshfsShare> create(QString *whyNot);
    ~SshfsShare();
    SshfsShare(const SshfsShare &) = delete;
    SshfsShare &operator=(const SshfsShare &) = delete;

    // The folder on the server, and the same folder through each mount;
    // each ends with '/'.
    QString server() const { return m_root.filePath(QStringLiteral("server/")); }
    QString mount(int computer) const;

private:
    SshfsShare() = default;
    bool start(QString *whyNot);
    bool mountAt(const QString &mountPoint, QString *whyNot);

    QTemporaryDir m_root;
    std::unique_ptr<QProcess> m_sshd;
    int m_port = 0;
    bool m_mounted[2] = {false, false};
};

} // namespace fh::test
