/*
 * Tests the whole import. BuildDictionary runs on in-memory entries, and ImportDictd turns files
 * into a dictionary file plus a labels file. The result is looked up through Engine, and the
 * output checks judge line form, content and order. When the Debian Mueller and Hunspell packages
 * are installed, it also imports the real dictionary, checks its order, and tries the forms and
 * rescue tables built beside it.
 */
#include "importer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cp1251.h"
#include "dictd_fixture.h"
#include "dictionary.h"
#include "engine.h"
#include "file_error.h"
#include "output_check.h"
#include "text_rules.h"

namespace trovik {
namespace {

// Of these ten articles, the importer's report counts one header (00-database-short), one label
// (_n.), one abbreviation (тж.) and seven English entries. The Russian words in the English
// entries' translations become the Russian lines.
const std::vector<std::pair<std::string, std::string>> kArticles = {
    {"00-database-short", "00-database-short\n     Test\n"},
    {"_n.", "_n.\n   noun существительное\n"},
    {"abandon", "abandon\n   [ɜ↗bændɜn]\n   1. _v.\n      1) покидать, оставлять\n   2. _n. развязность\n"},
    {"a-bomb", "A-bomb\n   [↗ɛɪbɘm] _n. атомная бомба\n"},
    {"abc", "abc\n   [↘ɛɪbi:↗si:] _n. азбука\n"},
    {"adam's apple", "Adam's apple\n   [↗ædɜmz↘æpl] _n. кадык\n"},
    {"adamant", "adamant\n   [↗ædɜmɜnt] _n. алмаз\n"},
    {"cat", "cat\n   _I  [kæt]\n      1. _n.\n         1) кот; кошка; tom cat кот\n      2. _v. бить плетью\n"
            "   _II [kæt] _n. гусеничный трактор\n"},
    {"hedgehog", "hedgehog\n   [↗hɛdʒhɘg] _n. ёж\n"},
    {"тж.", "тж.\n   also также\n"},
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The result mixes the seven English lines with the Russian lines made from their translations.
// Both "ёж" and "еж" appear, because a word with ё also gets a line spelt with е.
TEST(ImporterTest, SortsByNormalisedHeadwordIgnoringHyphenAndApostrophe) {
  const auto result = BuildDictionary([] {
    std::vector<DictdEntry> entries;
    for (const auto& [w, b] : kArticles) entries.push_back({w, b});
    return entries;
  }());
  std::vector<std::string> heads;
  for (const auto& l : result.lines) heads.push_back(Cp1251ToUtf8(Headword(l)));
  // Keys "abandon" < "abc" < "abomb" < "adamant" < "adamsapple"; "ё" (0xB8) before "а" (0xE0).
  EXPECT_EQ(heads, (std::vector<std::string>{"abandon", "abc", "A-bomb", "adamant", "Adam's apple", "cat", "hedgehog",
                                             "ёж", "азбука", "алмаз", "атомная бомба", "бить плетью", "гусеничный трактор",
                                             "еж", "кадык", "кот", "кошка", "оставлять", "покидать", "развязность"}));
  EXPECT_EQ(result.report.headers, 1u);
  EXPECT_EQ(result.report.labels, 1u);
  EXPECT_EQ(result.report.abbreviations, 1u);
  EXPECT_EQ(result.report.englishLines, 7u);
  // The two label lines come from the _n. and тж. articles, which do not appear among the
  // headwords above.
  EXPECT_EQ(result.labelLines.size(), 2u);
}

TEST(ImporterTest, ImportedFileFindsWordsInBothDirections) {
  test::TempDir dir;
  test::WriteDictd(dir / "m", kArticles, /*compressed=*/true);
  // DICT does not exist in the fresh directory, so the import must create it before writing.
  const std::string output = dir / "DICT/dict1.txts";
  const ImportReport report = ImportDictd(dir / "m", output);
  EXPECT_EQ(report.englishLines, 7u);
  // Label and abbreviation articles go to a separate file beside the output, one "word  text" line
  // each.
  EXPECT_EQ(Cp1251ToUtf8(ReadFile(LabelsPathFor(output))), "_n.  noun существительное\nтж.  also также\n");

  Engine engine;
  engine.SetDictionary(Dictionary::Load(output));
  struct {
    const char* typed;
    const char* row0;
    const char* line;  // readable, a prefix of the found line
  } cases[] = {
      {"cat", "cat", "cat  [kæt] `I` |`1.` _n. |`1)` кот; кошка; \\tom cat\\ кот |`2.` _v. бить плетью |`II` [kæt] _n."},
      {"abandon", "abandon", "abandon  [əˈbændən] `1.` _v. |`1)` покидать, оставлять |`2.` _n. развязность"},
      {"A-bomb", "A-bomb", "A-bomb  [ˈɛɪbɔm] _n. атомная бомба"},
      {"abomb", "A-bomb", "A-bomb  "},
      {"Adam's apple", "Adam's apple", "Adam's apple  [ˈædəmzˌæpl] _n. кадык"},
      {"кошка", "кошка", "кошка  cat"},
      {"еж", "еж", "еж  {ёж} hedgehog"},
      {"ёж", "ёж", "ёж  hedgehog"},
  };
  // "abomb" finds A-bomb through the normalised key, which drops hyphens. The "еж" line names its
  // ё spelling in braces ahead of the translations.
  for (const auto& c : cases) {
    engine.SetSearchText(Utf8ToCp1251(c.typed));
    engine.SearchWithShortening();
    ASSERT_FALSE(engine.ResultLines().empty()) << c.typed;
    EXPECT_EQ(Cp1251ToUtf8(engine.RowText(0)), c.row0) << c.typed;
    // ResultLines holds dictionary line indices as signed integers, so each index is cast before
    // it is used.
    const std::string line = test::Readable(engine.GetDictionary()[static_cast<std::size_t>(engine.ResultLines()[0])]);
    // rfind with position 0 can only match at the start, so this checks that the found line begins
    // with the expected text.
    EXPECT_EQ(line.rfind(c.line, 0), 0u) << c.typed << ": " << line;
  }
}

TEST(ImporterTest, FailureLeavesTheOldFileAndWritesNothing) {
  test::TempDir dir;
  const std::string output = dir / "dict1.txts";
  std::ofstream(output) << "old  content\n";
  // The length ZZ reaches far past the four bytes of data, so the reader must fail.
  std::ofstream(dir / "m.index") << "cat\tA\tZZ\n";  // beyond the data
  std::ofstream(dir / "m.dict") << "cat\n";
  EXPECT_THROW(ImportDictd(dir / "m", output), FileError);
  EXPECT_EQ(ReadFile(output), "old  content\n");
  // Only output, m.index and m.dict remain, which shows the failed import left no temporary file
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);  // no temporary left

  // Valid, uncompressed files now replace m.index and m.dict, and a successful import replaces the
  // old output.
  test::WriteDictd(dir / "m", kArticles, /*compressed=*/false);
  ImportDictd(dir / "m", output);
  EXPECT_NE(ReadFile(output), "old  content\n");
  // Creating the folder m.dict/x is impossible because m.dict is a regular file, and the import
  // reports this as a FileError.
  EXPECT_THROW(ImportDictd(dir / "m", dir / "m.dict/x/dict1.txts"), FileError);  // a file stands where the folder goes
}

TEST(OutputCheckTest, FindsUnsoundLines) {
  struct {
    std::string line;
    const char* problem;  // "" for a sound line
  } cases[] = {
      {"cat  [k\xE6t] `I` |`1.` _n. |`12)` x {y}", ""},
      {"  cat", "no headword gap at position 2 or later"},
      {"cat only", "no headword gap at position 2 or later"},
      {"cat  \\to go (\xE8\xEB\xE8 run)\\ \xE8\xE4\xF2\xE8; |`go about` |\xE0) x", ""},
      {"cat  a\\b", "a backslash that marks no English phrase"},
      {"cat  \\\xEA\xEE\xF2\\", "a backslash that marks no English phrase"},
      {"cat  \\a _n. b\\", "a backslash that marks no English phrase"},
      {"cat  a@b", "an \"@\""},
      {"cat  `\xEA\xEE\xF2`", "a grave accent that marks no number or heading"},
      {"cat  `1)", "a grave accent that marks no number or heading"},
      {"cat  [a b]", "square brackets that enclose no transcription"},
      {"cat  [ab", "square brackets that enclose no transcription"},
      {"cat  a]", "square brackets that enclose no transcription"},
      {"cat  [[ab]]", "square brackets that enclose no transcription"},
      {"cat  {a", "unbalanced braces"},
      {"cat  a}{", "unbalanced braces"},
  };
  for (const auto& c : cases) {
    const auto problems = LineFormProblems(c.line);
    // An empty problem string marks a sound line. Every other case expects exactly one problem,
    // with no others alongside it.
    if (*c.problem == '\0') {
      EXPECT_TRUE(problems.empty()) << c.line;
    } else {
      EXPECT_EQ(problems, std::vector<std::string>{c.problem}) << c.line;
    }
  }
  // Words are counted with repeats: the line holds "b" only once, so the second expected "b" is
  // missing, and so is "[q]".
  EXPECT_EQ(MissingFromLine("cat  [k] a b", {"a", "b", "b"}, {"[k]", "[q]"}),
            (std::vector<std::string>{"word \"b\"", "transcription \"[q]\""}));
  // Every item is present but in a different order, which is reported as a single problem.
  EXPECT_EQ(MissingFromLine("cat  [k] b a", {"a", "b"}, {"[k]"}), (std::vector<std::string>{"the words out of their order"}));
  // FirstOutOfOrder returns the index of the first line out of order, or the line count when all
  // are in order. Here the keys are ab, abc, abd and abb, and abb falls below abd at index 3.
  EXPECT_EQ(FirstOutOfOrder({"a-b  x", "abc  y", "Ab'd  z", "abb  w"}), 3u);
  // All three lines have the key "well". The order well, we'll, Well passes (3 is the count), but
  // Well before we'll fails at index 2.
  EXPECT_EQ(FirstOutOfOrder({"well  x", "we'll  y", "Well  z"}), 3u);
  EXPECT_EQ(FirstOutOfOrder({"well  x", "Well  z", "we'll  y"}), 2u);
  // The 2 matches the two plain spellings that follow a variant with the same key: well after
  // we'll, and may after May.
  EXPECT_EQ(PlainAfterVariant({"we'll  y", "well  x", "May  a", "may  b"}), 2u);
}

// The real Debian data, when the package is installed.
TEST(ImporterTest, RealMuellerImport) {
  const std::string base = "/usr/share/dictd/mueller7";
  // The test skips itself unless the real dictd data is installed.
  if (!std::filesystem::exists(base + ".index")) GTEST_SKIP() << "mueller7-dict is not installed";
  test::TempDir dir;
  const std::string output = dir / "dict1.txts";
  const ImportReport report = ImportDictd(base, output);
  EXPECT_NEAR(static_cast<double>(report.englishLines), 46000, 500);
  EXPECT_GT(report.russianLines, 50000u);
  const Dictionary dict = Dictionary::Load(output);
  // The loaded dictionary holds exactly the English and Russian lines the report counted, so no
  // other lines were written.
  ASSERT_EQ(dict.size(), report.englishLines + report.russianLines);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < dict.size(); ++i) lines.emplace_back(dict[i]);
  // A result equal to the line count means the whole file is sorted.
  EXPECT_EQ(FirstOutOfOrder(lines), lines.size());

