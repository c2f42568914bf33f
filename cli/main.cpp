// trovik-cli: the dictionary's searches and entries in a terminal, and as JSON.
#include <unistd.h>

#include <cstdio>

#include "cp1251.h"
#include "dictionary_path.h"
#include "engine.h"
#include "json_output.h"
#include "options.h"
#include "text_output.h"

using namespace trovik;

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "trovik-cli: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  cli::Options opts;
  try {
    opts = cli::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const cli::UsageError& e) {
    return Fail(e.message + "\n" + cli::kUsage);
  }

  Engine engine;
  try {
    engine.SetDictionary(Dictionary::Load(opts.dictPath.empty() ? cli::DefaultDictionaryPath() : opts.dictPath));
  } catch (const FileError& e) {
    return Fail(e.what());
  }
  if (opts.dark) engine.SetColorScheme(ColorScheme::Dark());

  std::vector<std::string> words;
  for (const std::string& word : opts.words) words.push_back(Utf8ToCp1251(word));
  engine.SetSearchText(SearchTextFromWords(words));
  if (opts.ordered)
    engine.OrderedCharsSearch();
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
    out = cli::FormatList(engine);
  else
    out = cli::FormatResult(engine, isatty(STDOUT_FILENO) == 1);
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (std::fflush(stdout) != 0) return Fail("cannot write the output");
  return found > 0 ? 0 : 1;
}
