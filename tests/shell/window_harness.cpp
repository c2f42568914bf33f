/*
 * Sets up a temporary portable folder for the real main window and records what the window does.
 * The constructor writes the dictionary and trovik.ini, and it installs an error reporter that
 * fills `errors`. Start builds the window from Options, which link it to the harness's
 * clipboardWord, dictdSource and `said`. The destructor hides the window and removes the reporter.
 */
#include "window_harness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#include "application.h"
#include "cp1251.h"

namespace trovik {

WindowHarness::WindowHarness(const QString& ini, bool withDictionary)
    : places(PortablePlaces(dir.path().toStdString())) {
  if (withDictionary) {
    QFile source(TROVIK_SHELL_FIXTURES "/small_dict.utf8.txt");
    source.open(QIODevice::ReadOnly);
    QDir(dir.path()).mkdir("DICT");
    QFile dict(dir.path() + "/DICT/dict1.txts");
    dict.open(QIODevice::WriteOnly);
    // The fixture is stored as UTF-8 and is written out converted to Windows-1251.
    dict.write(QByteArray::fromStdString(Utf8ToCp1251(source.readAll().toStdString())));
  }
  if (!ini.isEmpty()) {
    QFile file(IniPath());
    file.open(QIODevice::WriteOnly);
    file.write(ini.toUtf8());
  }
  // The reporter captures `this`, so it is removed again in the destructor.
  SetErrorReporter([this](const QString& message) { errors << message; });
}

WindowHarness::~WindowHarness() {
  if (window) window->hide();
  SetErrorReporter({});
}

TTrovik2::Options WindowHarness::Options(const QStringList& words) {
  // The clipboard lambda reads clipboardWord at each call, so a test may change it after Start.
  return {places, words, [this] { return clipboardWord; }, dictdSource,
          [this](const std::string& text) { said.push_back(text); }};
}

TTrovik2& WindowHarness::Start(const QStringList& words) {
  // A second Start destroys any earlier window first.
  window = std::make_unique<TTrovik2>(Options(words));
  window->show();
  window->activateWindow();
  // Asked of the window itself: the busy notice takes the activation and gives it back.
  if (!QTest::qWaitFor([this] { return window->isActiveWindow(); }))
    qWarning("the main window did not become active");
  return *window;
}

void WindowHarness::Reactivate() {
  QWidget other;
  other.show();
  other.activateWindow();
  if (!QTest::qWaitForWindowActive(&other)) qWarning("the other window did not become active");
  window->activateWindow();
  if (!QTest::qWaitFor([this] { return window->isActiveWindow(); }))
    qWarning("the main window did not become active");
}

QString WindowHarness::IniText() const {
  QFile file(IniPath());
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void WindowHarness::Type(QWidget* target, const QString& text) {
  for (const QChar ch : text) {
    // The key code is the upper-case character's code, and the event's text carries the character
    // itself, so non-Latin letters still arrive as typed text.
    QKeyEvent press(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &release);
  }
}

}  // namespace trovik
