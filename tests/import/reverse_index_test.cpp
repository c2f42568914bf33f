#include "reverse_index.h"

#include <gtest/gtest.h>

#include "cp1251.h"
#include "dictd_fixture.h"

namespace trovik {
namespace {

std::vector<Block> Blocks(std::string_view body) {
  FixCounts fixes;
  return RebuildEntry(body, fixes).blocks;
}

// "кошка 0.1.2": part, sense, position; "*" when a usage label stands before it; the
// English of an example after it.
std::vector<std::string> Items(std::string_view body) {
  std::vector<std::string> out;
  for (const auto& item : TranslationItems(Blocks(body)))
    out.push_back(Cp1251ToUtf8(item.text) + " " + std::to_string(item.part) + "." + std::to_string(item.sense) + "." +
                  std::to_string(item.position) + (item.labelled ? "*" : "") + (item.example ? " " + item.english : ""));
  return out;
}

std::vector<std::string> SortedLines(const ReverseIndex& index, std::size_t* yo = nullptr) {
  std::size_t yoLines = 0;
  std::vector<std::string> lines;
  for (const auto& l : index.Lines(yoLines)) lines.push_back(test::Readable(l));
  std::sort(lines.begin(), lines.end());
  if (yo) *yo = yoLines;
  return lines;
}

TEST(ReverseIndexTest, TakesTranslationsBeforeTheFirstExampleThenShortExamples) {
  EXPECT_EQ(Items("cat\n   [kæt]\n   1) _зоол. кот; кошка (домашняя); tom cat кот\n   2) кошка (плеть), бич\n"),
            (std::vector<std::string>{"кот 0.0.0*", "кошка 0.0.1*", "кошка 0.1.0", "бич 0.1.1", "кот 1.0.0 tom cat"}));
  // Labels, asides and cross-references carry no item; a chunk with "=" ends the sense; a
  // Russian word before a transcription notes how the word is said.
  EXPECT_EQ(Items("x\n   _n. (_сокр. от y) _ам. = z; не это\n   1. _v. _поэт. часто [wɪnd], идти!, ходить {ср. 1}\n"),
            (std::vector<std::string>{"идти 0.0.0*", "ходить 0.0.1*"}));
  // Sub-senses translate an example when their parent has one, else the headword; each part
  // of speech counts its senses afresh.
  EXPECT_EQ(Items("bank\n   1. _n.\n      1) банк; blood bank\n         а) донорский пункт\n      2) запас\n"
                  "         а) резерв\n   2. _v. класть в банк\n"),
            (std::vector<std::string>{"банк 0.0.0", "запас 0.1.0", "резерв 0.2.0", "класть в банк 1.0.0"}));
  // Only short examples of one Russian item are taken.
  EXPECT_EQ(Items("thank\n   _n. благодарность; thanks спасибо; many thanks большое спасибо, мерси;\n"
                  "   thank you for nothing! спасибо и на том!\n"),
            (std::vector<std::string>{"благодарность 0.0.0", "спасибо 1.0.0 thanks"}));
}

TEST(ReverseIndexTest, RanksTheObviousWordFirst) {
  ReverseIndex index;
  // The first translation of the first sense, in a bigger entry, and twice: cat.
  index.Add("pussycat", Blocks("pussycat\n   _n. кошка\n"));
  index.Add("cat", Blocks("cat\n   1) кошка, кот; a cat's life кошачья жизнь\n   2) плеть, кошка\n   3) трактор\n"));
  index.Add("drag", Blocks("drag\n   1) тяга; волокуша\n   2) драга; землечерпалка\n   3) кошка\n"));
  // The first sense of a later part of speech counts as a first sense: help; a usage label
  // puts a word behind: succour.
  index.Add("aid", Blocks("aid\n   _v. содействовать; помогать\n"));
  index.Add("help", Blocks("help\n   1. _n.\n      1) помощь\n      2) средство\n   2. _v. помогать\n"));
  index.Add("succour", Blocks("succour\n   _v. _книж. помогать\n"));
  // An example's translation comes after the translations of words: thanks.
  index.Add("thank", Blocks("thank\n   _n. благодарность; thanks спасибо; good thanks помогать\n"));
  EXPECT_EQ(SortedLines(index),
            (std::vector<std::string>{"благодарность  thank", "волокуша  drag", "драга  drag", "землечерпалка  drag",
                                      "кот  cat", "кошачья жизнь  a cat's life", "кошка  cat; pussycat; drag",
                                      "плеть  cat", "помогать  help; aid; succour; good thanks", "помощь  help",
                                      "содействовать  aid", "спасибо  thanks", "средство  help", "трактор  cat",
                                      "тяга  drag"}));
}

TEST(ReverseIndexTest, SpellsYoBothWaysAndMergesWhatLooksAlike) {
  ReverseIndex index;
  index.Add("hedgehog", Blocks("hedgehog\n   _n. ёж\n"));
  index.Add("all", Blocks("all\n   1) все; весь\n"));
  index.Add("everything", Blocks("everything\n   1) всё\n   2) самое главное\n"));
  index.Add("sky", Blocks("sky\n   _n. небо\n"));
  index.Add("palate", Blocks("palate\n   _n. _анат. нёбо\n"));
  std::size_t yo = 0;
  EXPECT_EQ(SortedLines(index, &yo),
            (std::vector<std::string>{"весь  all", "все  {всё} everything; {все} all", "всё  everything",
                                      "еж  {ёж} hedgehog", "небо  sky; {нёбо} palate", "нёбо  palate",
                                      "самое главное  everything", "ёж  hedgehog"}));
  EXPECT_EQ(yo, 1u);  // only "еж" is a line of its own
}

TEST(ReverseIndexTest, CapsTheHeadwordsOfAnItem) {
  ReverseIndex index;
  for (int i = 0; i < 15; ++i) index.Add("w" + std::to_string(i), Blocks("w\n   _n. слово\n"));
  std::size_t yo = 0;
  const auto lines = index.Lines(yo);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), ';') + 1, static_cast<long>(ReverseIndex::kMaxWords));
}

}  // namespace
}  // namespace trovik
