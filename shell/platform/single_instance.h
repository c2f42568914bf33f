#pragma once

#include <QObject>
#include <QStringList>
#include <optional>

class QLockFile;
class QLocalServer;

namespace trovik {

/// Only one copy of Trovik runs per user. The first copy holds a lock in the user's
/// runtime folder and listens on a local socket; a later copy hands its command-line
/// words to it and exits. A lock left by a crashed copy never blocks a new start.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(QObject* parent = nullptr);
  /// The same under another name, so that separate programs (or tests) do not meet:
  /// the lock and the socket are "<name>-<user id>.lock" and ".socket".
  SingleInstance(const QString& name, QObject* parent);
  ~SingleInstance() override;

  /// True when this is now the running copy. False when another copy runs: `words` have
  /// then been handed to it (it comes to the front), and this copy should exit with 1.
  bool Acquire(const QStringList& words);

  /// The folder of the lock and the socket: the user's runtime folder, else the temp folder.
  static QString RuntimeFolder();

  /// The message a later copy sends: a tag, the word count and each word's UTF-8 bytes
  /// after its length (32-bit big-endian numbers).
  static QByteArray EncodeWords(const QStringList& words);
  /// The words of a message, or nothing when it is not one whole message.
  static std::optional<QStringList> DecodeWords(const QByteArray& message);

 signals:
  /// Another copy was started with these words (possibly none: just come to the front).
  void wordsReceived(const QStringList& words);

 private:
  void Listen();
  void SendWords(const QStringList& words);

  QString base_;
  QLockFile* lock_ = nullptr;
  QLocalServer* server_ = nullptr;
};

}  // namespace trovik
