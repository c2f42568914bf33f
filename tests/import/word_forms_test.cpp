// The importer's word forms: a Hunspell dictionary expanded by its affix rules, the
// dictionary's own cross-references, and the forms table and spelling index it writes.
#include "word_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "cp1251.h"
#include "dictd_fixture.h"
#include "file_error.h"
#include "forms_table.h"
#include "hunspell_affixes.h"
#include "hunspell_fixture.h"
#include "importer.h"
#include "spelling_index.h"

namespace trovik {
namespace {

std::vector<std::string> Utf8(std::vector<std::string> texts) {
  for (std::string& t : texts) t = Cp1251ToUtf8(t);
  return texts;
}

// The forms of one .dic line, sorted and without repeats, in UTF-8; {"-"} when the root is
// no word of its own.
std::vector<std::string> FormsOf(const HunspellAffixes& affixes, const char* dicLine) {
  HunspellRoot root;
  if (!affixes.ParseRoot(dicLine, root)) return {"?"};
  if (!affixes.IsWord(root)) return {"-"};
  std::vector<std::string> forms;
  affixes.Expand(root, forms);
  std::sort(forms.begin(), forms.end());
  forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
  return Utf8(forms);
}

TEST(HunspellAffixesTest, ExpandsRootsByTheirAffixes) {
  const HunspellAffixes affixes = HunspellAffixes::Parse(test::kFixtureAff, "fixture.aff");
  EXPECT_EQ(affixes.EntryCount(), 19u);
  struct Case {
    const char* dicLine;
    std::vector<std::string> forms;
  } cases[] = {
      {"study/DS", {"studied", "studies"}},                               // strip "y", condition [^aeiou]y
      {"play/DSU", {"played", "plays", "unplay", "unplayed", "unplays"}},  // prefix with each suffix
      {"happy/N", {"happiness", "happinesses"}},                          // a continuation class
      {"кошка/K", {"кошек", "кошке", "кошки", "кошку"}},
      {"стать/V", {"стал", "стали"}},
      {"пень/P", {"пнём", "пня"}},
      {"cat", {}},
      {"cat/Z", {}},  // a flag no class has
      {"forbid/D!", {"-"}},
      {"1th/c", {"-"}},
      {"bound/nD", {"-"}},
      {"12", {"?"}},  // the count line
      {"", {"?"}},
      {"café/S", {"?"}},  // Windows-1251 cannot spell it
      {"and\\/or/S", {"and/ors"}},
      {"cat/S\tpo:noun", {"cats"}},
      {"cat/S\r", {"cats"}},
  };
  for (const auto& c : cases) EXPECT_EQ(FormsOf(affixes, c.dicLine), c.forms) << c.dicLine;

  // A flag is a set member: given twice it expands once (a line of "D"s does no more work).
  HunspellRoot root;
  ASSERT_TRUE(affixes.ParseRoot("study/DSDDSD", root));
  std::vector<std::string> forms;
  affixes.Expand(root, forms);
  EXPECT_EQ(forms, (std::vector<std::string>{"studied", "studies"}));
}

TEST(HunspellAffixesTest, FlagFormatsAndEncodings) {
  struct Case {
    const char* what;
    std::string aff;
    const char* dicLine;
    std::vector<std::string> forms;
  } cases[] = {
      {"long flags", "FLAG long\nSFX Aa Y 1\nSFX Aa 0 s .\nSFX Ab Y 1\nSFX Ab 0 ed .\n", "walk/AbAa", {"walked", "walks"}},
      {"numeric flags", "FLAG num\nSFX 12 Y 1\nSFX 12 0 s .\nSFX 7 Y 1\nSFX 7 0 ed .\n", "walk/7,12", {"walked", "walks"}},
      {"UTF-8 flags", "SET UTF-8\nFLAG UTF-8\nSFX Ж Y 1\nSFX Ж 0 s .\n", "walk/Ж", {"walks"}},
      {"ISO8859-1 by default", "SFX A Y 2\nSFX A 0 \xE9 .\nSFX A 0 \xA7 .\n", "caf/A", {"caf§"}},  // no "é" in Windows-1251
      {"Windows-1251", "SET microsoft-cp1251\nSFX A Y 1\nSFX A \xE0 \xFB \xE0\n", "\xEB\xE8\xF1\xE0/A", {"лисы"}},
      {"CR LF lines", "SFX A Y 1\r\nSFX A 0 s .\r\n", "cat/A", {"cats"}},
      {"a missing condition is \".\"", "SFX A Y 1\nSFX A 0 s\n", "cat/A", {"cats"}},
  };
  for (const auto& c : cases) {
    const HunspellAffixes affixes = HunspellAffixes::Parse(c.aff, c.what);
    HunspellRoot root;
    std::vector<std::string> forms;
    if (affixes.ParseRoot(c.dicLine, root)) affixes.Expand(root, forms);
    std::sort(forms.begin(), forms.end());
    EXPECT_EQ(Utf8(forms), c.forms) << c.what;
  }
  for (const char* aff : {"SET KOI8-R\n", "FLAG wide\n", "AF 1\nAF AB\n"}) {
    try {
      HunspellAffixes::Parse(aff, "x.aff");
      ADD_FAILURE() << aff;
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("cannot use x.aff: ", 0), 0u) << e.what();
    }
  }
}

// A small dictionary with the cross-references the real one has.
const std::vector<std::string> kLines = [] {
  std::vector<std::string> lines;
  for (const char* l : {
           "adman  _n. (_pl. admen) рекламный агент",
           "agio  _n. (_pl. os [os]) лаж",
           "be  _v. быть",
           "big  _a. большой",
           "better  `1.` _a. (_comp. от good 1) лучший",
           "bought  _p. и _p-p. от buy 1",
           "buy  _v. покупать",
           "go  _v. идти",
           "good  _a. хороший",
           "happy  _a. счастливый",
           "many  _a. многие",
           "mice  _pl. от mouse 1",
           "more  _a. |`1)` _comp. от much 1 и many 1; больший",
           "mouse  _n. мышь",
           "much  _a. |`1)` много |`2)` сильно",
           "play  _v. |1) играть |2) исполнять |3) действовать |4) поступать",
           "playa  _n. пляж",
           "plays  _pl. от playa",
           "stop  _v. останавливать",
           "study  _v. изучать",
           "was  прошедшее время ед. ч. гл. to be",
           "w  _n. 23-я буква английского алфавита",
           "wed  _v. венчать",
           "went  _p. от \\go\\ 1",
           "ёж  hedgehog",
           "еж  {ёж} hedgehog",
           "елка  fir",
           "кошка  cat; pussy",
           "пень  stump",
           "сталь  steel",
           "стать  become; get; grow",
       })
    lines.push_back(Utf8ToCp1251(l));
  return lines;
}();

TEST(WordFormsTest, FormsFromHunspellAndCrossReferences) {
  WordForms forms(kLines);
  EXPECT_GT(forms.AddHunspell(HunspellAffixes::Parse(test::kFixtureAff, "fixture.aff"), test::kFixtureDic), 0u);
  EXPECT_GT(forms.AddCrossReferences(kLines), 0u);
  const std::vector<std::string> lines = forms.TableLines();
  EXPECT_TRUE(forms.Problems(lines).empty());
  std::string table;
  for (const std::string& l : lines) table += l + "\n";
  struct Case {
    const char* form;
    std::vector<std::string> bases;
  } cases[] = {
      {"studied", {"study"}},
      {"unplayed", {"play"}},
      {"happinesses", {"happy"}},
      {"кошки", {"кошка"}},
      {"стали", {"стать", "сталь"}},  // the more common first: more English words list it
      {"пнём", {"пень"}},
      {"пнем", {"пень"}},             // "ё" typed as "е"
      {"ёлки", {"елка"}},             // a root spelt with "ё", a headword with "е"
      {"елки", {"елка"}},
      {"bought", {"buy"}},            // "_p. и _p-p. от buy 1"
      {"went", {"go"}},               // markers around the word do not hide it
      {"mice", {"mouse"}},
      {"better", {"good"}},           // "(_comp. от good 1)"
      {"more", {"much", "many"}},     // "от much 1 и many 1"
      {"was", {"be"}},                // "гл. to be"
      {"admen", {"adman"}},           // "(_pl. admen)"
      {"os", {}},                     // "(_pl. os)" is an ending, not a word
      {"study", {}},                  // a headword is no form of itself
      {"еж", {}},                     // nor its "е" spelling
      {"plays", {"playa", "play"}},   // what the dictionary says first, then Hunspell
      {"stopped", {"stop"}},          // roots of their own: the consonant doubled
      {"unstopped", {"stop"}},
      {"biggest", {"big"}},
      {"cats", {}},                   // "cat" is no headword
      {"wed", {}},                    // a root of one letter makes no forms
  };
  for (const auto& c : cases) {
    const std::vector<std::string_view> bases = FormBases(table, Utf8ToCp1251(c.form));
    EXPECT_EQ(Utf8({bases.begin(), bases.end()}), c.bases) << c.form;
  }
  EXPECT_EQ(forms.BaseCount(), 19u);
  EXPECT_EQ(forms.SpellingEntries().size(), kLines.size());
}

TEST(WordFormsTest, ProblemsOfATable) {
  const WordForms forms(kLines);
  struct Case {
    std::vector<std::string> lines;
    const char* problem;
  } cases[] = {
      {{"mice\tmouse", "went\tgo"}, nullptr},
      {{"went\tgo", "mice\tmouse"}, "\"mice\tmouse\": out of order or repeated"},
      {{"mice\tmouse", "mice\tmouse"}, "\"mice\tmouse\": out of order or repeated"},
      {{"mice\trat"}, "\"mice\trat\": a headword that is none"},
      {{"mice"}, "\"mice\": a form without a headword"},
      {{"mouse\tmouse"}, "\"mouse\tmouse\": a form equal to its headword"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> problems = forms.Problems(c.lines);
    if (!c.problem)
      EXPECT_TRUE(problems.empty()) << problems.front();
    else
      EXPECT_EQ(problems, std::vector<std::string>{c.problem});
  }
}

TEST(WordFormsTest, CommonnessOfALine) {
  EXPECT_GT(Commonness(Utf8ToCp1251("кот  cat; tomcat")), Commonness(Utf8ToCp1251("кот  cat")));
  // A Russian line listing more English words beats a longer one listing fewer.
  EXPECT_GT(Commonness(Utf8ToCp1251("кот  a; b")), Commonness(Utf8ToCp1251("кот  a very long English word")));
  EXPECT_GT(Commonness("cat  a longer article"), Commonness("cat  short"));
}

TEST(WordFormsTest, ImportWritesTheTablesBesideTheDictionary) {
  test::TempDir dir;
  test::WriteDictd(dir / "m",
                   {{"study", "study\n   _v. изучать\n"}, {"studies", "studies\n   _pl. от study\n"}},
                   /*compressed=*/false);
  std::filesystem::create_directories(dir / "hunspell");
  std::ofstream(dir / "hunspell/en_US.aff") << test::kFixtureAff;
  std::ofstream(dir / "hunspell/en_US.dic") << test::kFixtureDic;

  const std::string output = dir / "DICT/dict1.txts";
  ImportReport report = ImportDictd(dir / "m", output, ImportOptions{dir / "hunspell"});
  // "studied" from Hunspell, "studies" from both: the table says each once.
  EXPECT_EQ(report.forms.forms, 2u);
  EXPECT_EQ(report.forms.bases, 1u);
  EXPECT_EQ(report.forms.sources,
            (std::vector<std::string>{"en_US: 2 forms",
                                      "ru_RU: left out, cannot read " + (dir / "hunspell/ru_RU.aff") +
                                          ": No such file or directory",
                                      "cross-references: 0 forms"}));
  std::ifstream in(FormsTablePathFor(output), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "studied\tstudy\nstudies\tstudy\n");
  std::ifstream spelling(SpellingIndexPathFor(output), std::ios::binary);
  EXPECT_EQ(SpellingIndex(std::string(std::istreambuf_iterator<char>(spelling), {})).size(), 3u);  // + "изучать"
  const std::string printed = FormatReport(report, output);
  EXPECT_NE(printed.find("wrote " + FormsTablePathFor(output) + ": 2 forms of 1 headwords"), std::string::npos)
      << printed;

  // Without any Hunspell dictionary the dictionary's own references still give forms.
  report = ImportDictd(dir / "m", output, ImportOptions{dir / "nowhere"});
  EXPECT_EQ(report.forms.forms, 1u);
  EXPECT_EQ(report.forms.sources.back(), "cross-references: 1 forms");
}

}  // namespace
}  // namespace trovik
