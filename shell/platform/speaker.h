#pragma once

#include <QObject>
#include <atomic>
#include <string>
#include <thread>

#include "speech.h"

namespace trovik {

/// Speaks one text at a time on a thread of its own, so the window never waits for the
/// sound. eSpeak NG and its voice are loaded at the first text, not before. A text asked
/// for while another is being spoken is dropped.
class Speaker : public QObject {
  Q_OBJECT
 public:
  explicit Speaker(SpeechSetup setup = {}, QObject* parent = nullptr);
  /// Waits until the text being spoken has been played.
  ~Speaker() override;

  /// Starts speaking a Windows-1251 text and returns at once.
  void Say(std::string cp1251);

 signals:
  /// Speaking failed; the message names what is missing (FileError's text).
  void failed(const QString& message);
  /// A text has been spoken or has failed.
  void finished();

 private:
  SpeechSetup setup_;
  std::thread thread_;
  std::atomic<bool> busy_{false};
};

}  // namespace trovik
