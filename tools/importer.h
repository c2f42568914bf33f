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
};

/// Told how far an import has come, in percent (0 to 100, never going back).
using ImportProgress = std::function<void(int percent)>;

/// The dictionary lines (sorted, checked) and the side file's lines.
struct ImportResult {
  std::vector<std::string> lines;
  std::vector<std::string> labelLines;  // "_n.  noun существительное", sorted
  ImportReport report;
};

/// Rebuilds, generates the Russian half, sorts by the normalised headword (equal keys
/// keep their order) and checks the result. Throws FileError listing the first problems
/// when a check fails. `progress`, when given, hears 0 to 100 over the entries.
ImportResult BuildDictionary(const std::vector<DictdEntry>& entries, const ImportProgress& progress = {});

/// The whole import: reads BASE.index with BASE.dict or BASE.dict.dz, writes OUTPUT and,
/// beside it, "labels.txts" (the label explanations). Each file is replaced atomically; on
/// any failure (missing or corrupt source, a failed check, an unwritable folder) it throws
/// FileError and leaves what was there before. `progress`, when given, hears how far it is.
///
///     ImportDictd("/usr/share/dictd/mueller7", "DICT/dict1.txts");
ImportReport ImportDictd(const std::string& base, const std::string& output, const ImportProgress& progress = {});

/// The report as lines for the terminal, naming the output file.
std::string FormatReport(const ImportReport& report, const std::string& output);

}  // namespace trovik
