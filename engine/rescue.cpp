#include "rescue.h"

#include <algorithm>

#include "cp1251.h"
#include "forms_table.h"
#include "keyboard.h"
#include "text_rules.h"

namespace trovik {
namespace {

// No headword is this long: a longer text is no form, no word in the other layout and no
// misspelling, and is not looked at (which keeps a pasted megabyte cheap).
constexpr std::size_t kLongestRescuedText = 256;

// How far a misspelling may be from its headword: short keys are near too many words.
int SpellingEdits(std::size_t keyLength) { return keyLength < 3 ? 0 : keyLength < 5 ? 1 : 2; }

// Two or more words: "in a nutshell".
bool IsPhrase(std::string_view key) {
  return std::any_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// Written in Cyrillic: "заплетающимся".
bool IsRussian(std::string_view key) {
  return std::any_of(key.begin(), key.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0xC0 || b == 0xA8 || b == 0xB8;
  });
}

class Collector {
 public:
  explicit Collector(const FindHeadword& find) : find_(find) {}
  bool Full() const { return rows_.size() >= kMaxRescuedRows; }
  bool Empty() const { return rows_.empty(); }
  void Add(std::string_view key, RescueKind via) {
    if (Full()) return;
    const std::optional<std::int32_t> line = find_(key);
    if (!line) return;
    AddLine(*line, via);
  }
  void AddLine(std::int32_t line, RescueKind via) {
    if (!Full() && std::none_of(rows_.begin(), rows_.end(), [&](const RescuedRow& r) { return r.line == line; }))
      rows_.push_back({line, via});
  }
  void AddForms(std::string_view forms, std::string_view key, RescueKind via) {
    for (std::string_view base : FormBases(forms, key)) Add(base, via);
  }
  std::vector<RescuedRow> Take() { return std::move(rows_); }

 private:
  const FindHeadword& find_;
  std::vector<RescuedRow> rows_;
};

}  // namespace

const char* RescueKindName(RescueKind kind) {
  switch (kind) {
    case RescueKind::Form: return "form";
    case RescueKind::Layout: return "layout";
    case RescueKind::Spelling: return "spelling";
    case RescueKind::Text: return "text";
    case RescueKind::None:
    case RescueKind::kCount: break;
  }
  return nullptr;
}

RescueTables RescueTables::Beside(const std::string& dictionaryPath) {
  RescueTables t;
  t.formsPath_ = FormsTablePathFor(dictionaryPath);
  t.spellingPath_ = SpellingIndexPathFor(dictionaryPath);
  return t;
}

RescueTables RescueTables::FromBytes(std::string forms, std::string spelling) {
  RescueTables t;
  t.formsBytes_ = std::move(forms);
  t.spellingBytes_ = std::move(spelling);
  return t;
}

void RescueTables::Open() {
  if (opened_) return;
  opened_ = true;
  // A table that cannot be mapped is a table the rescue does without.
  try {
    if (!formsPath_.empty()) formsFile_.emplace(formsPath_);
  } catch (const FileError&) {
  }
  try {
    if (!spellingPath_.empty()) spellingFile_.emplace(spellingPath_);
  } catch (const FileError&) {
  }
}

std::string_view RescueTables::Forms() {
  Open();
  if (formsPath_.empty()) return formsBytes_;
  return formsFile_ ? formsFile_->Bytes() : std::string_view{};
}

SpellingIndex RescueTables::Spelling() {
  Open();
  if (spellingPath_.empty()) return SpellingIndex(spellingBytes_);
  return spellingFile_ ? SpellingIndex(spellingFile_->Bytes()) : SpellingIndex();
}

std::vector<RescuedRow> FindRescues(std::string_view typed, bool beginsHeadword, RescueTables& tables,
                                    const FindHeadword& findHeadword, const FindInEntries& findInEntries) {
  if (typed.size() > kLongestRescuedText) return {};
  const std::string key = NormalizeKey(typed);
  if (key.empty()) return {};
  Collector rows(findHeadword);
  rows.AddForms(tables.Forms(), key, RescueKind::Form);
  // Russian typed with "ё" where the dictionary writes "е" ("ёлки", "ёлка").
  if (const std::string plain = WithoutYo(key); plain != key) {
    if (!findHeadword(key)) rows.Add(plain, RescueKind::Form);
    rows.AddForms(tables.Forms(), plain, RescueKind::Form);
  }
  // A key that begins some headword is a word or a prefix typed on purpose: only its forms
  // are added, so typing "dict" or "сло" lists exactly what it always did.
  if (beginsHeadword) return rows.Take();

  // "-" and "'" are keys of the other layout ("э" is on "'"), so the text is converted as
  // typed and normalised after.
  if (const std::string other = NormalizeKey(OtherLayout(typed)); !other.empty() && other != key) {
    rows.Add(other, RescueKind::Layout);
    rows.AddForms(tables.Forms(), other, RescueKind::Layout);
  }
  if (rows.Empty()) {
    for (std::string_view near : tables.Spelling().Near(key, SpellingEdits(key.size()), kMaxRescuedRows))
      rows.Add(near, RescueKind::Spelling);
  }
  // An idiom ("in a nutshell") or a Russian word that is no headword ("заплетающимся")
  // stands inside entries; the best of them fill the rows left.
  if (findInEntries && !rows.Full() && (IsPhrase(key) || IsRussian(key))) {
    for (std::int32_t line : findInEntries(typed)) rows.AddLine(line, RescueKind::Text);
  }
  return rows.Take();
}

std::string RescueNote(std::string_view typed, const std::vector<RescueKind>& kinds) {
  const std::string quoted = "\xAB" + std::string(typed) + "\xBB";  // «typed»
  std::string note;
  for (int k = 1; k < static_cast<int>(RescueKind::kCount); ++k) {
    const auto kind = static_cast<RescueKind>(k);
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) continue;
    note += note.empty() ? "Added: " : "; ";
    switch (kind) {
      case RescueKind::Form: note += "base form of " + quoted; break;
      case RescueKind::Layout: note += quoted + " in the other keyboard layout"; break;
      case RescueKind::Spelling: note += "spellings near " + quoted; break;
      case RescueKind::Text: note += "entries holding " + quoted; break;
      case RescueKind::None:
      case RescueKind::kCount: break;
    }
  }
  return note;
}

}  // namespace trovik
