#include "engine.h"

#include <algorithm>

#include "cp1251.h"
#include "entry_display.h"
#include "find_in_item.h"
#include "keyboard.h"
#include "markup.h"
#include "render.h"
#include "text_rules.h"
#include "text_search.h"

namespace trovik {
namespace {

constexpr int kShorteningRetries = 8;
constexpr std::size_t kBlinkEvery = 10000;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return LowerCp1251(x) == LowerCp1251(y); });
}

// NormalizeKey(head) compared with the key: the sign of the byte-wise comparison, a proper
// prefix sorting first, and 0 also when it begins with the key if `prefix` is set. Up to
// 5001 characters every "-" and "'" falls within NormalizeKey's window, so short
// headwords are compared in place, without a copy.
int CompareHeadToKey(std::string_view head, std::string_view key, bool prefix = true) {
  if (head.size() > kWindow) {
    const std::string h = NormalizeKey(head);
    return prefix && h.starts_with(key) ? 0 : std::string_view(h).compare(key);
  }
  std::size_t k = 0;
  for (char c : head) {
    if (c == '-' || c == '\'') continue;
    if (k == key.size()) return prefix ? 0 : 1;
    const auto a = static_cast<unsigned char>(LowerCp1251(c)), b = static_cast<unsigned char>(key[k]);
    if (a != b) return a < b ? -1 : 1;
    ++k;
  }
  return k == key.size() ? 0 : -1;  // a proper prefix of the key sorts first
}

// Whether a line has a headword whose normalised form begins with the key.
bool MatchesKey(std::string_view line, std::string_view key) {
  const std::string_view head = Headword(line);
  return !head.empty() && CompareHeadToKey(head, key) == 0;
}

// Whether the key's characters occur in `head` (lower-cased on the fly) in order, each
// sought in the 5001 characters after the previous match.
bool HoldsInOrder(std::string_view head, std::string_view key) {
  std::size_t p = 0;  // characters of head consumed so far
  for (char ch : key) {
    const std::size_t end = std::min(head.size(), p + kWindow);
    std::size_t i = p;
    while (i < end && LowerCp1251(head[i]) != ch) ++i;
    if (i == end) return false;
    p = i + 1;
  }
  return true;
}

}  // namespace

std::string SearchTextFromWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text = std::string(Trim(text + " " + word));
  return text;
}

Engine::Engine(EngineEvents* events) : events_(events ? events : &defaultEvents_) {}

void Engine::SetEvents(EngineEvents* events) { events_ = events ? events : &defaultEvents_; }

void Engine::SetDictionary(Dictionary dictionary) {
  Dictionary_ = std::move(dictionary);
  headLengths_.clear();
}

const std::vector<std::uint32_t>& Engine::HeadLengths() {
  if (headLengths_.size() != Dictionary_.size()) {
    headLengths_.resize(Dictionary_.size());
    for (std::size_t i = 0; i < Dictionary_.size(); ++i) {
      // A headword too long to note (4 GB) is noted as none; no real line comes near.
      const std::size_t n = Headword(Dictionary_[i]).size();
      headLengths_[i] = n <= UINT32_MAX ? static_cast<std::uint32_t>(n) : 0;
    }
  }
  return headLengths_;
}

void Engine::SetSearchText(std::string_view text) {
  if (searchText_ == text) return;
  searchText_ = text;
  events_->SearchBoxChanged();
}

// --- Result list ------------------------------------------------------------------------

int Engine::RowCount() const { return std::max<int>(1, static_cast<int>(rows_.size())); }

std::string_view Engine::RowText(int row) const {
  return row >= 0 && static_cast<std::size_t>(row) < rows_.size() ? std::string_view(rows_[row])
                                                                   : std::string_view{};
}

void Engine::EmptyList() {
  rows_.clear();
  ResultLines_.clear();
  rowVia_.clear();
  rescuedFrom_.clear();
  selectedRow_ = 0;
}

void Engine::AddRow(std::string text, std::size_t line) {
  rows_.push_back(std::move(text));
  ResultLines_.push_back(static_cast<std::int32_t>(line));
  rowVia_.push_back(RescueKind::None);
}

