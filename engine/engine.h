#pragma once
// The search state and the operations both front ends drive: the desktop window and
// trovik-cli. All texts are Windows-1251 bytes. Lookups never throw.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary.h"
#include "engine_events.h"
#include "rescue.h"
#include "label_table.h"
#include "styled_run.h"

namespace trovik {

/// The search box text that words given on a command line make: for each word in turn,
/// text = Trim(text + " " + word). Words are Windows-1251.
///
///     SearchTextFromWords({" ice", "", "cream "}) == "ice cream"
std::string SearchTextFromWords(const std::vector<std::string>& words);

/// Which search filled the list last (LastQueryMode); written out as its number.
enum class QueryMode { None = 0, Prefix = 1, Ordered = 2, Text = 3 };

/// One dictionary with its search box, result list and two entry panes.
///
///     Engine e;
///     e.SetDictionary(Dictionary::Load("DICT/dict1.txts"));
///     e.SetSearchText("cat");
///     e.RunSearch();               // rows "cat", "catalogue", ...; hint "Found: 12"
///     e.PaintSelectedRow();        // panes show row 0's entry
///     e.FindInItem("feline");      // marks it in the article pane
class Engine {
 public:
  explicit Engine(EngineEvents* events = nullptr);

  void SetEvents(EngineEvents* events);
  void SetDictionary(Dictionary dictionary);
  const Dictionary& GetDictionary() const { return Dictionary_; }

  // --- Search box -------------------------------------------------------------------
  /// The search box text as the user left it (untrimmed). Setting it searches nothing.
  void SetSearchText(std::string_view text);
  const std::string& SearchText() const { return searchText_; }
  /// The drop-down history, newest first; it only grows, at the top.
  const std::vector<std::string>& History() const { return history_; }

  // --- Searches ---------------------------------------------------------------------
  /// Enter in the search box: beep and focus on an empty box, else SearchWithShortening
  /// and RestoreWindowSize.
  void RunSearch();
  /// The prefix lookup of the search box text, retried up to 8 times with the text
  /// shortened by one character while nothing is found; sets the hint.
  void SearchWithShortening();
  /// One prefix lookup of the search box text; `ForceHistory` adds the text to the
  /// history even when nothing is found.
  void PrefixLookup(bool ForceHistory);
  /// Ctrl+Enter and the "||" button: every headword holding the key's characters in order.
  void OrderedCharsSearch();
  /// F3 and the list's menu: the entries whose article holds the search box
  /// text (text_search.h), at most kMaxTextRows, best first, each row marked RescueKind::Text;
  /// a shown entry has the text marked. A text shorter than 3 characters, or whose key is
  /// empty (PrepareQuery), finds nothing.
  ///
  ///     e.SetSearchText("in a nutshell"); e.TextSearch();   // row 0 "nutshell"
  void TextSearch();
  /// The list's hint: "Found: N", or empty when row 0 is empty.
  void ShowFoundHint();
  /// The key of the search box text (trimmed, NormalizeKey). When it is empty or equals
  /// the last key searched in the same mode, returns false and changes nothing; otherwise
  /// empties the list and both panes, records the key and mode, and returns true.
  bool PrepareQuery(QueryMode mode, std::string& key);
  /// An activation of the window: the next search runs even when its key is the last one.
  void ResetQueryMode() { LastQueryMode_ = QueryMode::None; }

  // --- Rescue -----------------------------------------------------------------------
  /// With the rescue on, SearchWithShortening adds rows for what the typed text may mean
  /// (rescue.h), the text search's among them: after the rows whose headword is the typed
  /// key, otherwise at the top. Off
  /// (the default), every search gives exactly what it alone finds.
  ///
  ///     e.SetRescue(true);
  ///     e.SetRescueTables(RescueTables::Beside("DICT/dict1.txts"));
  ///     e.SetSearchText("mice"); e.RunSearch();   // rows "mice", "mouse" (via Form), ...
  void SetRescue(bool enabled) { rescueOn_ = enabled; }
  bool RescueOn() const { return rescueOn_; }
  void SetRescueTables(RescueTables tables) { rescueTables_ = std::move(tables); }
  /// Why a row is listed: RescueKind::None for the rows the search itself found.
  RescueKind RowVia(int row) const;
  /// The search box text (trimmed) that the rescued rows, or the text search's rows, answer;
  /// "" when none are listed.
  const std::string& RescuedFrom() const { return rescuedFrom_; }
  /// A line for the list's hint saying what the rescued rows are; "" when none are listed.
  std::string RescueHint() const;

