/*
 * Checks that an entry line is marked and then rendered for the two panes. MarkEntryLine cuts a
 * raw line into a head and an article and marks them as strings. RenderEntryLine turns those
 * strings into styled runs, taking sizes from the pane styles and colours from a colour scheme.
 */
#include "entry_display.h"

#include <gtest/gtest.h>

#include "render.h"

namespace trovik {
namespace {

// The head and the article as the entry display marks them before rendering.
TEST(EntryDisplay, MarksBothPartsOfTheLine) {
  // Each case pairs a raw line with its expected marked head and article; a line without a
  // double-space gap, like "no gap here", gives both empty.
  struct Shown {
    const char* line;
    const char* head;
    const char* article;
  };
  for (const Shown& c : {
           // Runs of spaces in the head shrink to one, "_n." becomes "@n.@", and each "1)" gets
           // grave accents.
           Shown{"cat  [kat] _n. 1) feline 2) tomcat", "cat [kat]", "@n.@ `1)` feline `2)` tomcat"},
           Shown{"dog  _n. 1) hound", "dog", "@n.@ `1)` hound"},
           Shown{"run _v.  1) go", "run ", "@v.@  `1)` go"},
           Shown{"old  style  [o]  {x}", "old style [o]", "(x)"},
           Shown{"no gap here", "", ""},
       }) {
    const MarkedEntry marked = MarkEntryLine(c.line);
    EXPECT_EQ(marked.head, c.head) << c.line;
    EXPECT_EQ(marked.article, c.article) << c.line;
  }
}

TEST(EntryDisplay, RendersEachPartInItsPanesStyle) {
  const ColorScheme colors = ColorScheme::Dark();
  const EntryRuns runs = RenderEntryLine("cat  [kat] _n. feline", colors);
  EXPECT_EQ(PlainText(runs.head), "cat [kat] ");
  EXPECT_EQ(PlainText(runs.article), "n. feline");
  ASSERT_FALSE(runs.head.empty());
  ASSERT_FALSE(runs.article.empty());
  // The first head run takes the head pane's size and is bold; the first article run is the label,
  // drawn in the accent colour.
  EXPECT_EQ(runs.head[0].size, kHeadPaneStyle.fontSize);
  EXPECT_TRUE(runs.head[0].bold);
  EXPECT_EQ(runs.article[0].size, kArticlePaneStyle.fontSize);
  EXPECT_EQ(runs.article[0].color, colors.AccentColor);  // the label "n."

  // The last two arguments replace the pane styles, so sizes 14 and 11 reach the runs.
  const EntryRuns larger = RenderEntryLine("cat  [kat] _n. feline", colors, {14, true}, {11, false});
  EXPECT_EQ(larger.head[0].size, 14);
  EXPECT_EQ(larger.article[0].size, 11);
}

}  // namespace
}  // namespace trovik