RescueKind Engine::RowVia(int row) const {
  return row >= 0 && static_cast<std::size_t>(row) < rowVia_.size() ? rowVia_[static_cast<std::size_t>(row)]
                                                                     : RescueKind::None;
}

void Engine::SelectRow(int row) {
  row = std::clamp(row, 0, RowCount() - 1);
  if (row == selectedRow_) return;
  selectedRow_ = row;
  events_->ListChanged();
}

void Engine::JumpToLetter(int minRow, char ch) {
  SelectRow(trovik::JumpToLetter(minRow, ch, selectedRow_, RowCount(),
                                 [this](int r) { return RowText(r); }));
}

void Engine::ShowFoundHint() {
  std::string hint = RowText(0).empty() ? std::string() : "Found: " + std::to_string(RowCount());
  if (hint == hint_) return;
  hint_ = std::move(hint);
  events_->ListChanged();
}

// --- Searches ---------------------------------------------------------------------------

bool Engine::PrepareQuery(QueryMode mode, std::string& key) {
  key = NormalizeKey(Trim(searchText_));
  if ((key == LastQuery_ && mode == LastQueryMode_) || key.empty()) return false;
  LastQueryMode_ = mode;
  LastQuery_ = key;
  LastShownRow_ = -1;
  EmptyList();
  headRuns_.clear();
  articleRuns_.clear();
  events_->ListChanged();
  events_->PaneChanged(Pane::Head);
  events_->PaneChanged(Pane::Article);
  return true;
}


void Engine::PrefixLookup(bool ForceHistory) { LookUpPrefix(ForceHistory); }