  // --- Result list ------------------------------------------------------------------
  /// Rows the list shows: never fewer than one (an emptied list is one empty row).
  int RowCount() const;
  /// The text of a row ("" for the one row of an emptied list, or out of range).
  std::string_view RowText(int row) const;
  /// Dictionary line indices, parallel to the rows; empty means no results.
  const std::vector<std::int32_t>& ResultLines() const { return ResultLines_; }
  int SelectedRow() const { return selectedRow_; }
  /// Makes a row current (clamped to the rows there are), as a click or an arrow key does.
  void SelectRow(int row);
  /// A typed character in the list: jump to the next row starting with the same key.
  void JumpToLetter(int minRow, char ch);
  const std::string& Hint() const { return hint_; }

  // --- Entry panes ------------------------------------------------------------------
  /// The list paints its selected row: when there are results and that row is not the
  /// one shown, ShowEntry renders it into both panes.
  void PaintSelectedRow();
  /// Shows the entry of a result row in both panes.
  void ShowEntry(int row);
  /// Find in item: re-renders the article pane from its plain text with every
  /// occurrence of `searchText` (the search box text, as typed) marked.
  void FindInItem(std::string_view searchText);
  /// Renders the shown entry again from its dictionary line with the current pane styles
  /// and colours, and repeats the Find in item marks made on it since it was shown; the
  /// panes change only in style. Nothing shown: nothing happens.
  void RedrawEntry();
  const std::vector<StyledRun>& PaneRuns(Pane pane) const;
  /// The headword of the entry the panes show (its dictionary line's, as written there);
  /// empty when they show none. Example: "cat" after showing "cat  [kat] n. ...".
  std::string_view ShownHeadword() const;
  /// The pane's font (size grows with the view's size increment).
  void SetPaneStyle(Pane pane, PaneStyle style);
  PaneStyle GetPaneStyle(Pane pane) const;
  void SetColorScheme(const ColorScheme& colors) { colors_ = colors; }
  const ColorScheme& Colors() const { return colors_; }

  // --- Labels -----------------------------------------------------------------------
  /// Where the label explanations are ("DICT/labels.txts"); the file is read when an
  /// explanation is first asked for. A file that cannot be read explains nothing.
  void SetLabelsPath(std::string path);
  /// The explanation of the label a run of a pane shows ("n." from "_n."), or empty when
  /// the run shows no label or its label is not explained.
  ///
  ///     a run "n." (from "_n.") -> "noun существительное", as labels.txts has it
  std::string_view ExplainLabel(const StyledRun& run) const;

  // --- State read by front ends and tests -------------------------------------------
  const std::string& QueryText() const { return QueryText_; }
  const std::string& LastQuery() const { return LastQuery_; }
  QueryMode LastQueryMode() const { return LastQueryMode_; }
  int LastShownRow() const { return LastShownRow_; }

 private:
  void EmptyList();
  const std::vector<std::uint32_t>& HeadLengths();
  void AddRow(std::string text, std::size_t line);
  bool LookUpPrefix(bool ForceHistory);
  // The line of a headword key: the one spelt as the key among those with that key, else
  // the first of them; nothing when no headword has the key.
  std::optional<std::int32_t> LineOfKey(std::string_view key) const;
  void AddRescuedRows(std::string_view typed, bool beginsHeadword);
  void RememberSearchText();
  /// The dictionary line of a result row; none for a row without one.
  std::optional<std::string_view> LineOfRow(int row) const;

  EngineEvents defaultEvents_;
  EngineEvents* events_;
  Dictionary Dictionary_;
  // The headword length of every line, found at the first ordered search: later scans
  // test the headwords without looking for their gaps again. Empty until then.
  std::vector<std::uint32_t> headLengths_;

  std::string searchText_;
  std::vector<std::string> history_;
  std::string QueryText_;
  std::string LastQuery_;
  QueryMode LastQueryMode_ = QueryMode::None;
  int LastShownRow_ = -1;

  std::vector<std::string> rows_;
  std::vector<std::int32_t> ResultLines_;
  std::vector<RescueKind> rowVia_;  // parallel to the rows
  std::string rescuedFrom_;
  int selectedRow_ = 0;
  std::string hint_;

  // The Find in item texts applied to the shown entry, in order, for RedrawEntry.
  std::vector<std::string> findTexts_;
  std::vector<StyledRun> headRuns_;
  std::vector<StyledRun> articleRuns_;
  PaneStyle headStyle_ = kHeadPaneStyle;
  PaneStyle articleStyle_ = kArticlePaneStyle;
  ColorScheme colors_ = ColorScheme::Light();

  bool rescueOn_ = false;
  RescueTables rescueTables_;
  std::string labelsPath_;
  mutable std::optional<LabelTable> labels_;  // read at the first ExplainLabel
};

}  // namespace trovik
