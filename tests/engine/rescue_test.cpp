// The rescue: rows added for an inflected form, the other keyboard layout and a misspelling,
// and the search itself left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine_fixture.h"
#include "forms_table.h"
#include "spelling_index.h"
#include "text_rules.h"

namespace trovik {
namespace {

// Sorted as a dictionary file is: Latin before Cyrillic, byte by byte.
const char* const kLines[] = {
    "best  _a. лучший",
    "cat  _n. кошка",
    "catalogue  _n. каталог",
    "dictate  _v. диктовать",
    "dictionary  _n. словарь",
    "go  _v. |1) идти |2) ехать |3) уходить",
    "hello  _int. привет",
    "mouse  _n. мышь",
    "receive  _v. |1) получать |2) принимать",
    "recipe  _n. рецепт",
    "we'll  мы будем",
    "well  _adv. хорошо",
    "went  _p. от go",
    "wentletrap  _n. winding shell",
    "делать  do; make",
    "делающее педикюр  pedicure",
    "елка  fir",
    "мышь  mouse",
    "привет  hello; hi",
    "словарь  dictionary",
    "слово  word",
    "собака  dog; hound",
};

const char* const kForms =
    "best\twell\n"
    "mice\tmouse\n"
    "went\tgo\n"
    "zz\tcat\tcatalogue\tdictate\tdictionary\tgo\thello\n"
    "делаю\tделать\n";

class RescueTest : public EngineTest {
 protected:
  void SetUp() override {
    std::string text;
    std::vector<SpellingEntry> keys;
    for (const char* line : kLines) {
      const std::string cp = Utf8ToCp1251(line);
      text += cp + "\n";
      keys.push_back({NormalizeKey(Headword(cp)), static_cast<std::uint32_t>(cp.size())});
    }
    engine.SetDictionary(Dictionary::FromBytes(text));
    engine.SetRescueTables(RescueTables::FromBytes(Utf8ToCp1251(kForms), SpellingIndexBytes(keys)));
    engine.SetRescue(true);
  }

