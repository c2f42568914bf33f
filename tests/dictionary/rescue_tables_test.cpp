// The forms table and the spelling index as the engine reads them.
#include <gtest/gtest.h>

#include "cp1251.h"
#include "forms_table.h"
#include "spelling_index.h"

namespace trovik {
namespace {

std::vector<std::string> Texts(const std::vector<std::string_view>& views) {
  std::vector<std::string> texts;
  for (std::string_view v : views) texts.push_back(Cp1251ToUtf8(v));
  return texts;
}

TEST(FormsTable, FindsTheBasesOfAForm) {
  // A table line is a form followed by its bases, all separated by tabs. The lines are in byte
  // order of the form, which the lookup depends on.
  const std::string table = Utf8ToCp1251(
      "bought\tbuy\nmice\tmouse\nmore\tmuch\tmany\nstudied\tstudy\nкошки\tкошка\nстали\tстать\tсталь");
  struct Case {
    const char* key;
    std::vector<std::string> bases;
  } cases[] = {
      {"bought", {"buy"}},          // the first line
      {"more", {"much", "many"}},   // several, in the table's order
      {"стали", {"стать", "сталь"}},  // the last line, without a line end
      {"кошки", {"кошка"}},
      {"mic", {}},                  // a prefix of a form is no form
      {"micee", {}},
      {"aaa", {}},
      {"яя", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Texts(FormBases(table, Utf8ToCp1251(c.key))), c.bases) << c.key;
  // FormsLine joins a form and its bases with tabs, and FormOfLine reads back the text before the
  // first tab.
  EXPECT_EQ(FormsLine("more", {"much", "many"}), "more\tmuch\tmany");
  EXPECT_EQ(FormOfLine("more\tmuch"), "more");
  // The forms table is looked for beside the dictionary, under a fixed name.
  EXPECT_EQ(FormsTablePathFor("DICT/dict1.txts"), "DICT/forms.txts");
}

TEST(FormsTable, OddBytesOnlyMissForms) {
  struct Case {
    const char* what;
    std::string table;
    const char* key;
    std::vector<std::string> bases;
  } cases[] = {
      {"empty", "", "a", {}},
      {"line ends only", "\n\n\n", "a", {}},
      {"no bases", "a\nb\tc\n", "a", {}},
      {"empty bases skipped", "a\t\tb\t\n", "a", {"b"}},
      {"CR kept in the base", "a\tb\r\n", "a", {"b\r"}},
      {"unsorted: a miss, no harm", "b\tx\na\ty\nc\tz\n", "b", {}},
      {"binary", std::string("\0\xFF\t\n\t\t\0\n", 8), "\xFF", {}},
  };
  // Odd tables never make a lookup fail; they only miss or return odd bases. "b" is missed even
  // though it is on the first line, so the lookup does not read every line.
  for (const auto& c : cases) EXPECT_EQ(Texts(FormBases(c.table, c.key)), c.bases) << c.what;
}

TEST(SpellingIndex, EditDistanceCountsATranspositionAsOne) {
  struct Case {
    const char* a;
    const char* b;
    int limit, distance;
  } cases[] = {
      {"receive", "receive", 2, 0}, {"recieve", "receive", 2, 1}, {"cta", "cat", 2, 1},
      {"cat", "cart", 2, 1},        {"cat", "at", 2, 1},          {"сабака", "собака", 2, 1},
      {"abcd", "badc", 2, 2},       {"ca", "abc", 2, 3},          {"kitten", "sitting", 2, 3},
      {"kitten", "sitting", 3, 3},  {"", "ab", 2, 2},             {"a", "abcd", 2, 3},
  };
  // Each pair is checked both ways round, so the distance must not depend on argument order.
  for (const auto& c : cases) {
    // A swap counts as one edit only when nothing is edited between the swapped pair. "ca" to
    // "abc" costs 3, not a swap to "ac" plus an inserted "b".
    EXPECT_EQ(EditDistance(Utf8ToCp1251(c.a), Utf8ToCp1251(c.b), c.limit), c.distance) << c.a << " " << c.b;
    EXPECT_EQ(EditDistance(Utf8ToCp1251(c.b), Utf8ToCp1251(c.a), c.limit), c.distance) << c.b << " " << c.a;
  }
}

TEST(SpellingIndex, NearestFirstThenMostCommon) {
  // Twelve entries yield nine keys: the repeat of "receive" merges, keeping 900, and the empty key
  // and the 256-byte key are left out.
  const std::string bytes = SpellingIndexBytes({{"receive", 900},
                                                {"recipe", 50},
                                                {"relieve", 10},
                                                {"deceive", 400},
                                                {"cat", 1000},
                                                {"cart", 20},
                                                {"act", 30},
                                                {"cast", 30},
                                                {"receive", 5},  // a repeat keeps the larger weight
                                                {Utf8ToCp1251("собака"), 7},
                                                {"", 1},
                                                {std::string(256, 'x'), 1}});
  const SpellingIndex index(bytes);
  EXPECT_EQ(index.size(), 9u);
  // Seven is the length of "receive", which shows the 256-byte key was not stored.
  EXPECT_EQ(index.LongestKey(), 7u);
  struct Case {
    const char* key;
    int edits;
    std::size_t limit;
    std::vector<std::string> near;
  } cases[] = {
      {"recieve", 2, 5, {"receive", "relieve", "deceive", "recipe"}},  // 1 edit, then 2; by weight
      {"recieve", 1, 5, {"receive", "relieve"}},
      {"recieve", 2, 1, {"receive"}},
      {"cta", 1, 5, {"cat"}},
      {"cta", 2, 5, {"cat", "act"}},  // "cast" is 3 edits: no edit inside a transposed pair
      {"cat", 1, 5, {"cat", "act", "cast", "cart"}},  // the key itself is 0 edits away
      {"caat", 1, 5, {"cat", "cast", "cart"}},
      {"сабака", 2, 5, {"собака"}},
      {"zzzzzzzzzz", 2, 5, {}},  // longer than every key + 2
      {"", 2, 5, {}},
      {"cat", 0, 5, {"cat"}},
  };
  // Results are ordered by edits, then by weight, and cut to the limit. For "recieve" within 2,
  // receive (1 edit, 900) and relieve (1, 10) come before deceive (2, 400) and recipe (2, 50).
  for (const auto& c : cases)
    EXPECT_EQ(Texts(index.Near(Utf8ToCp1251(c.key), c.edits, c.limit)), c.near) << c.key << " " << c.edits;
  EXPECT_EQ(SpellingIndexPathFor("DICT/dict1.txts"), "DICT/spelling.bin");
}

TEST(SpellingIndex, DamagedBytesGiveAnEmptyIndex) {
  // A sound index is built first, to show that each damaged variant below is refused as a whole.
  const std::string sound = SpellingIndexBytes({{"cat", 1}, {"dog", 2}});
  ASSERT_EQ(SpellingIndex(sound).size(), 2u);
  std::string badBand = sound;
  badBand[8 + 12 + 4 * 3] = 5;  // the keys of length 3 start at 5 of 2
  std::string badOrder = sound;
  badOrder[8] = 2;
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"magic only", "TRVSPL1\n"},
      {"cut short", sound.substr(0, sound.size() - 1)},
      {"one byte more", sound + "x"},
      {"another magic", "TRVSPL2\n" + sound.substr(8)},
      {"bands out of order", badBand},
      {"other byte order", badOrder},
      {"header of zeros", std::string(sound.size(), '\0')},
  };
  // A refused index must also find nothing, not merely report size zero.
  for (const auto& c : cases) {
    const SpellingIndex index(c.bytes);
    EXPECT_EQ(index.size(), 0u) << c.what;
    EXPECT_TRUE(index.Near("cat", 2, 5).empty()) << c.what;
  }
}

}  // namespace
}  // namespace trovik
