/*
 * Tests the parallel tables of Cyrillic and Latin keyboard layouts and the helpers built on them.
 * These helpers name the key behind a character, retype text as if the other layout had been on,
 * and judge whether a text is mostly Latin. They also jump to the next list row whose first letter
 * sits on a typed key. Text passes through the code page, so each character is one byte.
 */
#include "keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "cp1251.h"

namespace trovik {
namespace {

TEST(Keyboard, TablesHoldTheTwoLayouts) {
  EXPECT_EQ(Cp1251ToUtf8(CyrillicKeys),
            "йцукенгшщзхъфывапролджэячсмитьбюёЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬ.ЁБЮ,;");
  EXPECT_EQ(LatinKeys, "qwertyuiop[]asdfghjkl;'zxcvbnm,.`QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM/~<>?|");
  EXPECT_EQ(Cp1251ToUtf8(CyrillicChars),
            "ёйцукенгшщзхъфывапролджэячсмитьбю.ЁЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ.ХЪЖЭБЮ,Ё;,");
  EXPECT_EQ(KeyUpperLatin, "QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.`QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM/~<>?|");
}

TEST(Keyboard, KeyOfChar) {
  struct Case {
    const char* typed;
    char key;
  } cases[] = {{"a", 'A'}, {"A", 'A'}, {"ф", 'A'}, {"Ф", 'A'}, {"б", ','}, {"Б", '<'},
               {"ю", '.'}, {"Ю", '>'}, {"ё", '`'}, {"Ё", '~'}, {".", '/'}, {",", '?'},
               {";", '|'}, {"7", '7'}, {" ", ' '}, {"ж", ';'}, {"Э", '\''}};
  // KeyOfChar answers with the upper-case Latin label of the key. Letters of either layout on one
  // key give the same label, and bytes on no table key, such as digits and space, come back
  // unchanged.
  for (const auto& c : cases) EXPECT_EQ(KeyOfChar(Utf8ToCp1251(c.typed)[0]), c.key) << c.typed;
}

TEST(Keyboard, OtherLayoutPressesTheSameKeys) {
  struct Case {
    const char* typed;
    const char* other;
  } cases[] = {
      {"ghbdtn", "привет"},           // Latin to Russian
      {"Ghbdtn", "Привет"},           // capitals too
      {"'nj", "это"},                 // the keys of х ъ ж э б ю ё
      {"[kt,", "хлеб"},
      {"j,]tv", "объем"},
      {"`krf", "ёлка"},
      {";.hb", "жюри"},
      {"{}:\"<>~", "ХЪЖЭБЮЁ"},       // shifted punctuation gives the capitals
      {"руддщ", "hello"},             // Russian to Latin
      {"ЫЩКНЭ", "SORY'"},
      {"вщтэе", "don't"},
      {"шюую", "i.e."},
      {"ice cream 2", "шсу скуфь 2"},  // spaces and digits stay
      {"12", "12"},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp1251ToUtf8(OtherLayout(Utf8ToCp1251(c.typed))), c.other) << c.typed;
}

TEST(Keyboard, IsMostlyLatin) {
  EXPECT_FALSE(IsMostlyLatin(Utf8ToCp1251("кошка")));
  EXPECT_TRUE(IsMostlyLatin("cat"));
  EXPECT_TRUE(IsMostlyLatin("12345"));
  EXPECT_TRUE(IsMostlyLatin(","));
  EXPECT_TRUE(IsMostlyLatin(""));
  EXPECT_FALSE(IsMostlyLatin(Utf8ToCp1251("cat кошка")));
  // Only bytes found in LatinKeys are counted, and the dot is one of them.
  EXPECT_EQ(CountTableChars("a.a", LatinKeys), 3u);
}

TEST(Keyboard, MapCharsTakesTheFirstPosition) {
  std::string s = Utf8ToCp1251("фыв;");
  // Each byte found in CyrillicKeys becomes the KeyUpperLatin byte at the same position, so
  // lower-case Cyrillic letters turn into Latin capitals and ';' into '|'.
  MapChars(s, CyrillicKeys, KeyUpperLatin);
  EXPECT_EQ(s, "ASD|");
}

// Converts the rows to the code page and serves them through a callback. minRow defaults to 1, so
// row 0 is a target only when a test passes 0.
int Jump(const std::vector<std::string>& utf8Rows, int current, const char* typed, int minRow = 1) {
  std::vector<std::string> rows;
  for (const auto& r : utf8Rows) rows.push_back(Utf8ToCp1251(r));
  return JumpToLetter(minRow, Utf8ToCp1251(typed)[0], current, static_cast<int>(rows.size()),
                      [&](int r) { return std::string_view(rows[r]); });
}

TEST(Keyboard, JumpToLetter) {
  const std::vector<std::string> fruit = {"apple", "apricot", "banana"};
  EXPECT_EQ(Jump(fruit, 2, "a"), 1);  // row 0 is never a target
  EXPECT_EQ(Jump(fruit, 1, "ф"), 1);  // the only match from row 1 on
  EXPECT_EQ(Jump(fruit, 1, "b"), 2);
  // Punctuation, a quote, a space and a control byte match no row, so the current row stays.
  EXPECT_EQ(Jump(fruit, 0, "("), 0);
  EXPECT_EQ(Jump(fruit, 0, "\""), 0);
  EXPECT_EQ(Jump(fruit, 0, " "), 0);
  EXPECT_EQ(Jump(fruit, 0, "\x01"), 0);
  EXPECT_EQ(Jump(fruit, 0, "a", 0), 1);  // first below the current row
  EXPECT_EQ(Jump(fruit, 1, "a", 0), 0);  // then from the top

  const std::vector<std::string> mixed = {"x", "Фото", "фаза", "  apple", "Apple", "", "7up", "бор", "Бор"};
  // Matching is by key, not by letter: 'a' and 'ф' share a key, so "Фото" is found first. 'б' and
  // 'Б' sit on different keys, so they are told apart.
  EXPECT_EQ(Jump(mixed, 0, "a"), 1);
  EXPECT_EQ(Jump(mixed, 1, "A"), 2);
  EXPECT_EQ(Jump(mixed, 2, "ф"), 3);  // leading blanks are passed over
  EXPECT_EQ(Jump(mixed, 3, "Ф"), 4);
  EXPECT_EQ(Jump(mixed, 0, "7"), 6);
  EXPECT_EQ(Jump(mixed, 0, "б"), 7);  // "б" is not "Б"
  EXPECT_EQ(Jump(mixed, 7, "Б"), 8);
  EXPECT_EQ(JumpToLetter(1, 'a', 0, 1, [](int) { return std::string_view(); }), 0);  // emptied list
}

}  // namespace
}  // namespace trovik
