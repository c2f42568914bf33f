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

TEST(SortKey, SortsLinesByNormalisedHeadwordKeepingTies) {
  std::vector<std::string> lines = {
      "cats  n. pl",      "Cat's-eye  n. stone", "  no headword", Utf8ToCp1251("ёж  hedgehog"),
      "cat  n. feline",   "CAT  n. scan",        "ice cream  n.",  "ice-cream  adj.",
  };
  SortIntoDictionaryOrder(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"  no headword", "cat  n. feline", "CAT  n. scan", "cats  n. pl",
                                             "Cat's-eye  n. stone", "ice cream  n.", "ice-cream  adj.",
                                             Utf8ToCp1251("ёж  hedgehog")}));
  EXPECT_EQ(SortKey("Cat's-eye  n. stone"), "catseye");
  EXPECT_EQ(SortKey("  no headword"), "");
}

}  // namespace
}  // namespace trovik
