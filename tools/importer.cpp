/*
 * Turns parsed dictd entries into the dictionary's sorted lines, its side files and the import's
 * report. BuildDictionary sorts entries by kind, rebuilds real articles and feeds their headwords
 * to the reverse index, which makes the Russian half; it then sorts and checks every line and
 * throws before anything is written. BuildWordForms needs those finished lines to build the forms
 * table and spelling index. ImportDictd runs both, maps their progress into one range, writes the
 * files, and FormatReport turns the counts into text.
 */
#include "importer.h"

#include <chrono>
#include <filesystem>
#include <sstream>

#include "dictionary.h"
#include "entry_rebuild.h"
#include "file_error.h"
#include "forms_table.h"
#include "line_index.h"
#include "markup.h"
#include "output_check.h"
#include "reverse_index.h"
#include "sort_key.h"
#include "spelling_index.h"
#include "text_rules.h"
#include "whole_file.h"
#include "word_forms.h"

namespace trovik {
namespace {

enum class EntryKind { Header, Label, Abbreviation, Real };

// The checks run in order: header names first, then the label marker, then a first byte of 0x80 or
// above, and everything else is a real article.
EntryKind KindOf(const DictdEntry& e) {
  if (e.word.rfind("00-database", 0) == 0 || e.word.rfind("00database", 0) == 0) return EntryKind::Header;
  if (e.word[0] == kLabelStart) return EntryKind::Label;
  if (static_cast<unsigned char>(e.word[0]) >= 0x80) return EntryKind::Abbreviation;  // "тж.", "гл. обр."
  return EntryKind::Real;
}

// "_n.\n   noun существительное\n" -> "_n.  noun существительное".
std::string SideLine(const DictdEntry& e, FixCounts& scratch) {
  // The body's first line is the label itself and the rest is its explanation, joined by two
  // spaces; a body with no newline gives an empty explanation.
  const std::size_t eol = e.body.find('\n');
  const std::string_view head = Trim(std::string_view(e.body).substr(0, eol));
  const std::string_view rest = eol == std::string::npos ? std::string_view{} : std::string_view(e.body).substr(eol + 1);
  return ArticleToCp1251(head, scratch, false) + "  " + ArticleToCp1251(rest, scratch, false);
}

// What a correct line must still hold of its source entry.
std::vector<std::string> LostWords(const DictdEntry& e, const std::string& line) {
  // The scratch counts are thrown away, so this check does not add to the fixes the report shows.
  FixCounts scratch;
  const std::size_t eol = e.body.find('\n');
  // A one-line body has nothing after its headword line to compare.
  if (eol == std::string::npos) return {};
  const std::string source = ArticleToCp1251(std::string_view(e.body).substr(eol + 1), scratch);
  return MissingFromLine(line, WordsOf(source), TranscriptionsOf(source));
}

// Every line ends with "\n", the last included; no lines give an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& l : lines) size += l.size() + 1;
  std::string bytes;
  bytes.reserve(size);
  for (const auto& l : lines) {
    bytes += l;
    bytes += '\n';
  }
  return bytes;
}

// Replaces a file as a whole, creating its folder first when needed.
void WriteOutput(const std::string& path, const std::string& bytes) {
  const std::filesystem::path target(path);
  std::error_code ec;
  // The error-code form keeps create_directories from throwing. A folder that could not be made is
  // left for the write itself to meet.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  ReplaceWholeFile(path, bytes);
}

}  // namespace