  Engine engine;
  engine.SetDictionary(Dictionary::Load(output));
  EXPECT_EQ(report.plainAfterVariant, 0u);
  // The word as typed first, even where a variant spelling shares its key.
  for (const char* word : {"cat", "abandon", "A-bomb", "Adam's apple", "кошка", "еж", "well", "may", "time", "recover"}) {
    engine.SetSearchText(Utf8ToCp1251(word));
    engine.SearchWithShortening();
    ASSERT_FALSE(engine.ResultLines().empty()) << word;
    EXPECT_EQ(Cp1251ToUtf8(engine.RowText(0)), word);
  }
  engine.SetSearchText("cat");
  engine.SearchWithShortening();
  // The search text is plain ASCII here, so it needs no conversion to CP1251.
  const std::string cat = test::Readable(engine.GetDictionary()[static_cast<std::size_t>(engine.ResultLines()[0])]);
  EXPECT_EQ(cat.rfind("cat  [kæt] `I` |`1.` _n. |`1)` кот; кошка;", 0), 0u) << cat;

  // The longest entry shows whole, to its last words.
  engine.SetSearchText("go");
  engine.SearchWithShortening();
  engine.PaintSelectedRow();
  // PlainText joins the text of the article pane after the selected row is painted. The size is
  // measured after conversion to UTF-8, where Cyrillic takes two bytes per letter.
  const std::string go = Cp1251ToUtf8(PlainText(engine.PaneRuns(Pane::Article)));
  EXPECT_GT(go.size(), 10000u);
  EXPECT_TRUE(go.ends_with("at a go сразу, зараз")) << go.substr(go.size() - 100);
  // The forms table and the spelling index beside it: what the rescue finds with them.
  if (!std::filesystem::exists("/usr/share/hunspell/ru_RU.dic")) return;
  // 20u << 20 is 20,971,520 bytes, a 20 MiB cap on the forms table.
  EXPECT_LT(report.forms.tableBytes, 20u << 20);
  EXPECT_GT(report.forms.forms, 300000u);
  // The rescue tables are read from files written beside the output file.
  engine.SetRescueTables(RescueTables::Beside(output));
  engine.SetRescue(true);
  struct {
    const char* typed;
    std::vector<std::string> top;  // the first rows
  } cases[] = {
      {"went", {"went", "go"}},        {"mice", {"mice", "mouse"}},  {"studied", {"studied", "study"}},
      {"stopped", {"stop"}},           {"делаю", {"делать"}},        {"кошки", {"кошка"}},
      {"ghbdtn", {"привет"}},          {"руддщ", {"hello"}},         {"recieve", {"relieve", "receive"}},
      {"сабака", {"собака"}},
  };
  // Rescue cases cover inflected forms leading to their base word, words typed on the other
  // keyboard layout, and misspellings leading to close spellings.
  for (const auto& c : cases) {
    engine.SetSearchText(Utf8ToCp1251(c.typed));
    engine.SearchWithShortening();
    std::vector<std::string> top;
    for (std::size_t r = 0; r < c.top.size(); ++r) top.push_back(Cp1251ToUtf8(engine.RowText(static_cast<int>(r))));
    EXPECT_EQ(top, c.top) << c.typed;
  }
  // Prefixes list what they always did.
  for (const char* prefix : {"dict", "сло", "wen", "дел"}) {
    std::vector<std::int32_t> rows[2];
    for (const bool rescue : {false, true}) {
      engine.SetRescue(rescue);
      // The query mode is reset before each search, so the two runs differ only in the rescue
      // setting.
      engine.ResetQueryMode();
      engine.SetSearchText(Utf8ToCp1251(prefix));
      engine.SearchWithShortening();
      rows[rescue] = engine.ResultLines();
    }
    EXPECT_EQ(rows[1], rows[0]) << prefix;
  }
}

}  // namespace
}  // namespace trovik
