#pragma once
// The rescue: headwords the user may have meant when the typed word is an inflected form,
// was typed in the other keyboard layout, or is misspelt. The search itself runs
// unchanged; the rescue only adds rows to what it found. No Qt.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spelling_index.h"
#include "whole_file.h"

namespace trovik {

/// Why a row is in the list. The rescue tries its kinds in this order; a new kind goes
/// before kCount, with its name in RescueKindName and its note in RescueNote.
enum class RescueKind {
  None,      ///< found by the search itself
  Form,      ///< the headword of an inflected form: "делать" for "делаю"
  Layout,    ///< the text typed in the other keyboard layout: "привет" for "ghbdtn"
  Spelling,  ///< a headword within two edits: "receive" for "recieve"
  Text,      ///< an entry whose article holds the text: "nutshell" for "in a nutshell"
  kCount
};

/// The name of a kind in trovik-cli's JSON ("form", "layout", "spelling", "text"); nullptr for None.
const char* RescueKindName(RescueKind kind);

/// At most this many rows are added to one search.
inline constexpr std::size_t kMaxRescuedRows = 5;

/// A dictionary line the rescue adds, and why.
struct RescuedRow {
  std::int32_t line;
  RescueKind via;
};

/// The forms table and the spelling index of one dictionary. Files are opened and mapped
/// at the first rescue that needs them, never before; a missing or damaged file leaves its
/// kind without rows.
class RescueTables {
 public:
  RescueTables() = default;
  /// The tables beside a dictionary file (FormsTablePathFor, SpellingIndexPathFor).
  static RescueTables Beside(const std::string& dictionaryPath);
  /// Tables held in memory (tests, benchmarks).
  static RescueTables FromBytes(std::string forms, std::string spelling);

  /// The forms table's bytes; "" when there is none.
  std::string_view Forms();
  /// The spelling index (empty when there is none).
  SpellingIndex Spelling();

 private:
  void Open();

  std::string formsPath_, spellingPath_;
  bool opened_ = false;
  std::optional<MappedFile> formsFile_, spellingFile_;
  std::string formsBytes_, spellingBytes_;
};

/// The dictionary line of a headword key (the plain spelling where several lines share the
/// key), or nothing.
using FindHeadword = std::function<std::optional<std::int32_t>(std::string_view key)>;

/// The dictionary lines whose article holds a text, best first (text_search.h's FindText).
using FindInEntries = std::function<std::vector<std::int32_t>(std::string_view text)>;

/// The rows to add for a search box text, at most kMaxRescuedRows, each line once:
/// - Form: the headwords the forms table gives for the typed key; for a key with "ё", also
///   its "е" spelling as a headword and its forms;
/// - Layout, only when the typed key begins no headword: the text in the other layout, as a
///   headword or as a form;
/// - Spelling, only when the typed key begins no headword and nothing above was found: the
///   headwords within two edits (one for keys of 3 or 4 characters, none below), nearest first,
///   then the most common;
/// - Text, only when the typed key begins no headword and is two or more words or a Russian
///   word: the entries whose article holds the text as typed, into the rows left.
/// `typed` is the trimmed search box text as typed; a text longer than any headword can be
/// finds nothing and is not looked at, so the work is bounded whatever is typed.
std::vector<RescuedRow> FindRescues(std::string_view typed, bool beginsHeadword, RescueTables& tables,
                                    const FindHeadword& findHeadword, const FindInEntries& findInEntries = {});

/// What the rescued rows of a list are, for its hint: "Added: base form of «делаю»".
/// `kinds` holds the kinds present (in any order, repeats allowed); "" when there are none.
std::string RescueNote(std::string_view typed, const std::vector<RescueKind>& kinds);

}  // namespace trovik
