#include "engine_fixture.h"

#include <filesystem>
#include <fstream>

#include "label_table.h"
#include "styled_run.h"

namespace trovik {
namespace {

class EntryPanes : public EngineTest {
 protected:
  void SetUp() override {
    Load({"cat  [kat] _n. 1) feline 2) tomcat", "catalogue  _n. list", "dog  _n. 1) hound"});
  }
  std::string Plain(Pane pane) const { return Cp1251ToUtf8(PlainText(engine.PaneRuns(pane))); }
};

TEST_F(EntryPanes, TheEntryFollowsTheSelectedRow) {
  Type("cat");
  engine.RunSearch();
  EXPECT_TRUE(engine.PaneRuns(Pane::Head).empty());  // nothing until the row is painted
  engine.PaintSelectedRow();
  EXPECT_EQ(engine.LastShownRow(), 0);
  EXPECT_EQ(Plain(Pane::Head), "cat [kat] ");
  EXPECT_EQ(Plain(Pane::Article), "n. 1) feline 2) tomcat");

  engine.SelectRow(1);
  engine.PaintSelectedRow();
  EXPECT_EQ(engine.LastShownRow(), 1);
  EXPECT_EQ(Plain(Pane::Head), "catalogue");
}

TEST_F(EntryPanes, RepaintingTheShownRowKeepsFindInItemMarks) {
  Type("cat");
  engine.RunSearch();
  engine.PaintSelectedRow();
  engine.FindInItem("FELINE");
  const auto marked = engine.PaneRuns(Pane::Article);
  engine.PaintSelectedRow();
  EXPECT_EQ(engine.PaneRuns(Pane::Article), marked);
  EXPECT_EQ(Plain(Pane::Article), "n. 1) feline 2) tomcat");
}

// A new scheme or font size renders the shown entry again: the same text, every Find in
// item mark in its place, only the style new. With nothing shown, nothing happens.
TEST_F(EntryPanes, RedrawingRestylesTheShownEntryAndKeepsItsMarks) {
  engine.RedrawEntry();
  EXPECT_TRUE(engine.PaneRuns(Pane::Article).empty());
  EXPECT_EQ(engine.ShownHeadword(), "");

  Type("cat");
  engine.RunSearch();
  engine.PaintSelectedRow();
  engine.FindInItem("feline");
  engine.FindInItem("cat");
  const std::vector<StyledRun> marked = engine.PaneRuns(Pane::Article);

  engine.SetColorScheme(ColorScheme::Dark());
  engine.SetPaneStyle(Pane::Article, {10, false});
  engine.RedrawEntry();
  const std::vector<StyledRun>& redrawn = engine.PaneRuns(Pane::Article);
  ASSERT_EQ(redrawn.size(), marked.size());
  for (std::size_t i = 0; i < marked.size(); ++i) {
    EXPECT_EQ(redrawn[i].text, marked[i].text);
    EXPECT_EQ(redrawn[i].bold, marked[i].bold);
    EXPECT_EQ(redrawn[i].size, 10);
    EXPECT_EQ(redrawn[i].color == ColorScheme::Dark().AccentColor, marked[i].color == ColorScheme::Light().AccentColor);
  }
  EXPECT_EQ(engine.PaneRuns(Pane::Head).front().color, ColorScheme::Dark().TextColor);
  EXPECT_EQ(engine.LastShownRow(), 0);
  EXPECT_EQ(engine.ShownHeadword(), "cat");

  // A row shown afresh has no marks to repeat.
  engine.SelectRow(1);
  engine.PaintSelectedRow();
  engine.SelectRow(0);
  engine.PaintSelectedRow();
  const std::vector<StyledRun> plain = engine.PaneRuns(Pane::Article);
  engine.RedrawEntry();
  EXPECT_EQ(engine.PaneRuns(Pane::Article), plain);
}

TEST_F(EntryPanes, ASearchThatFindsNothingLeavesThePanesEmpty) {
  Type("cat");
  engine.RunSearch();
  engine.PaintSelectedRow();
  Type("q");
  engine.RunSearch();
  engine.PaintSelectedRow();
  EXPECT_TRUE(engine.PaneRuns(Pane::Head).empty());
  EXPECT_TRUE(engine.PaneRuns(Pane::Article).empty());
  EXPECT_EQ(engine.LastShownRow(), -1);
}

TEST_F(EntryPanes, ANewSearchShowsRowZeroAfreshEvenWhenRowZeroWasShown) {
  Type("cat");
  engine.RunSearch();
  engine.PaintSelectedRow();
  Type("dog");
  engine.RunSearch();
  engine.PaintSelectedRow();
  EXPECT_EQ(Plain(Pane::Head), "dog");
}

TEST_F(EntryPanes, SelectionIsClampedToTheRows) {
  Type("cat");
  engine.RunSearch();
  engine.SelectRow(99);
  EXPECT_EQ(engine.SelectedRow(), 1);
  engine.SelectRow(-3);
  EXPECT_EQ(engine.SelectedRow(), 0);
  engine.JumpToLetter(1, 'c');
  EXPECT_EQ(engine.SelectedRow(), 1);
}

// The labels file beside the dictionary explains the labels of the article, read when
// first asked for; a label it lacks, a run that is no label, or no file at all explain
// nothing.
TEST_F(EntryPanes, LabelsAreExplainedFromTheLabelsFile) {
  const std::string dir = ::testing::TempDir() + "/labels_test";
  std::filesystem::create_directories(dir);
  const std::string dict = dir + "/dict1.txts";
  EXPECT_EQ(LabelsPathFor(dict), dir + "/labels.txts");
  std::ofstream(LabelsPathFor(dict), std::ios::binary)
      << Utf8ToCp1251("_n.  noun существительное\r\n_разг.  colloquialism\r\n_v.\r\n  _x.  y\r\n");
  Load({"cat  [kat] _n. _v. _pl. 1) feline; _разг. puss"});
  engine.SetLabelsPath(LabelsPathFor(dict));
  Type("cat");
  engine.RunSearch();
  engine.PaintSelectedRow();
  std::vector<std::string> explained;
  for (const StyledRun& run : engine.PaneRuns(Pane::Article))
    explained.push_back(Cp1251ToUtf8(run.text) + "=" + Cp1251ToUtf8(engine.ExplainLabel(run)));
  EXPECT_EQ(explained, (std::vector<std::string>{"n.=noun существительное", " =", "v.=", " =", "pl.=", " =",
                                                 "1)=", " feline; =", "разг.=colloquialism", " puss="}));
  for (const StyledRun& run : engine.PaneRuns(Pane::Head)) EXPECT_EQ(engine.ExplainLabel(run), "");  // "[kat]"

  std::filesystem::remove(LabelsPathFor(dict));  // already read
  EXPECT_EQ(engine.ExplainLabel(engine.PaneRuns(Pane::Article)[0]), "noun \xF1\xF3\xF9\xE5\xF1\xF2\xE2\xE8\xF2\xE5\xEB\xFC\xED\xEE\xE5");
  engine.SetLabelsPath(LabelsPathFor(dict));  // a new path is read afresh: no file, no explanations
  EXPECT_EQ(engine.ExplainLabel(engine.PaneRuns(Pane::Article)[0]), "");
}

}  // namespace
}  // namespace trovik
