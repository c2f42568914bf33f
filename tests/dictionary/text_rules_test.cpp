/*
 * Tests text helpers on code page bytes: trimming, one-based search and copy, bounded repeated
 * replacement, key normalisation, lenient integer parsing and locating the gap after a headword.
 */
#include "text_rules.h"

#include <gtest/gtest.h>

#include <climits>

#include "cp1251.h"

namespace trovik {
namespace {

TEST(TextRules, TrimRemovesCodesUpToSpaceAtBothEnds) {
  // Every byte up to and including space is blank, so NUL and control codes are trimmed as well.
  EXPECT_EQ(Trim(std::string_view("\0\x01 a b\t\r\n ", 10)), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");  // a no-break space is no blank here
}

TEST(TextRules, PosIsOneBasedAndZeroForEmptyTexts) {
  EXPECT_EQ(Pos("b", "abcb"), 2u);
  EXPECT_EQ(Pos("x", "abc"), 0u);
  EXPECT_EQ(Pos("", "abc"), 0u);
  EXPECT_EQ(Pos("a", ""), 0u);
  // Copy takes a one-based start and a count; a start past the end gives an empty result.
  EXPECT_EQ(Copy("abcdef", 3, 2), "cd");
  EXPECT_EQ(Copy("abc", 4, 2), "");
}

TEST(TextRules, ReplaceAll) {
  EXPECT_EQ(ReplaceAll("a-b-d", "-", ""), "abd");
  // Inserted text is not searched again: each "a" doubles once, and four spaces become two, not
  // one.
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(ReplaceAll("a    b", "  ", " "), "a  b");
  EXPECT_EQ(ReplaceAll("", "-", ""), "");
}

TEST(TextRules, ReplaceAllLooksOnlyWithin5001CharactersOfTheLastReplacement) {
  std::string far(6000, 'x');
  far[5499] = '-';
  EXPECT_EQ(ReplaceAll(far, "-", ""), far);

  std::string edge(5001, 'x');
  edge[5000] = '-';  // last character of the first window
  EXPECT_EQ(ReplaceAll(edge, "-", "").size(), 5000u);

  // Each replacement opens a new window: a chain of dashes 5000 apart goes entirely.
  std::string chain = std::string(4000, 'x') + "-" + std::string(4000, 'x') + "-" + std::string(4000, 'x');
  EXPECT_EQ(ReplaceAll(chain, "-", "").size(), 12000u);

  // An occurrence that straddles the window's end is not found.
  std::string straddle(5000, 'x');
  straddle += "ab";
  EXPECT_EQ(ReplaceAll(straddle, "ab", ""), straddle);
}

TEST(TextRules, NormalizeKey) {
  EXPECT_EQ(NormalizeKey(Trim("  Don't-Know ")), "dontknow");
  EXPECT_EQ(NormalizeKey("ice cream"), "ice cream");
  EXPECT_EQ(NormalizeKey(Utf8ToCp1251("Ёж-Кот")), Utf8ToCp1251("ёжкот"));
  EXPECT_EQ(NormalizeKey("A-bomb"), "abomb");
  EXPECT_EQ(NormalizeKey("--''"), "");
}

TEST(TextRules, ParseIndex) {
  struct Case {
    std::string_view text;
    std::int32_t value;
  } cases[] = {
      {"", -1},          {"17", 17},        {" 42abc", 42},
      {"abc", 0},        {"-5", -5},        {"+3", 3},
      {"\t\n\v\f\r 7", 7}, {"-", 0},        {"+-1", 0},
      {"2147483647", INT_MAX},            {"2147483648", INT_MIN},
      {"-2147483648", INT_MIN},           {"4294967296", 0},
      {"4294967297", 1},                  {"99999999999999999999", 1661992959},
  };
  // Blanks and one sign may lead, and digits are read up to the first other byte. An empty text
  // gives -1 and a text without digits gives 0. Values wrap modulo 2^32, so 2147483648 gives
  // INT_MIN.
  for (const auto& c : cases) EXPECT_EQ(ParseIndex(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(LeadingInteger(""), 0);
}

TEST(TextRules, HeadwordNeedsAGapAtPositionTwoOrLater) {
  // HeadwordGap is the one-based position of the first pair of spaces, or 0. Headword takes the
  // text before that pair only from position 2 on, so "  cat", with its gap at 1, has no headword.
  EXPECT_EQ(HeadwordGap("cat  [kat]"), 4u);
  EXPECT_EQ(HeadwordGap("  cat"), 1u);
  EXPECT_EQ(HeadwordGap("a b c"), 0u);
  EXPECT_EQ(HeadwordGap("ice cream   x"), 10u);
  EXPECT_EQ(HeadwordGap("a "), 0u);
  EXPECT_EQ(Headword("ice cream  n."), "ice cream");
  EXPECT_EQ(Headword("  cat"), "");
  EXPECT_EQ(Headword("cat"), "");
  EXPECT_EQ(Headword("x  "), "x");
}

}  // namespace
}  // namespace trovik