ImportResult BuildDictionary(const std::vector<DictdEntry>& entries, const ImportProgress& progress) {
  ImportResult result;
  ImportReport& report = result.report;
  report.indexEntries = entries.size();
  std::vector<std::string> problems;
  // The first ten problems are kept and one "..." marks that there were more; the rest are
  // dropped.
  auto problem = [&](const std::string& headword, const std::string& what) {
    if (problems.size() < 10) problems.push_back("\"" + headword + "\": " + what);
    else if (problems.size() == 10) problems.emplace_back("...");
  };

  ReverseIndex reverse;
  std::vector<std::string>& lines = result.lines;
  lines.reserve(entries.size() * 3);
  // Rebuilding the entries takes most of the time; the Russian half and the sort the rest.
  int told = -1;
  const auto tell = [&](int percent) {
    if (progress && percent > told) progress(told = percent);
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const DictdEntry& e = entries[i];
    // The entries span 0 to 90: entry 500 of 1000 reports 45. With no entries the loop never runs,
    // so nothing divides by zero.
    tell(static_cast<int>(i * 90 / entries.size()));
    switch (KindOf(e)) {
      case EntryKind::Header: ++report.headers; continue;
      // Labels and abbreviations skip the rebuild and the reverse index and go only to the side
      // file.
      case EntryKind::Label: ++report.labels; result.labelLines.push_back(SideLine(e, report.fixes)); continue;
      case EntryKind::Abbreviation:
        ++report.abbreviations;
        result.labelLines.push_back(SideLine(e, report.fixes));
        continue;
      case EntryKind::Real: break;
    }
    RebuiltEntry rebuilt = RebuildEntry(e.body, report.fixes);
    if (rebuilt.headword.empty()) {
      problem(e.word, "the article has no headword");
      continue;
    }
    // A failed check does not drop the line; problems only pile up until the throw after sorting.
    for (const std::string& p : LineFormProblems(rebuilt.line)) problem(e.word, p);
    for (const std::string& lost : LostWords(e, rebuilt.line)) problem(e.word, "lost " + lost);
    reverse.Add(rebuilt.headword, rebuilt.blocks);
    lines.push_back(std::move(rebuilt.line));
  }
  // Counted before the Russian lines join the same vector.
  report.englishLines = lines.size();

  tell(90);
  // reverse.Lines fills in yoLines as it makes the Russian lines.
  std::vector<std::string> russian = reverse.Lines(report.yoLines);
  report.russianLines = russian.size();
  for (std::string& line : russian) {
    for (const std::string& p : LineFormProblems(line)) problem(std::string(Headword(line)), p);
    lines.push_back(std::move(line));
  }

  tell(95);
  // The two halves are sorted together, so the Russian lines fall among the English ones.
  // FirstOutOfOrder then checks the result of the sort.
  SortIntoDictionaryOrder(lines);
  SortIntoDictionaryOrder(result.labelLines);
  if (const std::size_t bad = FirstOutOfOrder(lines); bad < lines.size())
    problem(std::string(Headword(lines[bad])), "out of order");
  report.plainAfterVariant = PlainAfterVariant(lines);

  // Every stage runs before the throw, so the message lists problems from all of them. Nothing has
  // been written yet, since writing happens in ImportDictd.
  if (!problems.empty()) {
    std::string message = "the rebuilt dictionary failed its checks, nothing written:";
    for (const std::string& p : problems) message += "\n  " + p;
    throw FileError(message);
  }
  // Each line plus its newline, the same bytes Joined will produce.
  report.bytes = 0;
  for (const auto& l : lines) report.bytes += l.size() + 1;
  tell(100);
  return result;
}

void BuildWordForms(ImportResult& result, const ImportOptions& options) {
  FormsReport& report = result.report.forms;
  WordForms forms(result.lines);
  for (const char* language : {"en_US", "ru_RU"}) {
    const std::string stem = (std::filesystem::path(options.hunspellFolder) / language).string();
    // Each language stands alone: a FileError while reading or parsing one is recorded in sources
    // and the other still runs. Other exceptions propagate.
    try {
      const HunspellAffixes affixes = HunspellAffixes::Parse(ReadWholeFile(stem + ".aff"), stem + ".aff");
      const std::size_t added = forms.AddHunspell(affixes, ReadWholeFile(stem + ".dic"));
      report.sources.push_back(std::string(language) + ": " + std::to_string(added) + " forms");
    } catch (const FileError& e) {
      report.sources.push_back(std::string(language) + ": left out, " + e.what());
    }
  }
  // Cross-references from the dictionary's own lines are added after both Hunspell sources.
  const std::size_t referred = forms.AddCrossReferences(result.lines);
  report.sources.push_back("cross-references: " + std::to_string(referred) + " forms");

  result.formLines = forms.TableLines();
  if (const std::vector<std::string> problems = forms.Problems(result.formLines); !problems.empty()) {
    std::string message = "the forms table failed its checks, nothing written:";
    for (const std::string& p : problems) message += "\n  " + p;
    throw FileError(message);
  }
  report.forms = result.formLines.size();
  report.bases = forms.BaseCount();
  const std::vector<SpellingEntry> keys = forms.SpellingEntries();
  report.spellingKeys = keys.size();
  result.spellingIndex = SpellingIndexBytes(keys);
  report.tableBytes = 0;
  // Counted the same way as Joined writes the table.
  for (const auto& l : result.formLines) report.tableBytes += l.size() + 1;
  report.spellingBytes = result.spellingIndex.size();
}

