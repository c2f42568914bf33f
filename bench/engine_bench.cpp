// Speed and memory of the engine's hot paths on generated dictionaries.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "cp1251.h"
#include "engine.h"
#include "generated_dictionary.h"
#include "line_index.h"
#include "text_rules.h"
#include "text_search.h"

namespace trovik::bench {
namespace {

const std::string& Text(std::size_t lines) {
  static std::map<std::size_t, std::string> cache;
  auto& text = cache[lines];
  if (text.empty()) text = GenerateDictionary(lines);
  return text;
}

std::string FileOf(std::size_t lines) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("trovik-bench-" + std::to_string(::getpid()) + "-" + std::to_string(lines)))
                               .string();
  if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary) << Text(lines);
  return path;
}

void LoadAndSplit(benchmark::State& state) {
  const std::size_t lines = static_cast<std::size_t>(state.range(0));
  const std::string path = FileOf(lines);
  const auto heap = [] {
    const auto m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);  // small blocks and mmapped ones
  };
  double overhead = 0;
  for (auto _ : state) {
    const double before = heap();
    Dictionary d = Dictionary::Load(path);
    overhead = heap() - before;  // the file's bytes have a mapping of their own
    benchmark::DoNotOptimize(d.size());
  }
  state.counters["bytes"] = static_cast<double>(Text(lines).size());
  state.counters["line_list_bytes"] = overhead;
  std::filesystem::remove(path);
}
BENCHMARK(LoadAndSplit)->Arg(46000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The load of a file with its line index beside it, as trovik-import leaves it.
void LoadWithIndex(benchmark::State& state) {
  const std::string path = FileOf(static_cast<std::size_t>(state.range(0)));
  std::ofstream(LineIndexPath(path), std::ios::binary) << Dictionary::MakeLineIndex(path);
  for (auto _ : state) {
    Dictionary d = Dictionary::Load(path);
    benchmark::DoNotOptimize(d.size());
  }
  std::filesystem::remove(LineIndexPath(path));
  std::filesystem::remove(path);
}
BENCHMARK(LoadWithIndex)->Arg(46000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The middle line's headword, a key that finds a run of one or a few lines.
std::string MiddleKey(const Dictionary& d) { return std::string(Headword(d[d.size() / 2])); }

void PrefixLookupWarm(benchmark::State& state) {
  Engine e;
  e.SetDictionary(Dictionary::FromBytes(Text(static_cast<std::size_t>(state.range(0)))));
  e.SetSearchText(MiddleKey(e.GetDictionary()));
  for (auto _ : state) {
    e.ResetQueryMode();
    e.PrefixLookup(false);
    benchmark::DoNotOptimize(e.ResultLines().data());
  }
  state.counters["rows"] = static_cast<double>(e.ResultLines().size());
}
BENCHMARK(PrefixLookupWarm)->Arg(46000)->Arg(1000000)->Unit(benchmark::kNanosecond);

void RunSearchOfOneLetter(benchmark::State& state) {  // Enter on "s": list of ~1/26 of all lines
  Engine e;
  e.SetDictionary(Dictionary::FromBytes(Text(46000)));
  e.SetSearchText("s");
  for (auto _ : state) {
    e.ResetQueryMode();
    e.RunSearch();
    e.PaintSelectedRow();
  }
  state.counters["rows"] = static_cast<double>(e.ResultLines().size());
}
BENCHMARK(RunSearchOfOneLetter)->Unit(benchmark::kMicrosecond);

void OrderedCharsSearch(benchmark::State& state) {
  Engine e;
  e.SetDictionary(Dictionary::FromBytes(Text(static_cast<std::size_t>(state.range(0)))));
  e.SetSearchText("abc");
  for (auto _ : state) {
    e.ResetQueryMode();
    e.OrderedCharsSearch();
  }
  state.counters["rows"] = static_cast<double>(e.ResultLines().size());
}
BENCHMARK(OrderedCharsSearch)->Arg(46000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Two words of the middle line's article ("word; word"), a phrase about one entry holds.
std::string MiddlePhrase(const Dictionary& d) {
  const std::string_view line = d[d.size() / 2];
  const std::size_t from = line.find("\xEA\xEE\xF8\xEA\xE0 ") + 6;  // after "кошка "
  return std::string(line.substr(from, line.find(", ", from) - from));
}

// The text search over every article: a phrase in one entry, and "кошка", which every
// generated article holds (all of them ranked, 200 kept).
void TextSearch(benchmark::State& state, bool everywhere) {
  Engine e;
  e.SetDictionary(Dictionary::FromBytes(Text(static_cast<std::size_t>(state.range(0)))));
  e.SetSearchText(everywhere ? "\xEA\xEE\xF8\xEA\xE0" : MiddlePhrase(e.GetDictionary()));
  for (auto _ : state) {
    e.ResetQueryMode();
    e.TextSearch();
    benchmark::DoNotOptimize(e.ResultLines().data());
  }
  state.counters["rows"] = static_cast<double>(e.ResultLines().size());
}
BENCHMARK_CAPTURE(TextSearch, one_entry, false)->Arg(46000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TextSearch, every_entry, true)->Arg(46000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// An entry of about N characters, the largest the dictionary has (11,000) and the bound
// a hostile line reaches (1,000,000).
void ShowEntryOfLength(benchmark::State& state) {
  std::string line = "headword  [h\x80\x8Aw\x83:d] ";
  for (int sense = 1; line.size() < static_cast<std::size_t>(state.range(0)); ++sense)
    line += "_n. " + std::to_string(sense) + ") \xEA\xEE\xF8\xEA\xE0 {cat} `bold` \\it\\ @acc@ |";
  Engine e;
  e.SetDictionary(Dictionary::FromBytes(line));
  e.SetSearchText("headword");
  e.RunSearch();
  for (auto _ : state) {
    e.ShowEntry(0);
    benchmark::DoNotOptimize(e.PaneRuns(Pane::Article).data());
  }
  state.counters["runs"] = static_cast<double>(e.PaneRuns(Pane::Article).size());
}
BENCHMARK(ShowEntryOfLength)->Arg(11000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// --- The real dictionary (DICT/dict1.txts beside the working folder, or TROVIK_DICT) ----

const std::string& RealDictionaryPath() {
  static const std::string path = std::getenv("TROVIK_DICT") ? std::getenv("TROVIK_DICT") : "DICT/dict1.txts";
  return path;
}

// One lookup as Enter runs it, on the real dictionary with its rescue tables (mapped once,
// outside the timing, as in a window that has searched before).
void RealLookup(benchmark::State& state, const char* utf8, bool rescue) {
  if (!std::filesystem::exists(RealDictionaryPath())) {
    state.SkipWithError("no DICT/dict1.txts: run in the build folder after scripts/run.sh");
    return;
  }
  Engine e;
  e.SetDictionary(Dictionary::Load(RealDictionaryPath()));
  e.SetRescueTables(RescueTables::Beside(RealDictionaryPath()));
  e.SetRescue(rescue);
  e.SetSearchText(Utf8ToCp1251(utf8));
  e.RunSearch();
  for (auto _ : state) {
    e.ResetQueryMode();
    e.SetSearchText(Utf8ToCp1251(utf8));
    e.RunSearch();
    benchmark::DoNotOptimize(e.ResultLines().data());
  }
  int rescued = 0;
  for (int r = 0; r < e.RowCount(); ++r) rescued += e.RowVia(r) != RescueKind::None;
  state.counters["rows"] = static_cast<double>(e.ResultLines().size());
  state.counters["rescued"] = rescued;
}
BENCHMARK_CAPTURE(RealLookup, exact_cat_rescue_off, "cat", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RealLookup, exact_cat_rescue_on, "cat", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RealLookup, form_went, "went", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RealLookup, form_delayu, "делаю", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RealLookup, layout_ghbdtn, "ghbdtn", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RealLookup, spelling_recieve, "recieve", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RealLookup, spelling_sabaka, "сабака", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RealLookup, spelling_of_20_letters, "abcdefghijklmnopqrst", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RealLookup, spelling_rescue_off, "recieve", false)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(RealLookup, text_in_a_nutshell, "in a nutshell", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RealLookup, text_na_sedmom_nebe, "на седьмом небе", true)->Unit(benchmark::kMicrosecond);

// The text search itself (F3, trovik-cli --text) on the real dictionary.
void RealTextSearch(benchmark::State& state, const char* utf8) {
  if (!std::filesystem::exists(RealDictionaryPath())) {
    state.SkipWithError("no DICT/dict1.txts: run in the build folder after scripts/run.sh");
    return;
  }
  Engine e;
  e.SetDictionary(Dictionary::Load(RealDictionaryPath()));
  e.SetSearchText(Utf8ToCp1251(utf8));
  for (auto _ : state) {
    e.ResetQueryMode();
    e.TextSearch();
    benchmark::DoNotOptimize(e.ResultLines().data());
  }
  state.counters["rows"] = static_cast<double>(e.ResultLines().size());
}
BENCHMARK_CAPTURE(RealTextSearch, in_a_nutshell, "in a nutshell")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RealTextSearch, through_thick_and_thin, "through thick and thin")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RealTextSearch, na_sedmom_nebe, "на седьмом небе")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RealTextSearch, three_letters_the, "the")->Unit(benchmark::kMicrosecond);

// The first rescue of a process: the tables mapped and their pages read (from the page
// cache), as in a trovik-cli run.
void RealFirstRescue(benchmark::State& state) {
  if (!std::filesystem::exists(RealDictionaryPath())) {
    state.SkipWithError("no DICT/dict1.txts: run in the build folder after scripts/run.sh");
    return;
  }
  Engine e;
  e.SetDictionary(Dictionary::Load(RealDictionaryPath()));
  e.SetRescue(true);
  for (auto _ : state) {
    e.SetRescueTables(RescueTables::Beside(RealDictionaryPath()));
    e.ResetQueryMode();
    e.SetSearchText("recieve");
    e.RunSearch();
  }
}
BENCHMARK(RealFirstRescue)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trovik::bench

BENCHMARK_MAIN();
