#include "engine_fixture.h"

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

}  // namespace
}  // namespace trovik
