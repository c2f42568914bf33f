/*
 * Tests how a UTF-8 dictd article becomes one dictionary line (RebuildEntry), how transcriptions
 * are converted, where a leading English phrase ends, which headings count as phrasal verbs, and
 * how repairs are counted. Expected lines are compared after Readable converts the CP1251 text and
 * phonetic bytes back to UTF-8. This lets the cases be written in plain UTF-8 and IPA.
 */
#include "entry_rebuild.h"

#include <gtest/gtest.h>

#include "cp1251.h"
#include "dictd_fixture.h"
#include "english_phrase.h"
#include "transcription.h"

namespace trovik {
namespace {

using test::Readable;

// One parameterised case: a short description, the article as dictd stores it, and the line
// expected from it.
struct Case {
  const char* what;
  const char* body;      // the dictd article, UTF-8
  const char* expected;  // the line, readable
};

// gtest prints a parameter with this when a case fails, so the report shows the description
// instead of raw struct bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class RebuildTest : public ::testing::TestWithParam<Case> {};

// Each case gets fresh FixCounts; the counts are checked separately in CountsWhatItFixed.
TEST_P(RebuildTest, BuildsTheLine) {
  FixCounts fixes;
  EXPECT_EQ(Readable(RebuildEntry(GetParam().body, fixes).line), GetParam().expected) << GetParam().what;
}

// In the expected lines, the article follows the headword after two spaces. Sense numbers and bold
// headings sit between grave accents, a "|" opens each later break, and backslashes enclose
// English phrases. Cases are named case0, case1 and so on by index, because gtest names allow only
// letters, digits and underscores, and the descriptions contain spaces and Cyrillic.
INSTANTIATE_TEST_SUITE_P(
    Rules, RebuildTest,
    ::testing::Values(
        Case{"one line, transcription moved to the gap", "A-bomb\n   [↗ɛɪbɘm] _n. атомная бомба\n",
             "A-bomb  [ˈɛɪbɔm] _n. атомная бомба"},
        Case{"parts of speech and senses, wrapped text joined",
             "abandon\n   [ɜ↗bændɜn]\n   1. _v.\n      1) покидать, оставлять\n      2) _refl. предаваться; to abandon\n"
             "      oneself to the idea склоняться\n   2. _n. _книж. развязность\n",
             "abandon  [əˈbændən] `1.` _v. |`1)` покидать, оставлять |`2)` _refl. предаваться; \\to abandon oneself to the "
             "idea\\ склоняться |`2.` _n. _книж. развязность"},
        Case{"homonyms, the first one's transcription moved, glued numerals split",
             "bass\n   _I  [bæs] _n. окунь\n   _II [bæs] _n.\n      1) липа\n      2) = bast\n   _III_n. лыко\n"
             "   _IV[bɛɪs] _n. бас\n   _V= buz _interj. старо!\n",
             "bass  [bæs] `I` _n. окунь |`II` [bæs] _n. |`1)` липа |`2)` = bast |`III` _n. лыко |`IV` [bɛɪs] _n. бас "
             "|`V` = buz _interj. старо!"},
        Case{"glued sense numbers, sub-senses", "back\n   1) спина\n   2)индоссировать\n      а) один;\n      б) два\n",
             "back  `1)` спина |`2)` индоссировать |а) один; |б) два"},
        Case{"a number that only wraps a cross-reference stays text",
             "account\n      1) счёт {ср. тж.\n      5) }; подсчёт\n      2) отчёт\n",
             "account  `1)` счёт {ср. тж. 5) }; подсчёт |`2)` отчёт"},
        Case{"an outdented part of speech after a lost number, a blank line kept as a break",
             "cruiser\n   [↗krʊ:zɜ] _n.\n   1. крейсер\n   \n      1) судно\n   3. танк\n",
             "cruiser  [ˈkruːzə] _n. |`1.` крейсер |`1)` судно |`3.` танк"},
        Case{"a transcription deep in the entry is copied, not moved",
             "import\n   \n      1. _n. [↗ɪmpɘ:t]\n         1) импорт\n      2. _v. [ɪm↗pɘ:t] ввозить\n",
             "import  [ˈɪmpɔːt] `1.` _n. [ˈɪmpɔːt] |`1)` импорт |`2.` _v. [ɪmˈpɔːt] ввозить"},
        Case{"wrapped hyphenated words rejoined, a dash before a wrap is not",
             "x\n   _n. кого-\n   л.; egg-\n   shell; a -\n   b\n", "x  _n. кого-л.; \\egg-shell\\; \\a - b\\"},
        Case{"reserved characters rewritten", "pi\n   _n. пи (буква \\pi); na\\\"\\i ve; \\={a}; знак |; a@b; `q`; [] x\n",
             "pi  _n. пи (буква pi); \\naive\\; \\a\\; знак ¦; \\a(at)b\\; \\'q'\\; \\x\\"},
        Case{"runs of spaces collapse, stray digit dropped from the headword", "Gopster3\n   [↗gɘpstɜ]   _n.    республиканец\n",
             "Gopster  [ˈgɔpstə] _n. республиканец"},
        Case{"no transcription: the article follows the gap", "'s\n   _n. _разг. = us\n", "'s  _n. _разг. = us"},
        Case{"square brackets that hold no transcription become parentheses", "y\n   _n. [см. выше] z\n",
             "y  _n. (см. выше) z"},
        Case{"English examples italic: alternatives and English asides belong to them; labels, Russian and "
             "transcriptions end them; labels may come first; a colon opens one too",
             "x\n   1) взгляд; to have (или to take) a look (at) посмотреть (на); let me go! отпустите!; to go bust\n"
             "   _разг. разориться; goes [gɜʊz] идёт\n   2) _attr. acceptance flight _ав. испытание\n"
             "   3) в обороте: I am going я намереваюсь\n",
             "x  [gəʊz] `1)` взгляд; \\to have (или to take) a look (at)\\ посмотреть (на); \\let me go!\\ отпустите!; "
             "\\to go bust\\ _разг. разориться; \\goes\\ [gəʊz] идёт |`2)` _attr. \\acceptance flight\\ _ав. испытание "
             "|`3)` в обороте: \\I am going\\ я намереваюсь"},
        Case{"phrase headings bold on a line of their own: one its sub-senses follow, a phrasal verb with its "
             "translation",
             "look\n   1) смотреть; look about\n      а) оглядываться;\n      б) осматриваться; to look big\n"
             "      а) важничать\n   2) выглядеть; look to it that смотрите, чтобы; look upon смотреть как на;\n"
             "   look through with smth. просмотреть; look = see\n",
             "look  `1)` смотреть; |`look about` |а) оглядываться; |б) осматриваться; |`to look big` |а) важничать "
             "|`2)` выглядеть; \\look to it that\\ смотрите, чтобы; |`look upon` смотреть как на; "
             "|`look through with smth.` просмотреть; \\look\\ = see"}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

// The data marks stress with arrows: ↗ becomes ˈ and ↘ becomes ˌ, as in "↗ædɜmz↘æpl" giving
// "ˈædəmzˌæpl". The vowel reading of each symbol depends on the length mark that follows it.
TEST(TranscriptionTest, DataReadingsMapToTheTable) {
  struct {
    const char* data;
    const char* ipa;
  } cases[] = {
      {"bɜ:d", "bɜːd"},        // ɜ followed by the length mark: the vowel of bird
      {"↗sɜʊfɜ", "ˈsəʊfə"},    // ɜ alone: a schwa
      {"lɘ:", "lɔː"},          // ɘ stands for ɔ
      {"bʊ:t", "buːt"},        // ʊ: is a long u
      {"bʊk", "bʊk"},
      {"↗ædɜmz↘æpl", "ˈædəmzˌæpl"},
      {"θɪŋ ðɛʃʒʌɑ", "θɪŋ?ðɛʃʒʌɑ"},  // a space has no phonetic byte
  };
  for (const auto& c : cases) {
    FixCounts fixes;
    // Readable decodes phonetic bytes only inside square brackets, so the output is wrapped in
    // them before comparison.
    EXPECT_EQ(Readable("[" + TranscriptionToPhonetic(c.data, fixes) + "]"), std::string("[") + c.ipa + "]") << c.data;
  }
  FixCounts fixes;
  // A single space inside a transcription has no phonetic byte, so exactly one unencodable
  // character is counted.
  TranscriptionToPhonetic("a b", fixes);
  EXPECT_EQ(fixes.unencodable, 1u);
}

// EnglishPhraseLength returns how many bytes of English phrase open the text, and 0 when the text
// does not start with one. Russian words, labels, "=", braces and transcriptions end the phrase.
TEST(EnglishPhraseTest, WhereAPhraseEndsAndWhichAreHeadings) {
  struct {
    const char* text;  // UTF-8
    const char* phrase;
  } cases[] = {
      {"to go by train ехать поездом", "to go by train"},
      {"who goes there? кто идёт?", "who goes there?"},
      {"this goes for 1 shilling это стоит", "this goes for 1 shilling"},
      {"smb.'s book чья-л. книга", "smb.'s book"},
      {"a (или the) go ход", "a (или the) go"},
      {"a go (ход) ход", "a go"},            // a Russian aside ends it
      {"a go (или ход) ход", "a go"},
      {"go = went", "go"},
      {"go {см. тж. went}", "go"},
      {"go [gəʊ]", "go"},
      {"go -", "go"},                         // trailing punctuation is left out
      {"ехать; go", ""},                      // it must open the text
      {"(went - gone) шёл", ""},
      {"1 шиллинг", ""},
      {"_разг. go", ""},
  };
  for (const auto& c : cases) {
    // The function works on CP1251 bytes, so the substring is cut in that encoding before being
    // converted back.
    const std::string text = Utf8ToCp1251(c.text);
    EXPECT_EQ(Cp1251ToUtf8(text.substr(0, EnglishPhraseLength(text))), c.phrase) << c.text;
  }
  // A heading counts as phrasal when it begins with the headword, ignoring case, and adds more
  // words. The false cases show that the bare headword, a leading "to", and an object before the
  // particle do not count, and neither do "look to it that" and "go up down in".
  EXPECT_TRUE(IsPhrasalHeading("go", "go through with smth."));
  EXPECT_TRUE(IsPhrasalHeading("look", "Look up"));
  EXPECT_TRUE(IsPhrasalHeading("set off", "set off for"));
  EXPECT_FALSE(IsPhrasalHeading("look", "look"));
  EXPECT_FALSE(IsPhrasalHeading("look", "look to it that"));
  EXPECT_FALSE(IsPhrasalHeading("look", "to look up"));
  EXPECT_FALSE(IsPhrasalHeading("look", "look smb. up"));
  EXPECT_FALSE(IsPhrasalHeading("go", "go up down in"));
}

TEST(RebuildTest, CountsWhatItFixed) {
  FixCounts fixes;
  // Worked through: "Gopster3" loses one stray digit, and "]  _n." has one run of spaces. "a-"
  // wrapped before "b" is one rejoined hyphen, and "2)d" is one glued number while "1) c" is not.
  // "\\pi" and "|" are two reserved characters rewritten.
  RebuildEntry("Gopster3\n   [x]  _n. a-\n   b\n   1) c\n   2)d; \\pi |\n", fixes);
  EXPECT_EQ(fixes.strayDigitsRemoved, 1u);
  EXPECT_EQ(fixes.spaceRunsCollapsed, 1u);
  EXPECT_EQ(fixes.hyphensRejoined, 1u);
  EXPECT_EQ(fixes.gluedNumbers, 1u);
  EXPECT_EQ(fixes.reservedRewritten, 2u);
}

}  // namespace
}  // namespace trovik
