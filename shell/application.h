#pragma once
// The application object: an exception that escapes an event handler is shown to the
// user in a message box, and the program goes on.

#include <QApplication>
#include <functional>

namespace trovik {

class TrovikApplication : public QApplication {
 public:
  TrovikApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

/// Shows an error in a message box titled "Trovik" (or hands it to the reporter set).
void ReportError(const QString& message);
/// Replaces the message box, e.g. by a recorder in tests; an empty function restores it.
void SetErrorReporter(std::function<void(const QString&)> reporter);

}  // namespace trovik
