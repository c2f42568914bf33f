#pragma once

#include <QObject>
#include <QStringList>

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
  ~SingleInstance() override;

  /// True when this is now the running copy. False when another copy runs: `words` have
  /// then been handed to it (it comes to the front), and this copy should exit with 1.
  bool acquire(const QStringList& words);

 signals:
  /// Another copy was started with these words (possibly none: just come to the front).
  void wordsReceived(const QStringList& words);

 private:
  QLockFile* lock_ = nullptr;
  QLocalServer* server_ = nullptr;
};

}  // namespace trovik
