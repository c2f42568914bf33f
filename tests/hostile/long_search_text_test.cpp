// A search text of 10 MB, as a pasted clipboard can bring: the searches, the history and
// Find in item take it in stride.
#include <gtest/gtest.h>

#include "engine.h"
#include "find_in_item.h"
#include "spelling_index.h"

namespace trovik {
namespace {

constexpr std::size_t kTenMB = 10u << 20;

TEST(LongSearchText, SearchesOfTenMegabytes) {
  const std::string blanks(kTenMB / 2, ' ');
  std::string dashed;  // every "-" and "'" within reach of the one removed before it
  while (dashed.size() < kTenMB) dashed += "'-";
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::int32_t> found;
    std::size_t history;    // items the lookup added
    std::size_t boxLength;  // the search box after the shortening
  } cases[] = {
      {"blanks around a word", blanks + "cat" + blanks, {0, 1}, 1, kTenMB + 3},
      {"a word run on", "cat" + std::string(kTenMB, 'x'), {}, 1, kTenMB + 3 - 8},
      {"dashes only", std::string(kTenMB, '-'), {}, 0, kTenMB - 8},
      {"apostrophes and dashes", dashed + "cat", {0, 1}, 1, kTenMB + 3},
  };
  for (const Case& c : cases) {
   for (const bool rescue : {false, true}) {
    SCOPED_TRACE(std::string(c.what) + (rescue ? ", rescue on" : ""));
    Engine e;
    e.SetDictionary(Dictionary::FromBytes("cat  [kat] _n. 1) feline\ncatalogue  _n. list\n"));
    // The rescue looks at no text longer than a headword can be, whatever its key.
    e.SetRescue(rescue);
    e.SetRescueTables(RescueTables::FromBytes("cats\tcat\n", SpellingIndexBytes({{"cat", 1}, {"catalogue", 2}})));
    e.SetSearchText(c.text);
    e.RunSearch();
    EXPECT_EQ(e.ResultLines(), c.found);
    EXPECT_EQ(e.History().size(), c.history);
    EXPECT_EQ(e.SearchText().size(), c.boxLength);

    e.PaintSelectedRow();
    const std::string article = PlainText(e.PaneRuns(Pane::Article));
    e.FindInItem(c.text);  // longer than the article: nothing to mark
    EXPECT_EQ(PlainText(e.PaneRuns(Pane::Article)), article);

    e.SetSearchText(c.text);
    e.OrderedCharsSearch();
    EXPECT_EQ(e.ResultLines(), c.found);
   }
  }
}

TEST(LongSearchText, MarkingTenMegabytesOfOccurrences) {
  const std::string marked = MarkOccurrences(std::string(kTenMB + 1, 'a'), "AA");
  EXPECT_EQ(marked.size(), kTenMB / 2 * 6 + 1);
  EXPECT_EQ(marked.substr(marked.size() - 7), "@`aa`@a");
}

}  // namespace
}  // namespace trovik
