#include "x11_choice.h"

#include <QtGlobal>

namespace trovik {

QByteArray ChosenPlatform(const QByteArray& qpaPlatform, const QByteArray& display) {
  return qpaPlatform.isEmpty() && !display.isEmpty() ? QByteArray("xcb") : QByteArray();
}

namespace {
bool chosen = false;
}  // namespace

void PreferX11() {
  const QByteArray platform = ChosenPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
  chosen = !platform.isEmpty();
  if (chosen) qputenv("QT_QPA_PLATFORM", platform);
}

void EndX11Preference() {
  if (chosen) qunsetenv("QT_QPA_PLATFORM");
  chosen = false;
}

}  // namespace trovik
