// trovik-cli: the dictionary's searches and entries in a terminal, and as JSON.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "cp1251.h"
#include "data_places.h"
#include "dictionary_build.h"
#include "engine.h"
#include "json_output.h"
#include "label_table.h"
#include "options.h"
#include "speech.h"
#include "text_output.h"
#include "version.h"

using namespace trovik;

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "trovik-cli: %s\n", message.c_str());
  return 2;
}

// The sound system's libraries write their own complaints to standard error while they
// look for a device; they are held back, so a failure reads as one line of ours.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

// Speaks the shown headword and/or writes its sound; returns a message on failure.
std::string Speak(const cli::Options& opts, std::string_view headword) {
  try {
    if (!opts.wavPath.empty()) WriteWav(opts.wavPath, Synthesize(headword));
    if (opts.say) {
      const QuietStandardError quiet;
      Play(headword);
    }
  } catch (const FileError& e) {
    return e.what();
  }
  return {};
}

// The dictionary of the data places. An installed program's first use without one
// builds it from mueller7-dict, saying so in one line. Throws FileError naming every
// place looked at when there is none.
std::string DefaultDictionary() {
  const DataPlaces& places = CurrentPlaces();
  if (const auto found = places.FoundDictionary(); !found.empty()) return found.string();
  const auto build = FirstStartBuild(places);
  if (!build) throw FileError(places.MissingDictionaryMessage());
  std::fprintf(stderr, "trovik-cli: building the dictionary %s from %s, once (a few seconds)\n",
               build->target.string().c_str(), build->source.c_str());
  RunDictionaryBuild(*build, {});
  return build->target.string();
}

}  // namespace

int main(int argc, char** argv) {
  cli::Options opts;
  try {
    opts = cli::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const cli::UsageError& e) {
    return Fail(e.message + "\n" + cli::kUsage);
  }

  if (opts.version) {
    std::printf("trovik-cli %s\n", kVersion);
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write the output");
  }

  Engine engine;
  std::string dictPath;
  try {
    dictPath = opts.dictPath.empty() ? DefaultDictionary() : opts.dictPath;
    engine.SetDictionary(Dictionary::Load(dictPath));
  } catch (const FileError& e) {
    return Fail(e.what());
  }
  // Rows for what the words may mean, from the tables beside the dictionary (mapped only
  // when a search needs them).
  engine.SetRescue(!opts.exact);
  engine.SetRescueTables(RescueTables::Beside(dictPath));
  engine.SetLabelsPath(LabelsPathFor(dictPath));
  if (opts.dark) engine.SetColorScheme(ColorScheme::Dark());

  std::vector<std::string> words;
  for (const std::string& word : opts.words) words.push_back(Utf8ToCp1251(word));
  engine.SetSearchText(SearchTextFromWords(words));
  if (opts.ordered)
    engine.OrderedCharsSearch();
  else if (opts.text)
    engine.TextSearch();
  else
    engine.RunSearch();

  const int found = static_cast<int>(engine.ResultLines().size());
  int shownRow = -1;
  if (found > 0) {
    if (opts.row >= found)
      return Fail("--row " + std::to_string(opts.row) + " is past the last row (" +
                  std::to_string(found) + " found)");
    engine.SelectRow(opts.row);
    engine.PaintSelectedRow();
    shownRow = opts.row;
    if (opts.mark) engine.FindInItem(Utf8ToCp1251(*opts.mark));
  }

  std::string out;
  if (opts.json)
    out = cli::ToJson(engine, shownRow);
  else if (opts.list)
    out = cli::FormatList(engine, false);
  else
    out = cli::FormatResult(engine, isatty(STDOUT_FILENO) == 1, opts.labels);
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (std::fflush(stdout) != 0) return Fail("cannot write the output");
  if (found > 0 && (opts.say || !opts.wavPath.empty()))
    if (const std::string failure = Speak(opts, engine.ShownHeadword()); !failure.empty()) return Fail(failure);
  return found > 0 ? 0 : 1;
}
