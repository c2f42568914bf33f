/*
 * Tests RunSearch, the prefix lookup of the search box, over a sorted dictionary that starts with
 * a headless line and holds hyphenated, apostrophe, spaced and Cyrillic headwords. The cases cover
 * how keys are normalised, skipping a repeated key, shortening an unmatched key one character at a
 * time and recording the result in history, empty and blank boxes, and dictionaries that are
 * empty, headless or unsorted. Further cases cover the reach of NormalizeKey on very long
 * headwords and how SearchTextFromWords joins and trims words.
 */
#include "engine_fixture.h"

namespace trovik {
namespace {

class PrefixLookup : public EngineTest {
 protected:
  void SetUp() override {
    Load({"  no headword",
          "A-bomb  [eibom] n. atom bomb",
          "abode  n. home",
          "about  adv. around",
          "apple  n. fruit",
          "cat  [kat] n. feline",
          "catalogue  n. list",
          "Cat's-eye  n. stone",
          "dog  n. hound",
          "ice cream  n. dessert",
          "ice-cream  adj. of ice cream",
          "ёж  hedgehog",
          "кошка  cat"});
  }
};

TEST_F(PrefixLookup, ListsTheWholeRunOfMatchingLinesAsWritten) {
  Type("cat");
  engine.RunSearch();
  // Rows show headwords as written, keeping their case and punctuation, unlike the lower-case rows
  // of the ordered search.
  EXPECT_EQ(Listed(), (Rows{"cat", "catalogue", "Cat's-eye"}));
  EXPECT_EQ(engine.ResultLines(), (std::vector<std::int32_t>{5, 6, 7}));
  EXPECT_EQ(engine.Hint(), "Found: 3");
  EXPECT_EQ(engine.SelectedRow(), 0);
  EXPECT_EQ(engine.LastQuery(), "cat");
  EXPECT_EQ(engine.LastQueryMode(), QueryMode::Prefix);
  EXPECT_EQ(events.restores, 1);
}

TEST_F(PrefixLookup, KeysIgnoreCaseHyphensAndApostrophes) {
  // Each text gives the same key, so ResetQueryMode is needed before each one, or every repeat
  // would be skipped.
  for (const char* text : {"abo", "a-bo", "  A-BO ", "A'bo"}) {
    engine.ResetQueryMode();
    Type(text);
    engine.RunSearch();
    EXPECT_EQ(Listed(), (Rows{"A-bomb", "abode", "about"})) << text;
  }
  Type("cats");
  engine.RunSearch();
  // The apostrophe is dropped from the headword key, giving "catseye"; "cat" and "catalogue" do
  // not begin with "cats".
  EXPECT_EQ(Listed(), Rows{"Cat's-eye"});
  Type("ice cream");
  engine.RunSearch();
  // The space stays in the key, so "ice cream" does not match "ice-cream", whose key loses the
  // dash to become "icecream".
  EXPECT_EQ(Listed(), Rows{"ice cream"});
  Type("icecr");
  engine.RunSearch();
  EXPECT_EQ(Listed(), Rows{"ice-cream"});
  Type("КОШ");
  engine.RunSearch();
  EXPECT_EQ(Listed(), Rows{"кошка"});
}

TEST_F(PrefixLookup, TheSameKeyInTheSameModeIsNotSearchedAgain) {
  Type("cat");
  engine.RunSearch();
  engine.SelectRow(2);
  engine.PaintSelectedRow();
  Type("Cat ");  // same key
  engine.RunSearch();
  EXPECT_EQ(engine.SelectedRow(), 2);
  EXPECT_EQ(engine.LastShownRow(), 2);
  EXPECT_FALSE(engine.PaneRuns(Pane::Article).empty());

  engine.ResetQueryMode();  // an activation in between: it runs again
  engine.RunSearch();
  EXPECT_EQ(engine.SelectedRow(), 0);
  // -1 means no row is shown: the rerun empties the panes until PaintSelectedRow is called again.
  EXPECT_EQ(engine.LastShownRow(), -1);
  EXPECT_TRUE(engine.PaneRuns(Pane::Article).empty());
}

TEST_F(PrefixLookup, ShortensAMisspeltWordAndRecordsWhatItFound) {
  Type("catalogxyz");  // 10 letters; "catalog" begins a headword
  engine.RunSearch();
  // Shortening stops at the first prefix that matches, and that prefix is written back into the
  // box.
  EXPECT_EQ(Box(), "catalog");
  EXPECT_EQ(Listed(), Rows{"catalogue"});
  EXPECT_EQ(History(), Rows{"catalog"});
  EXPECT_EQ(engine.QueryText(), "catalog");
}

TEST_F(PrefixLookup, EightRetriesThenTheEighthForcesHistory) {
  Type("qwertyuiop");
  engine.RunSearch();
  // Ten letters minus eight retries leaves "qw"; nothing matched, yet "qw" still goes into
  // history.
  EXPECT_EQ(Box(), "qw");
  EXPECT_EQ(Listed(), Rows{});
  EXPECT_EQ(engine.RowCount(), 1);  // the one empty row
  EXPECT_EQ(engine.RowText(0), "");
  EXPECT_EQ(engine.Hint(), "");
  EXPECT_EQ(History(), Rows{"qw"});

  Type("qwertyuiopa");  // 11 letters: the eighth retry leaves 3 letters, the ninth never comes
  engine.RunSearch();
  EXPECT_EQ(Box(), "qwe");
  EXPECT_EQ(History(), (Rows{"qwe", "qw"}));
}

TEST_F(PrefixLookup, RetriesThatGiveTheSameKeyChangeNothingAndGoOn) {
  Type("dog   zz");  // "dog   z", "dog   ", "dog" (trimmed)
  engine.RunSearch();
  EXPECT_EQ(Box(), "dog");
  EXPECT_EQ(Listed(), Rows{"dog"});
}

// With one character there is nothing to shorten, and a key that finds nothing is not added to
// history.
TEST_F(PrefixLookup, AOneCharacterKeyIsNotShortened) {
  Type("z");
  engine.RunSearch();
  EXPECT_EQ(Box(), "z");
  EXPECT_EQ(Listed(), Rows{});
  EXPECT_EQ(engine.Hint(), "");
  EXPECT_EQ(History(), Rows{});
}

TEST_F(PrefixLookup, HistoryIgnoresLetterCaseAndKeepsTheTextAsTyped) {
  for (const char* text : {"cat", "Cat", " cat", "dog"}) {
    engine.ResetQueryMode();  // the same key would otherwise not be searched at all
    Type(text);
    engine.RunSearch();
  }
  // Newest first. "Cat" differs from "cat" only in case and adds nothing; " cat" differs by its
  // blank and is kept as typed.
  EXPECT_EQ(History(), (Rows{"dog", " cat", "cat"}));
}

TEST_F(PrefixLookup, AnEmptyBoxBeepsAndABlankOneSearchesNothing) {
  engine.RunSearch();
  EXPECT_EQ(events.beeps, 1);
  EXPECT_EQ(events.focusSearchBox, 1);
  // An empty box does not run the search, so nothing is restored.
  EXPECT_EQ(events.restores, 0);

  Type("cat");
  engine.RunSearch();
  // Blanks only: no beep, and the earlier list and hint stay.
  Type("   ");
  engine.RunSearch();
  EXPECT_EQ(events.beeps, 1);
  EXPECT_EQ(Listed(), (Rows{"cat", "catalogue", "Cat's-eye"}));
  EXPECT_EQ(engine.Hint(), "Found: 3");
}

TEST_F(PrefixLookup, CyrillicAndYo) {
  Type("ёж");
  engine.RunSearch();
  EXPECT_EQ(Listed(), Rows{"ёж"});
  // A capital Ё folds to the same key as ё.
  Type("Ё");
  engine.RunSearch();
  EXPECT_EQ(Listed(), Rows{"ёж"});
}

TEST(PrefixLookupEdges, EmptyAndHeadlessDictionariesFindNothing) {
  // An empty file, a file of blank lines only, and a file whose lines have no headword each leave
  // one empty row and no result lines.
  for (const char* text : {"", "\r\n\r\n", "  x\nnogap\n"}) {
    Engine engine;
    engine.SetDictionary(Dictionary::FromBytes(text));
    engine.SetSearchText("x");
    engine.RunSearch();
    EXPECT_TRUE(engine.ResultLines().empty());
    EXPECT_EQ(engine.RowCount(), 1);
  }
}

TEST(PrefixLookupEdges, AnUnsortedFileFindsOnlyWhatTheBinarySearchReaches) {
  Engine engine;
  engine.SetDictionary(Dictionary::FromBytes("ant  a\nzebra  z\nmoth  m\nbee  b\n"));
  engine.SetSearchText("zebra");  // the first probe
  engine.RunSearch();
  EXPECT_EQ(engine.ResultLines(), std::vector<std::int32_t>{1});
  engine.SetSearchText("moth");  // less than "zebra": searched to the left, never reached
  engine.RunSearch();
  EXPECT_TRUE(engine.ResultLines().empty());
}

TEST(PrefixLookupEdges, LongHeadwordsKeepADashBeyondTheNormalisingWindow) {
  // NormalizeKey removes only the dashes within 5001 characters of the previous one.
  const std::string head = "x-" + std::string(6000, 'a') + "-b";
  Engine engine;
  engine.SetDictionary(Dictionary::FromBytes(head + "  entry\n"));
  engine.SetSearchText("x" + std::string(6000, 'a') + "-b");  // its own dash is kept too
  engine.RunSearch();
  // Found at once, because both keys keep the second dash.
  EXPECT_EQ(engine.ResultLines(), std::vector<std::int32_t>{0});
  engine.SetSearchText("x" + std::string(6000, 'a') + "b");
  engine.RunSearch();
  EXPECT_EQ(engine.SearchText(), "x" + std::string(6000, 'a'));  // found only after shortening
}

TEST(PrefixLookupEdges, MatchingLinesAtTheStartAreListedEvenWhenNotFound) {
  // The walk starts at line 0 when the binary search found nothing; no history then.
  Engine engine;
  engine.SetDictionary(Dictionary::FromBytes("bee  b\naaa  a\nzoo  z\n"));
  engine.SetSearchText("b");
  engine.RunSearch();
  EXPECT_EQ(engine.ResultLines(), std::vector<std::int32_t>{0});
  EXPECT_TRUE(engine.History().empty());
}

// Each word is added to the text so far and the result trimmed: blanks inside a word
// stay, blank words add nothing.
TEST(SearchTextFromWords, TrimsAfterEachWord) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(SearchTextFromWords(Words{}), "");
  EXPECT_EQ(SearchTextFromWords(Words{"  ", ""}), "");
  EXPECT_EQ(SearchTextFromWords(Words{" ice", "", "cream "}), "ice cream");
  // The trailing tab of "a" is trimmed before the join; the leading tab of the second word is kept
  // after the joining space.
  EXPECT_EQ(SearchTextFromWords(Words{"a\t", "\tb  c"}), "a \tb  c");
}

}  // namespace
}  // namespace trovik
