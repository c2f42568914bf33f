// The text search: phrases inside the entries, on word boundaries, ranked, bounded; as its
// own search and as the last kind of rescue.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "markup.h"
#include "text_search.h"

namespace trovik {
namespace {

std::size_t Find(const char* phrase, const char* text) {
  return PhraseFinder(Utf8ToCp1251(phrase)).FindIn(Utf8ToCp1251(text));
}
constexpr std::size_t kNone = std::string_view::npos;

TEST(PhraseFinderTest, FindsWholeWordsIgnoringCaseAndYo) {
  struct Case {
    const char* phrase;
    const char* text;
    std::size_t at;
  } const cases[] = {
      {"in a nutshell", "скорлупа; in a nutshell кратко", 10},
      {"In A NUTSHELL", "скорлупа; in a nutshell кратко", 10},
      {"in a nutshell", "IN A Nutshell", 0},
      {"  in   a\tnutshell ", "in a nutshell", 0},     // blanks typed are one space
      {"thick", "thickness; the thick of it", 15},         // not inside a longer word
      {"thick", "thick-skinned; thickset", kNone},          // "-" belongs to the word
      {"thick", "(thick)", 1},
      {"don", "don't", kNone},
      {"на седьмом небе", "быть на седьмом небе", 5},
      {"НА СЕДЬМОМ НЕБЁ", "быть на седьмом небе", 5},    // ё as е, both ways
      {"ещё", "еще раз; ЕЩЁ", 0},
      {"небе", "небеса", kNone},
      {"ab", "ab", kNone},                                  // too short to search
      {"at sixes", "at sixe", kNone},
      {"-man", "chairman; -man suffix", 10},               // a phrase starting with "-" needs no boundary there
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.phrase, c.text), c.at) << c.phrase << " in " << c.text;
}

TEST(PhraseFinderTest, MarksEveryOccurrenceAsFindInItemDoes) {
  EXPECT_EQ(Cp1251ToUtf8(MarkPhrase(Utf8ToCp1251("Thick, thickness, THICK"), "thick")),
            "@`Thick`@, thickness, @`THICK`@");
  EXPECT_EQ(MarkPhrase("no hit here", "thick"), "no hit here");
}

class TextSearchTest : public EngineTest {
 protected:
  void SetUp() override {
    Load({
        "heaven  _n. небо; to be in the seventh heaven быть на седьмом небе",
        "in  _prep. в; in a nutshell в двух словах (a long entry that says it later)",
        "no headword line without a gap in a nutshell",
        "nut  _n. орех; hard nut; in a nutshell кратко",
        "nutshell  _n. ореховая скорлупа; in a nutshell кратко, в двух словах",
        "sixes  at sixes and sevens",
        "thick  _a. густой; through thick and thin упорно",
        "thin  _a. тонкий; through thick and thin упорно, несмотря ни на что",
        "через  through; через силу",
    });
  }
  Rows Text(const char* typed) {
    Type(typed);
    engine.TextSearch();
    return Listed();
  }
};

TEST_F(TextSearchTest, RanksThePhrasesOwnWordsThenPlaceThenLength) {
  // "nutshell" and "in" are the phrase's own words; "nutshell" has it earlier.
  EXPECT_EQ(Text("In a Nutshell"), (Rows{"in", "nutshell", "nut"}));
  // Both own words at the same place: the shorter article first.
  EXPECT_EQ(Text("through thick and thin"), (Rows{"thick", "thin"}));
  // No own word: where it stands decides.
  EXPECT_EQ(Text("на седьмом небе"), (Rows{"heaven"}));
  EXPECT_EQ(engine.RowVia(0), RescueKind::Text);
  EXPECT_EQ(engine.LastQueryMode(), QueryMode::Text);
  EXPECT_EQ(engine.Hint(), "Found: 1");
  // A line without a headword is never listed.
  EXPECT_EQ(Text("without a gap"), Rows{});
  EXPECT_EQ(Text("at"), Rows{});
}

TEST_F(TextSearchTest, ShownEntryHasThePhraseMarked) {
  Text("через силу");
  engine.PaintSelectedRow();
  const auto& runs = engine.PaneRuns(Pane::Article);
  const auto marked = std::find_if(runs.begin(), runs.end(), [](const StyledRun& r) { return r.bold; });
  ASSERT_NE(marked, runs.end());
  EXPECT_EQ(Cp1251ToUtf8(marked->text), "через силу");
  EXPECT_EQ(marked->color, engine.Colors().AccentColor);
}

TEST_F(TextSearchTest, AtMostTwoHundredRowsAndLongTextsStayBounded) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "w" + std::to_string(1000 + i) + "  a set phrase here\n";
  engine.SetDictionary(Dictionary::FromBytes(text));
  EXPECT_EQ(Text("set phrase").size(), kMaxTextRows);
  EXPECT_EQ(Listed()[0], "w1000");
  // Ten megabytes typed: one pass, nothing found.
  engine.SetSearchText(std::string(10 << 20, 'a') + " set phrase");
  engine.TextSearch();
  EXPECT_TRUE(engine.ResultLines().empty());
}

TEST_F(TextSearchTest, RescuesPhrasesAndRussianWordsThatBeginNoHeadword) {
  engine.SetRescueTables(RescueTables::FromBytes("", ""));
  const auto search = [&](const char* typed, bool on) {
    engine.SetRescue(on);
    engine.ResetQueryMode();
    Type(typed);
    engine.RunSearch();
    Rows rows = Listed();
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (engine.RowVia(static_cast<int>(r)) == RescueKind::Text) rows[r] += " <text";
    return rows;
  };
  // Rows at the top, then what the shortened key lists; the shown entry has the idiom marked.
  EXPECT_EQ(search("in a nutshell", true), (Rows{"in <text", "nutshell <text", "nut <text"}));
  EXPECT_EQ(search("в двух словах", true), (Rows{"in <text", "nutshell <text"}));
  EXPECT_EQ(search("седьмом", true), (Rows{"heaven <text"}));
  // A key that begins a headword, an English word and the switch off: the search alone.
  EXPECT_EQ(search("через", true), (Rows{"через"}));
  EXPECT_EQ(search("sevens", true), (Rows{"sixes"}));
  EXPECT_EQ(search("in a nutshell", false), Rows{});
}

}  // namespace
}  // namespace trovik