bool Engine::LookUpPrefix(bool ForceHistory) {
  std::string key;
  if (!PrepareQuery(QueryMode::Prefix, key)) return false;

  // Binary search, positions from 1; the final hi bounds the walk below.
  std::int64_t lo = 1, hi = static_cast<std::int64_t>(Dictionary_.size()), found = 0;
  while (lo <= hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    const std::string_view head = Headword(Dictionary_[static_cast<std::size_t>(mid - 1)]);
    if (head.empty()) {
      lo = mid + 1;
      continue;
    }
    const int order = CompareHeadToKey(head, key);
    if (order == 0) {
      found = mid;
      break;
    }
    if (order > 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }

  if (found != 0 || ForceHistory) RememberSearchText();

  // Walk back to the start of the run of matching lines, then list it forwards.
  std::int64_t n = found;
  bool forwards = false;
  for (;;) {
    n += forwards ? 1 : -1;
    if (n >= hi) break;
    if (n < 0) {
      forwards = true;
      continue;
    }
    const std::string_view line = Dictionary_[static_cast<std::size_t>(n)];
    if (MatchesKey(line, key)) {
      if (forwards) AddRow(std::string(Headword(line)), static_cast<std::size_t>(n));
    } else if (forwards) {
      break;
    } else {
      forwards = true;
    }
  }
  if (!rows_.empty()) events_->ListChanged();
  return true;
}

void Engine::RememberSearchText() {
  if (searchText_.empty() ||
      std::any_of(history_.begin(), history_.end(),
                  [&](const std::string& item) { return EqualIgnoringCase(item, searchText_); }))
    return;
  history_.insert(history_.begin(), searchText_);
  events_->SearchBoxChanged();
}

void Engine::SearchWithShortening() {
  QueryText_ = searchText_;
  const std::string typed = searchText_;  // the rescue starts from the text as typed
  const bool searched = LookUpPrefix(false);
  const bool beginsHeadword = !ResultLines_.empty();
  for (int retry = 1; retry <= kShorteningRetries && QueryText_.size() > 1 && ResultLines_.empty();
       ++retry) {
    QueryText_.pop_back();
    QueryText_ = std::string(Trim(QueryText_));
    if (QueryText_.empty()) break;
    SetSearchText(QueryText_);
    PrefixLookup(retry == kShorteningRetries);
  }
  if (searched && rescueOn_) AddRescuedRows(Trim(typed), beginsHeadword);
  ShowFoundHint();
}

std::optional<std::int32_t> Engine::LineOfKey(std::string_view key) const {
  // The first line whose headword's key is not below the key; lines without a headword
  // count as smaller, as in the prefix lookup.
  std::size_t lo = 0, hi = Dictionary_.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    const std::string_view head = Headword(Dictionary_[mid]);
    if (head.empty() || CompareHeadToKey(head, key, false) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  // Of the lines with this key ("-man", "man"; "we'll", "well") the one spelt as the key is
  // the plain word.
  std::optional<std::int32_t> first;
  for (std::size_t i = lo; i < Dictionary_.size() && i <= INT32_MAX; ++i) {
    const std::string_view head = Headword(Dictionary_[i]);
    if (head.empty() || CompareHeadToKey(head, key, false) != 0) break;
    if (head == key) return static_cast<std::int32_t>(i);
    if (!first) first = static_cast<std::int32_t>(i);
  }
  return first;
}

void Engine::AddRescuedRows(std::string_view typed, bool beginsHeadword) {
  const std::vector<RescuedRow> rescued = FindRescues(
      typed, beginsHeadword, rescueTables_, [this](std::string_view key) { return LineOfKey(key); },
      [this](std::string_view text) { return FindText(Dictionary_, text, kMaxRescuedRows); });
  if (rescued.empty()) return;
  // After the rows whose headword is the typed key (row 0 stays the exact headword), else
  // at the top; a line listed further down moves up to its rescued place.
  const std::string key = NormalizeKey(typed);
  std::size_t at = 0;
  while (at < rows_.size() && CompareHeadToKey(rows_[at], key, false) == 0) ++at;
  for (std::size_t r = rows_.size(); r-- > at;) {
    if (std::any_of(rescued.begin(), rescued.end(), [&](const RescuedRow& x) { return x.line == ResultLines_[r]; })) {
      rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(r));
      ResultLines_.erase(ResultLines_.begin() + static_cast<std::ptrdiff_t>(r));
      rowVia_.erase(rowVia_.begin() + static_cast<std::ptrdiff_t>(r));
    }
  }
  for (std::size_t i = 0; i < rescued.size(); ++i) {
    const auto pos = static_cast<std::ptrdiff_t>(at + i);
    rows_.insert(rows_.begin() + pos, std::string(Headword(Dictionary_[static_cast<std::size_t>(rescued[i].line)])));
    ResultLines_.insert(ResultLines_.begin() + pos, rescued[i].line);
    rowVia_.insert(rowVia_.begin() + pos, rescued[i].via);
  }
  rescuedFrom_ = typed;
  // The rows under the selection changed: a window that showed the search's own row 0
  // shows the rescued one now.
  LastShownRow_ = -1;
  events_->ListChanged();
}

std::string Engine::RescueHint() const {
  if (rescuedFrom_.empty()) return {};
  // The text search's own rows are what it found, not additions.
  if (LastQueryMode_ == QueryMode::Text) return "Entries holding \xAB" + rescuedFrom_ + "\xBB";
  return RescueNote(rescuedFrom_, rowVia_);
}

void Engine::RunSearch() {
  if (searchText_.empty()) {
    events_->Beep();
    events_->FocusSearchBox();
    return;
  }
  SearchWithShortening();
  events_->RestoreWindowSize();
}

void Engine::TextSearch() {
  std::string key;
  if (!PrepareQuery(QueryMode::Text, key)) {
    events_->RestoreWindowSize();
    return;
  }
  const std::string text(Trim(searchText_));
  for (const std::int32_t line : FindText(Dictionary_, text)) {
    AddRow(std::string(Headword(Dictionary_[static_cast<std::size_t>(line)])), static_cast<std::size_t>(line));
    rowVia_.back() = RescueKind::Text;
  }
  if (!rows_.empty()) {
    rescuedFrom_ = text;
    RememberSearchText();
    events_->ListChanged();
  }
  events_->RestoreWindowSize();
  ShowFoundHint();
}

void Engine::OrderedCharsSearch() {
  std::string key;
  if (!PrepareQuery(QueryMode::Ordered, key)) {
    events_->RestoreWindowSize();
    return;
  }
  const std::vector<std::uint32_t>& headLengths = HeadLengths();
  bool buttonVisible = true;
  for (std::size_t i = 0; i < Dictionary_.size(); ++i) {
    if (i % kBlinkEvery == 0) {
      buttonVisible = !buttonVisible;
      events_->SetOrderedButtonVisible(buttonVisible);
    }
    if (headLengths[i] == 0) continue;
    const std::string_view head = Dictionary_.Prefix(i, headLengths[i]);
    if (HoldsInOrder(head, key)) AddRow(LowerCp1251(head), i);
  }
  events_->SetOrderedButtonVisible(true);
  if (!rows_.empty()) events_->ListChanged();
  events_->RestoreWindowSize();
  ShowFoundHint();
}

// --- Entry panes ------------------------------------------------------------------------

void Engine::PaintSelectedRow() {
  if (ResultLines_.empty() || selectedRow_ == LastShownRow_) return;
  LastShownRow_ = selectedRow_;
  ShowEntry(selectedRow_);
}

std::optional<std::string_view> Engine::LineOfRow(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= ResultLines_.size()) return std::nullopt;
  const std::int32_t index = ResultLines_[static_cast<std::size_t>(row)];
  if (index < 0 || static_cast<std::size_t>(index) >= Dictionary_.size()) return std::nullopt;
  return Dictionary_[static_cast<std::size_t>(index)];
}

