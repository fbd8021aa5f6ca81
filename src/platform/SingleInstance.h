#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace fh {

// One running instance per user: the running program listens on a per-user
// local socket (in the user's runtime folder, never a bare name in /tmp); a
// second start connects, asks for activation and ends when it is accepted.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // The socket path for a search key, inside `runtimeDirectory`
    // (QStandardPaths::RuntimeLocation when empty).
    static QString socketPath(const QString &key, const QString &runtimeDirectory = QString());

    // Client side: true when a running instance answered "ok" to the request.
    // Creates no file.
    static bool activateRunningInstance(const QString &socketPath, int timeoutMs = 3000);

    explicit SingleInstance(const QString &socketPath, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Starts answering second starts. A socket left behind by a crashed
    // instance is removed first, under a lock so two starts cannot both win.
    // False when another live instance already listens or the socket fails.
    bool listen();
    void stopListening();
    bool isListening() const;

signals:
    // A second start of the same user asked to bring this instance to the front.
    void activationRequested();

private:
    void onNewConnection();
    void answer(QLocalSocket *socket);

    QString m_socketPath;
    QLocalServer *m_server = nullptr;
};

} // namespace fh
