/*
 * Tests the order of dictionary lines. Keys compare as unsigned bytes, with a proper prefix first.
 * Lines sort by normalised headword, then by spelling rank and bytes, and lines with equal
 * headwords keep their order.
 */
#include "sort_key.h"

#include <gtest/gtest.h>

#include "cp1251.h"

namespace trovik {
namespace {

TEST(SortKey, ComparesUnsignedBytesWithAProperPrefixFirst) {
  const std::string cyrillic = Utf8ToCp1251("а");  // 0xE0: after every Latin letter
  EXPECT_TRUE(KeyBefore("cat", "catalogue"));
  EXPECT_FALSE(KeyBefore("catalogue", "cat"));
  EXPECT_TRUE(KeyBefore("zoo", cyrillic));
  EXPECT_FALSE(KeyBefore(cyrillic, "zoo"));
  EXPECT_FALSE(KeyBefore("cat", "cat"));
  EXPECT_TRUE(KeyBefore("", "a"));
}

TEST(SortKey, SortsLinesByNormalisedHeadwordThenSpelling) {
  std::vector<std::string> lines = {
      "cats  n. pl",      "Cat's-eye  n. stone", "  no headword", Utf8ToCp1251("ёж  hedgehog"),
      "CAT  n. scan",     "cat  n. feline",      "ice cream  n.",  "ice-cream  adj.",
  };
  // A line with no headword has an empty key and goes first. The apostrophe and hyphen drop out,
  // so "Cat's-eye" files under "catseye" after "cats". The space in "ice cream" stays, and since
  // it is below 'c' that line comes before "ice-cream".
  SortIntoDictionaryOrder(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"  no headword", "cat  n. feline", "CAT  n. scan", "cats  n. pl",
                                             "Cat's-eye  n. stone", "ice cream  n.", "ice-cream  adj.",
                                             Utf8ToCp1251("ёж  hedgehog")}));
  EXPECT_EQ(SortKey("Cat's-eye  n. stone"), "catseye");
  EXPECT_EQ(SortKey("  no headword"), "");
}

// Among equal keys the plain lower-case spelling first, then other lower-case spellings,
// then capitals, each by its bytes; equal headwords keep their order.
TEST(SortKey, PlainSpellingFirstThenOtherLowerCaseThenCapitals) {
  std::vector<std::string> lines{"Well  1", "wellbeing  2", "we'll  3", "well  4", "-time  5", "time  6", "D  7",
                                 "'d  8", "d  9", "time  10"};
  SortIntoDictionaryOrder(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"d  9", "'d  8", "D  7", "time  6", "time  10", "-time  5", "well  4",
                                             "we'll  3", "Well  1", "wellbeing  2"}));
  // The rank is 0 for plain lower case, 1 for lower case with other marks and 2 when a capital
  // appears. Cyrillic capitals count too.
  EXPECT_EQ(SpellingRank("may"), 0);
  EXPECT_EQ(SpellingRank("we'll"), 1);
  EXPECT_EQ(SpellingRank("May"), 2);
  EXPECT_EQ(SpellingRank(Utf8ToCp1251("ёж")), 0);
  EXPECT_EQ(SpellingRank(Utf8ToCp1251("Ёж")), 2);
}

}  // namespace
}  // namespace trovik
