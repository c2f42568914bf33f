/*
 * Tests OrderedCharsSearch, which lists headwords that hold the typed characters in the same
 * order, though not necessarily next to each other. The fixture loads lines that probe
 * punctuation, case, a line starting with blanks and a line with no gap. Search types a key, runs
 * the search and returns the rows. Further tests check that a repeated key or an empty box only
 * restores the window, how the ordered button blinks over a long file, and the 5001-character
 * reach between matched characters.
 */
#include "engine_fixture.h"

namespace trovik {
namespace {

class OrderedSearch : public EngineTest {
 protected:
  void SetUp() override {
    // "  ac headless" starts with blanks and "x" has no two-space gap, so neither line has a
    // headword.
    Load({"  ac headless", "ab)c  nogap-ish", "abc  x", "a-b  x", "ac  x", "al  x", "all  x", "arc  x",
          "ca  x", "English  x", "hello  x", "ice cream  x", "ice-cream  x", "lamb  x", "x"});
  }
  Rows Search(const char* text) {
    Type(text);
    engine.OrderedCharsSearch();
    return Listed();
  }
};

TEST_F(OrderedSearch, FindsHeadwordsHoldingTheKeyInOrder) {
  // "ab)c" counts because a comes before c; "ca" does not, because its c comes before its a.
  EXPECT_EQ(Search("ac"), (Rows{"ab)c", "abc", "ac", "arc"}));
  EXPECT_EQ(Search("ll"), (Rows{"all", "hello"}));
  // The dash of the key is not required: each listed row has an a followed later by a b, and "all"
  // has no b.
  EXPECT_EQ(Search("a-b"), (Rows{"ab)c", "abc", "a-b", "lamb"}));
  EXPECT_EQ(Search("ENGL"), Rows{"english"});  // rows are lower case
  EXPECT_EQ(Search("ice cream"), Rows{"ice cream"});
  EXPECT_EQ(Search("zz"), Rows{});
  EXPECT_EQ(engine.Hint(), "");
  EXPECT_EQ(engine.LastQueryMode(), QueryMode::Ordered);
}

TEST_F(OrderedSearch, HeadlessLinesNeverMatch) {
  EXPECT_EQ(Search("x"), Rows{});
}

TEST_F(OrderedSearch, TheSameKeyAgainOnlyRestoresTheWindow) {
  Search("ll");
  const auto blinks = events.blinks.size();
  engine.SelectRow(1);
  Search("LL");
  EXPECT_EQ(engine.SelectedRow(), 1);
  EXPECT_EQ(events.blinks.size(), blinks);
  // One restore for each Search call, although the second call found the same key and did not list
  // again.
  EXPECT_EQ(events.restores, 2);

  Type("ll");  // a prefix lookup of the same text does run (and is shortened to "l")
  engine.RunSearch();
  EXPECT_EQ(Listed(), Rows{"lamb"});
  EXPECT_EQ(engine.LastQueryMode(), QueryMode::Prefix);
}

TEST_F(OrderedSearch, AnEmptyBoxOnlyRestoresTheWindow) {
  Search("");
  EXPECT_EQ(events.beeps, 0);
  EXPECT_EQ(events.restores, 1);
  EXPECT_TRUE(events.blinks.empty());
}

// Each case lists the full sequence of visibility changes, and every sequence ends with the button
// shown.
TEST(OrderedSearchBlink, TheButtonBlinksEvery10000Lines) {
  struct Case {
    std::size_t lines;
    std::vector<bool> blinks;
  } cases[] = {
      {0, {true}},
      {10000, {false, true}},
      {15000, {false, true, true}},
      {20001, {false, true, false, true}},
  };
  for (const auto& c : cases) {
    RecordingEvents events;
    Engine engine(&events);
    std::string text;
    for (std::size_t i = 0; i < c.lines; ++i) text += "w  x\n";
    engine.SetDictionary(Dictionary::FromBytes(text));
    engine.SetSearchText("w");
    engine.OrderedCharsSearch();
    EXPECT_EQ(events.blinks, c.blinks) << c.lines << " lines";
    EXPECT_EQ(engine.ResultLines().size(), c.lines);
  }
}

TEST(OrderedSearchWindow, EachCharacterIsSoughtWithin5001OfThePreviousMatch) {
  Engine engine;
  const std::string near = "a" + std::string(5000, 'x') + "b";  // b is the 5001st after a
  const std::string far = "a" + std::string(5001, 'x') + "b";
  engine.SetDictionary(Dictionary::FromBytes(near + "  1\n" + far + "  2\n"));
  engine.SetSearchText("ab");
  engine.OrderedCharsSearch();
  EXPECT_EQ(engine.ResultLines(), std::vector<std::int32_t>{0});
}

}  // namespace
}  // namespace trovik
