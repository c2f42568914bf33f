/*
 * Checks XkbGroupFor, which picks the XKB group index of US English or Russian from a layout rules
 * string, a list of group names and the number of groups in use, returning -1 for no match. A
 * second slot calls the switching functions with no X display and passes if they simply return.
 */
#include <QTest>

#include "keyboard_layout.h"
#include "test_groups.h"

namespace trovik::test {
namespace {

using Names = std::vector<std::string>;

class KeyboardLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives the language wanted (true for US English, false for Russian), the rules string,
  // the group names, the count of groups in use and the expected index; for "third of three", ru
  // is third in us,de,ru, so its index is 2, which is below the 3 groups in use.
  void group_of_a_language_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<Names>("names");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("group");
    QTest::newRow("Russian in us,ru") << false << QStringLiteral("us,ru") << Names{} << 2 << 1;
    QTest::newRow("US English in ru,us") << true << QStringLiteral("ru,us") << Names{} << 2 << 1;
    QTest::newRow("third of three") << false << QStringLiteral("us,de,ru") << Names{} << 3 << 2;
    QTest::newRow("no such layout") << false << QStringLiteral("de,fr") << Names{"German", "French"} << 2 << -1;
    // ru is at index 1, but only 1 group is in use, so it is out of range and the result is -1.
    QTest::newRow("beyond the groups in use") << false << QStringLiteral("us,ru") << Names{} << 1 << -1;
    // The names would give 1, but the codes are present and us comes first, so the result is 0.
    QTest::newRow("codes decide over names") << true << QStringLiteral("us,ru") << Names{"Russian", "English (US)"} << 2 << 0;
    QTest::newRow("names when no codes") << true << QStringLiteral("") << Names{"Russian", "English (US)"} << 2 << 1;
    QTest::newRow("a US variant") << true << QStringLiteral("") << Names{"English (US, intl., with dead keys)"} << 1 << 0;
    // gb is not us, and "English (UK)" does not count as US English, so no group matches.
    QTest::newRow("UK English is not US") << true << QStringLiteral("gb,ru") << Names{"English (UK)", "Russian"} << 2 << -1;
    QTest::newRow("a Russian variant") << false << QStringLiteral("") << Names{"English (US)", "Russian (phonetic)"} << 2 << 1;
    QTest::newRow("Ukrainian is not Russian") << false << QStringLiteral("ua") << Names{"Ukrainian"} << 1 << -1;
    QTest::newRow("no keyboard information") << false << QStringLiteral("") << Names{} << 0 << -1;
  }
  void group_of_a_language() {
    QFETCH(bool, english);
    QFETCH(QString, rules);
    QFETCH(Names, names);
    QFETCH(int, groups);
    QFETCH(int, group);
    // The rules column is a QString and is converted to std::string for the call.
    QCOMPARE(XkbGroupFor(english, rules.toStdString(), names, groups), group);
  }

  // Offscreen there is no X display: switching does nothing and does not fail.
  void without_x11_nothing_happens() {
    SwitchKeyboardLayout(true);
    // The argument is a raw byte string; the slot checks only that the call comes back.
    SwitchLayoutForSelection("\xEF\xF0\xE8\xE2\xE5\xF2");
  }
};

}  // namespace

std::unique_ptr<QObject> MakeKeyboardLayoutTest() { return std::make_unique<KeyboardLayoutTest>(); }

}  // namespace trovik::test


#include "test_keyboard_layout.moc"
