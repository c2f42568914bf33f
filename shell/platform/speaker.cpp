#include "speaker.h"

namespace trovik {

Speaker::Speaker(SpeechSetup setup, QObject* parent) : QObject(parent), setup_(std::move(setup)) {}

Speaker::~Speaker() {
  if (thread_.joinable()) thread_.join();
}

void Speaker::Say(std::string cp1251) {
  if (busy_.exchange(true)) return;
  if (thread_.joinable()) thread_.join();  // the last text has been spoken already
  thread_ = std::thread([this, text = std::move(cp1251)] {
    QString failure;
    try {
      Play(text, setup_);
    } catch (const FileError& error) {
      failure = QString::fromUtf8(error.what());
    }
    busy_ = false;
    // Told on the window's thread; dropped if the Speaker is gone by then.
    QMetaObject::invokeMethod(
        this,
        [this, failure] {
          if (!failure.isEmpty()) emit failed(failure);
          emit finished();
        },
        Qt::QueuedConnection);
  });
}

}  // namespace trovik