ImportReport ImportDictd(const std::string& base, const std::string& output, const ImportOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  const ImportProgress& progress = options.progress;
  if (progress) progress(0);
  const std::vector<DictdEntry> entries = ReadDictd(base);
  // Reading and writing take about a twentieth of the time each, the word forms a quarter.
  const auto scaled = [&](int percent) {
    // BuildDictionary's 0 to 100 maps onto 5 to 70: its 90 becomes 5 + 58 = 63. The word forms
    // report nothing between 70 and 95.
    if (progress) progress(5 + percent * 65 / 100);
  };
  ImportResult result = BuildDictionary(entries, scaled);
  BuildWordForms(result, options);
  if (progress) progress(95);
  WriteOutput(LabelsPathFor(output), Joined(result.labelLines));
  WriteOutput(FormsTablePathFor(output), Joined(result.formLines));
  WriteOutput(SpellingIndexPathFor(output), result.spellingIndex);
  WriteOutput(output, Joined(result.lines));
  // The line index is given the output path, so it comes after that file has been written.
  WriteOutput(LineIndexPath(output), Dictionary::MakeLineIndex(output));
  if (progress) progress(100);
  // The time covers the whole import, the writing included.
  result.report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result.report;
}

std::string FormatReport(const ImportReport& r, const std::string& output) {
  const FixCounts& f = r.fixes;
  std::ostringstream out;
  out << "read " << r.indexEntries << " entries; skipped " << r.headers << " headers, " << r.labels << " labels and "
      << r.abbreviations << " abbreviations (kept in " << LabelsPathFor(output) << ")\n";
  out << "fixed: " << f.gluedNumbers << " glued numbers, " << f.hyphensRejoined << " wrapped hyphenated words rejoined, "
      << f.reservedRewritten << " reserved characters rewritten, " << f.spaceRunsCollapsed << " runs of spaces collapsed, "
      << f.strayDigitsRemoved << " stray digits removed from headwords, " << f.transcriptionsCopied
      << " first transcriptions copied to the headword\n";
  // The warning line appears only when some character could not be encoded.
  if (f.unencodable > 0) out << "warning: " << f.unencodable << " characters had no Windows-1251 or phonetic code and became \"?\"\n";
  out << "checked: headword gaps, markers, brackets, order (" << r.plainAfterVariant
      << " plain headwords after another spelling), every word and transcription kept in its order\n";
  out << "wrote " << output << ": " << r.englishLines << " English + " << r.russianLines << " Russian lines ("
      << r.yoLines << " of them \"е\" spellings) = " << r.englishLines + r.russianLines << " lines, " << r.bytes
      << " bytes in ";
  // Fixed notation with two decimals applies to the seconds: 3.14159 prints as "3.14".
  out.precision(2);
  out << std::fixed << r.seconds << " s, and its line index " << LineIndexPath(output) << "\n";
  const FormsReport& forms = r.forms;
  out << "word forms from ";
  // The sources are joined by "; ".
  for (std::size_t i = 0; i < forms.sources.size(); ++i) out << (i ? "; " : "") << forms.sources[i];
  out << "\nchecked: forms sorted, every headword of a form in the dictionary\n";
  out << "wrote " << FormsTablePathFor(output) << ": " << forms.forms << " forms of " << forms.bases << " headwords, "
      << forms.tableBytes << " bytes; " << SpellingIndexPathFor(output) << ": " << forms.spellingKeys
      << " headword keys, " << forms.spellingBytes << " bytes\n";
  return out.str();
}

}  // namespace trovik
