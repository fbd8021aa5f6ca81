/*
 * Keeps one running instance per user over a local socket. A starting process first calls the
 * static activateRunningInstance with the path from socketPath. If no instance answers "ok", it
 * constructs SingleInstance and calls listen, which takes a lock file, removes a socket left by a
 * dead process and starts a server only the owner can reach. Each connection from the same user
 * gets one reply line: "ok" when it sent the activation line while the server still listens,
 * followed by activationRequested; anything else gets "decline" or is dropped.
 */
#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace fh {

namespace {

// These lines are the whole protocol: one request line from the client and one reply line from the
// server, compared byte for byte with the newline included.
constexpr char kRequest[] = "activate\n";
constexpr char kAccepted[] = "ok\n";
constexpr char kDeclined[] = "decline\n";
// Caps both the reply the client collects and the unread bytes the server tolerates before it
// drops a connection that never sends a newline.
constexpr int kMaxRequestBytes = 64;

// Only a process of the same user may ask us to come to the front.
bool peerIsSameUser(const QLocalSocket *socket)
{
    // SO_PEERCRED makes the kernel report the uid of the connecting process. A socket without a
    // descriptor, or a failed query, counts as another user.
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    const int fd = int(socket->socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}

// True when a live server answers on the path (connection accepted).
bool serverIsAlive(const QString &path)
{
    // Called only while the lock is held. A connection that succeeds within one second means a
    // running instance owns the file; otherwise the file is a leftover.
    QLocalSocket probe;
    probe.connectToServer(path);
    const bool alive = probe.waitForConnected(1000);
    probe.abort();
    return alive;
}

} // namespace

QString SingleInstance::socketPath(const QString &key, const QString &runtimeDirectory)
{
    QString dir = runtimeDirectory;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The path depends only on the key's SHA-256. Its first 16 hex digits keep the file name short
    // and of fixed length whatever the key contains.
    const QByteArray digest =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QDir(dir).filePath(QStringLiteral("folioharbour-") + QString::fromLatin1(digest));
}

bool SingleInstance::activateRunningInstance(const QString &socketPath, int timeoutMs)
{
    // Checking the file first avoids a connection attempt, and its timeout, when no instance was
    // ever started.
    if (!QFileInfo::exists(socketPath))
        return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray reply;
    // Reads until a newline arrives or 64 bytes are collected. A timeout ends the loop and
    // whatever arrived is compared, so a partial or missing reply yields false.
    while (!reply.contains('\n') && reply.size() < kMaxRequestBytes) {
        if (!socket.waitForReadyRead(timeoutMs))
            break;
        reply += socket.readAll();
    }
    socket.abort();
    return reply == kAccepted;
}

SingleInstance::SingleInstance(const QString &socketPath, QObject *parent)
    : QObject(parent), m_socketPath(socketPath)
{
}

SingleInstance::~SingleInstance()
{
    stopListening();
}

bool SingleInstance::listen()
{
    if (isListening())
        return true;
    // The lock file sits next to the socket, so its folder must exist before tryLock.
    QDir().mkpath(QFileInfo(m_socketPath).absolutePath());
    // The lock is released when this function returns. It guards only the check, remove and listen
    // sequence, so two starts cannot both see a leftover file and both listen.
    QLockFile lock(m_socketPath + QStringLiteral(".lock"));
    if (!lock.tryLock(2000))
        return false;
    if (QFileInfo::exists(m_socketPath)) {
        if (serverIsAlive(m_socketPath))
            return false;
        QLocalServer::removeServer(m_socketPath);
    }
    // The server is parented to this object. stopListening deletes it explicitly and clears
    // m_server, so isListening turns false.
    auto *server = new QLocalServer(this);
    // Restricts the socket file to its owner; peerIsSameUser checks the user again for each
    // connection.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->setMaxPendingConnections(4);
    if (!server->listen(m_socketPath)) {
        delete server;
        return false;
    }
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    m_server = server;
    return true;
}

void SingleInstance::stopListening()
{
    if (!m_server)
        return;
    m_server->close();
    delete m_server;
    m_server = nullptr;
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstance::onNewConnection()
{
    // Drains every pending connection on each signal, checking m_server again on every turn.
    while (QLocalSocket *socket = m_server ? m_server->nextPendingConnection() : nullptr) {
        // Every accepted socket deletes itself once it disconnects, whether the peer leaves or
        // answer ends the connection.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        // Bytes that arrived before readyRead was connected would not raise the signal again, so
        // they are answered at once.
        if (socket->bytesAvailable() > 0)
            answer(socket);
    }
}

void SingleInstance::answer(QLocalSocket *socket)
{
    // Waits for a complete line. A peer that sends more than 64 bytes without a newline is cut off
    // rather than buffered without end.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxRequestBytes)
            socket->abort();
        return;
    }
    const QByteArray request = socket->readLine(kMaxRequestBytes);
    // Only the exact request line is accepted, and only while the server still listens.
    const bool accepted = request == kRequest && isListening();
    socket->write(accepted ? kAccepted : kDeclined);
    socket->flush();
    socket->disconnectFromServer();
    // Emitted after the reply has been flushed, so the client gets its answer even if the slot
    // takes time.
    if (accepted)
        emit activationRequested();
}

} // namespace fh
