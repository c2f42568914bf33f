#include "single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <memory>
#include <unistd.h>

namespace trovik {

namespace {

constexpr char kTag[] = "TRV1";
constexpr qsizetype kTagSize = 4;
// Command-line words are short; anything larger is not a message of ours.
constexpr qsizetype kMaxMessage = 1 << 20;

void AppendNumber(QByteArray& out, quint32 n) {
  const quint32 be = qToBigEndian(n);
  out.append(reinterpret_cast<const char*>(&be), sizeof be);
}

bool ReadNumber(const QByteArray& in, qsizetype& pos, quint32& n) {
  if (in.size() - pos < 4) return false;
  n = qFromBigEndian<quint32>(in.constData() + pos);
  pos += 4;
  return true;
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : SingleInstance(QStringLiteral("trovik"), parent) {}

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), base_(RuntimeFolder() + QLatin1Char('/') + name + QLatin1Char('-') + QString::number(getuid())) {}

SingleInstance::~SingleInstance() { delete lock_; }

QString SingleInstance::RuntimeFolder() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

bool SingleInstance::Acquire(const QStringList& words) {
  if (lock_) return true;
  lock_ = new QLockFile(base_ + QStringLiteral(".lock"));
  // A live copy keeps its lock however long it runs; the lock of a copy that is gone
  // (its process no longer exists) is taken over at once.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) {
    Listen();
    return true;
  }
  // A lock that cannot be written at all (no such folder, no permission) must not keep
  // the dictionary from starting.
  if (lock_->error() != QLockFile::LockFailedError) return true;
  SendWords(words);
  return false;
}

void SingleInstance::Listen() {
  const QString path = base_ + QStringLiteral(".socket");
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Only the lock holder gets here, so a socket left at this path belongs to a copy that died.
  QLocalServer::removeServer(path);
  if (!server_->listen(path)) return;  // later copies still exit; they just cannot hand over words
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      auto buffer = std::make_shared<QByteArray>();
      connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
        buffer->append(socket->readAll());
        if (buffer->size() > kMaxMessage) socket->abort();
      });
      connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        socket->deleteLater();
        if (buffer->size() > kMaxMessage) return;
        if (const auto words = DecodeWords(*buffer)) emit wordsReceived(*words);
      });
      // A peer that connects and never finishes is dropped.
      QTimer::singleShot(10000, socket, [socket] { socket->abort(); });
    }
  });
}

void SingleInstance::SendWords(const QStringList& words) {
  const QString path = base_ + QStringLiteral(".socket");
  QLocalSocket socket;
  // The running copy may have taken the lock a moment ago and not be listening yet.
  for (int attempt = 0; attempt < 10; ++attempt) {
    socket.connectToServer(path);
    if (socket.waitForConnected(100)) break;
    socket.abort();
    QThread::msleep(50);
  }
  if (socket.state() != QLocalSocket::ConnectedState) return;
  socket.write(EncodeWords(words));
  socket.waitForBytesWritten(1000);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
}

QByteArray SingleInstance::EncodeWords(const QStringList& words) {
  QByteArray out(kTag, kTagSize);
  AppendNumber(out, static_cast<quint32>(words.size()));
  for (const QString& word : words) {
    const QByteArray utf8 = word.toUtf8();
    AppendNumber(out, static_cast<quint32>(utf8.size()));
    out.append(utf8);
  }
  return out;
}

std::optional<QStringList> SingleInstance::DecodeWords(const QByteArray& message) {
  if (!message.startsWith(QByteArray(kTag, kTagSize))) return std::nullopt;
  qsizetype pos = kTagSize;
  quint32 count = 0;
  if (!ReadNumber(message, pos, count)) return std::nullopt;
  QStringList words;
  for (quint32 i = 0; i < count; ++i) {
    quint32 length = 0;
    if (!ReadNumber(message, pos, length) || length > static_cast<quint64>(message.size() - pos))
      return std::nullopt;
    words.append(QString::fromUtf8(message.constData() + pos, static_cast<qsizetype>(length)));
    pos += static_cast<qsizetype>(length);
  }
  if (pos != message.size()) return std::nullopt;
  return words;
}

}  // namespace trovik
