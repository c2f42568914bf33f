// Runs one group of the platform tests, named by the first argument: each group is a
// Qt Test object, and ctest runs each as its own test.
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "test_groups.h"

int main(int argc, char** argv) {
  const std::map<std::string, std::function<std::unique_ptr<QObject>()>> groups = {
      {"placement", trovik::test::MakePlacementTest},
      {"clipboard", trovik::test::MakeClipboardTest},
      {"busy_notice", trovik::test::MakeBusyNoticeTest},
      {"load_failure", trovik::test::MakeLoadFailureTest},
      {"openers", trovik::test::MakeOpenersTest},
      {"single_instance", trovik::test::MakeSingleInstanceTest},
      {"keyboard_layout", trovik::test::MakeKeyboardLayoutTest},
      {"speaker", trovik::test::MakeSpeakerTest},
      {"x11_choice", trovik::test::MakeX11ChoiceTest},
  };
  if (argc < 2 || !groups.count(argv[1])) {
    std::fprintf(stderr, "usage: %s GROUP [Qt Test options]\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  const std::unique_ptr<QObject> test = groups.at(argv[1])();
  // Qt Test sees the program name and the options after the group.
  argv[1] = argv[0];
  return QTest::qExec(test.get(), argc - 1, argv + 1);
}