  /// The rows, a rescued one as "go <form".
  Rows Marked() const {
    Rows rows = Listed();
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (const char* via = RescueKindName(engine.RowVia(static_cast<int>(r)))) rows[r] += std::string(" <") + via;
    return rows;
  }
  Rows Search(const char* typed, bool rescue) {
    engine.SetRescue(rescue);
    engine.ResetQueryMode();
    Type(typed);
    engine.RunSearch();
    return Marked();
  }
};

TEST_F(RescueTest, AddsRowsAfterTheExactHeadwordOrAtTheTop) {
  struct Case {
    const char* typed;
    Rows rescued;   // the rescue on
    Rows plain;  // the rescue off
  } cases[] = {
      // An exact headword keeps row 0; its form's headword follows the exact rows.
      {"went", {"went", "go <form", "wentletrap"}, {"went", "wentletrap"}},
      {" Went ", {"went", "go <form", "wentletrap"}, {"went", "wentletrap"}},
      // Otherwise the rescued rows come first.
      {"делаю", {"делать <form", "делающее педикюр"}, {"делающее педикюр"}},
      // Of two lines with the key "well", the one spelt so.
      {"best", {"best", "well <form"}, {"best"}},
      // "ё" typed where the dictionary writes "е".
      {"ёлка", {"елка <form"}, {}},
      // The headword the shortened search found moves up to its rescued place, once.
      {"mice", {"mouse <form"}, {"mouse"}},
      // Prefixes are left alone.
      {"dict", {"dictate", "dictionary"}, {"dictate", "dictionary"}},
      {"сло", {"словарь", "слово"}, {"словарь", "слово"}},
      {"wentl", {"wentletrap"}, {"wentletrap"}},
      // The other keyboard layout, both ways, before what the shortening found.
      {"ghbdtn", {"привет <layout", "go"}, {"go"}},
      {"руддщ", {"hello <layout"}, {}},
      {"vsim", {"мышь <layout"}, {}},
      // Misspellings: nearest first, then the most common.
      {"recieve", {"receive <spelling", "recipe <spelling"}, {"recipe"}},
      {"сабака", {"собака <spelling", "словарь", "слово"}, {"словарь", "слово", "собака"}},
      {"ктн", {}, {}},  // nothing within reach
      // At most five.
      {"zz", {"cat <form", "catalogue <form", "dictate <form", "dictionary <form", "go <form"}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Search(c.typed, true), c.rescued) << c.typed;
    EXPECT_EQ(Search(c.typed, false), c.plain) << c.typed;
  }
}

TEST_F(RescueTest, TheHintAndTheRowsSayWhy) {
  Type("went");
  engine.RunSearch();
  EXPECT_EQ(engine.Hint(), "Found: 3");
  EXPECT_EQ(engine.RescuedFrom(), "went");
  EXPECT_EQ(Cp1251ToUtf8(engine.RescueHint()), "Added: base form of «went»");
  EXPECT_EQ(engine.RowVia(1), RescueKind::Form);
  EXPECT_EQ(engine.RowVia(7), RescueKind::None);
  engine.PaintSelectedRow();
  EXPECT_EQ(Cp1251ToUtf8(engine.RowText(engine.LastShownRow())), "went");  // row 0 is shown

  Type("ghbdtn");
  engine.RunSearch();
  EXPECT_EQ(Cp1251ToUtf8(engine.RescueHint()), "Added: «ghbdtn» in the other keyboard layout");
  EXPECT_EQ(Box(), "g");  // the shortening went on as always
  Type("сабака");
  engine.RunSearch();
  EXPECT_EQ(Cp1251ToUtf8(engine.RescueHint()), "Added: spellings near «сабака»");
  EXPECT_EQ(RescueNote("x", {RescueKind::Spelling, RescueKind::Form}), "Added: base form of \xABx\xBB; spellings near \xABx\xBB");

  Type("dict");
  engine.RunSearch();
  EXPECT_EQ(engine.RescueHint(), "");
  EXPECT_EQ(engine.RescuedFrom(), "");
}

TEST_F(RescueTest, OnlyTheSearchBoxLookupRescues) {
  // The same text again changes nothing: the rescued rows stay.
  Type("went");
  engine.RunSearch();
  const int changes = events.listChanges;
  engine.RunSearch();
  EXPECT_EQ(Marked(), (Rows{"went", "go <form", "wentletrap"}));
  EXPECT_EQ(events.listChanges, changes);

  Type("ghbdtn");
  engine.OrderedCharsSearch();
  EXPECT_EQ(Marked(), Rows{});
  Type("mice");
  engine.OrderedCharsSearch();
  EXPECT_EQ(Marked(), Rows{});
}

TEST_F(RescueTest, WithoutTablesOnlyTheLayoutIsRescued) {
  engine.SetRescueTables(RescueTables());
  EXPECT_EQ(Search("went", true), (Rows{"went", "wentletrap"}));
  EXPECT_EQ(Search("ghbdtn", true), (Rows{"привет <layout", "go"}));
  EXPECT_EQ(Search("recieve", true), (Rows{"recipe"}));
}

bool Mapped(const std::string& path) {
  std::ifstream maps("/proc/self/maps");
  return std::string(std::istreambuf_iterator<char>(maps), {}).find(path) != std::string::npos;
}

TEST_F(RescueTest, TablesAreMappedAtTheFirstRescueNotBefore) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("trovik-rescue-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string dict = (dir / "dict1.txts").string();
  std::ofstream(FormsTablePathFor(dict), std::ios::binary) << Utf8ToCp1251(kForms);
  std::ofstream(SpellingIndexPathFor(dict), std::ios::binary) << SpellingIndexBytes({{"receive", 1}});

  engine.SetRescueTables(RescueTables::Beside(dict));
  EXPECT_FALSE(Mapped(FormsTablePathFor(dict)));
  EXPECT_EQ(Search("went", false), (Rows{"went", "wentletrap"}));
  EXPECT_FALSE(Mapped(FormsTablePathFor(dict)));  // the rescue was off
  EXPECT_EQ(Search("went", true), (Rows{"went", "go <form", "wentletrap"}));
  EXPECT_TRUE(Mapped(FormsTablePathFor(dict)));
  EXPECT_EQ(Search("recieve", true), (Rows{"receive <spelling", "recipe"}));
  engine.SetRescueTables(RescueTables());  // unmaps
  EXPECT_FALSE(Mapped(FormsTablePathFor(dict)));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace trovik