void Engine::ShowEntry(int row) {
  const std::optional<std::string_view> line = LineOfRow(row);
  if (!line) return;
  findTexts_.clear();
  EntryRuns runs = RenderEntryLine(*line, colors_, headStyle_, articleStyle_);
  headRuns_ = std::move(runs.head);
  events_->PaneChanged(Pane::Head);
  articleRuns_ = std::move(runs.article);
  // A row the text search found shows where the text stands, as Find in item would.
  if (RowVia(row) == RescueKind::Text) {
    std::string marked = MarkPhrase(PlainText(articleRuns_), rescuedFrom_);
    articleRuns_ = RenderMarkedText(marked, articleStyle_, colors_);
  }
  events_->PaneChanged(Pane::Article);
}

void Engine::FindInItem(std::string_view searchText) {
  findTexts_.emplace_back(searchText);
  std::string marked = MarkOccurrences(PlainText(articleRuns_), searchText);
  articleRuns_ = RenderMarkedText(marked, articleStyle_, colors_);
  events_->PaneChanged(Pane::Article);
}

void Engine::RedrawEntry() {
  if (!LineOfRow(LastShownRow_)) return;
  const std::vector<std::string> finds = std::move(findTexts_);
  ShowEntry(LastShownRow_);
  for (const std::string& text : finds) FindInItem(text);
}

std::string_view Engine::ShownHeadword() const {
  const std::optional<std::string_view> line = LineOfRow(LastShownRow_);
  return line ? Headword(*line) : std::string_view{};
}

const std::vector<StyledRun>& Engine::PaneRuns(Pane pane) const {
  return pane == Pane::Head ? headRuns_ : articleRuns_;
}

void Engine::SetPaneStyle(Pane pane, PaneStyle style) {
  (pane == Pane::Head ? headStyle_ : articleStyle_) = style;
}

PaneStyle Engine::GetPaneStyle(Pane pane) const { return pane == Pane::Head ? headStyle_ : articleStyle_; }

void Engine::SetLabelsPath(std::string path) {
  labelsPath_ = std::move(path);
  labels_.reset();
}

std::string_view Engine::ExplainLabel(const StyledRun& run) const {
  if (run.font != kTextFont) return {};
  const std::string_view shown = Trim(run.text);  // "n.", or "pl " of a label closed by a space
  if (shown.empty() || shown.size() > 32) return {};
  if (!labels_) {
    try {
      labels_ = labelsPath_.empty() ? LabelTable() : LabelTable::Load(labelsPath_);
    } catch (const FileError&) {
      labels_ = LabelTable();  // no explanations; the entry shows as ever
    }
  }
  return labels_->Explain(kLabelStart + std::string(shown));
}

}  // namespace trovik
