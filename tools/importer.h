#pragma once
// The importer: a dictd dictionary (Mueller's English-Russian, as Debian packages it) to
// the one sorted Windows-1251 dictionary file, both directions.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "dictd_reader.h"
#include "fix_counts.h"
#include "label_table.h"  // LabelsPathFor: where the label explanations go

namespace trovik {

/// Told how far an import has come, in percent (0 to 100, never going back).
using ImportProgress = std::function<void(int percent)>;

/// Where the forms of words come from besides the dictionary's own cross-references, and
/// who hears how far the import is.
struct ImportOptions {
  /// The folder of Hunspell dictionaries (en_US.aff/.dic, ru_RU.aff/.dic); a missing
  /// dictionary is left out and reported, and the import goes on without it.
  std::string hunspellFolder = "/usr/share/hunspell";
  ImportProgress progress = {};  // when given, hears 0 to 100
};

/// What went into the forms table and the spelling index.
struct FormsReport {
  std::vector<std::string> sources;  // "en_US: 64,551 forms", "ru_RU: missing (...)", ...
  std::size_t forms = 0;             // lines of the table
  std::size_t bases = 0;             // distinct headwords they lead to
  std::size_t spellingKeys = 0;      // headword keys in the spelling index
  std::size_t tableBytes = 0, spellingBytes = 0;
};

/// What an import read, skipped, fixed and wrote.
struct ImportReport {
  std::size_t indexEntries = 0;
  std::size_t headers = 0;        // "00-database-*"
  std::size_t labels = 0;         // "_n." ... : the list of labels, kept in the side file
  std::size_t abbreviations = 0;  // "тж.", "гл. обр." ... : kept in the side file too
  std::size_t englishLines = 0;
  std::size_t russianLines = 0;   // "е" spellings included
  std::size_t yoLines = 0;        // of those, "е" spellings of items spelt with "ё"
  std::size_t plainAfterVariant = 0;  // plain spellings after another of their key: 0
  std::size_t bytes = 0;
  double seconds = 0;
  FixCounts fixes;
  FormsReport forms;
};

/// The dictionary lines (sorted, checked) and the side files' contents.
struct ImportResult {
  std::vector<std::string> lines;
  std::vector<std::string> labelLines;  // "_n.  noun существительное", sorted
  std::vector<std::string> formLines;   // "mice\tmouse", sorted (see forms_table.h)
  std::string spellingIndex;            // the spelling index's bytes
  ImportReport report;
};

/// Rebuilds, generates the Russian half, sorts by the normalised headword (equal keys
/// keep their order) and checks the result. Throws FileError listing the first problems
/// when a check fails. `progress`, when given, hears 0 to 100 over the entries.
ImportResult BuildDictionary(const std::vector<DictdEntry>& entries, const ImportProgress& progress = {});

/// The forms table and the spelling index of finished dictionary lines: forms from the
/// Hunspell dictionaries that `options` names and from the lines' own cross-references.
/// Throws FileError listing the first problems when the table fails its checks.
void BuildWordForms(ImportResult& result, const ImportOptions& options);

/// The whole import: reads BASE.index with BASE.dict or BASE.dict.dz, writes OUTPUT and,
/// beside it, "labels.txts" (the label explanations), "forms.txts" (the forms table) and
/// "spelling.bin" (the spelling index). Each file is replaced atomically; on any failure
/// (missing or corrupt source, a failed check, an unwritable folder) it throws FileError
/// and leaves what was there before. `options.progress`, when given, hears how far it is.
///
///     ImportDictd("/usr/share/dictd/mueller7", "DICT/dict1.txts");
ImportReport ImportDictd(const std::string& base, const std::string& output, const ImportOptions& options = {});

/// The report as lines for the terminal, naming the output file.
std::string FormatReport(const ImportReport& report, const std::string& output);

}  // namespace trovik
