/*
 * Sends exceptions that escape Qt's event delivery to one error path. notify wraps the base
 * dispatch, and ReportError passes the message to the reporter set by SetErrorReporter, or shows a
 * critical message box when none is set.
 */
#include "application.h"

#include <QMessageBox>
#include <exception>

namespace trovik {
namespace {

std::function<void(const QString&)>& Reporter() {
  static std::function<void(const QString&)> reporter;
  return reporter;
}

}  // namespace

TrovikApplication::TrovikApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TrovikApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportError(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportError("Unknown error");
  }
  // Reached only after a caught exception, so the event counts as not handled.
  return false;
}

void ReportError(const QString& message) {
  if (Reporter()) {
    Reporter()(message);
    return;
  }
  QMessageBox::critical(QApplication::activeWindow(), "Trovik", message);
}

void SetErrorReporter(std::function<void(const QString&)> reporter) { Reporter() = std::move(reporter); }

}  // namespace trovik
