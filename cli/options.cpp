/*
 * Turns the argument list into an Options value in one left-to-right pass. Arguments that do not
 * start with "--", and every argument after a bare "--", are words; the rest must match an option
 * name exactly. An option's value comes either after "=" in the same argument or from the next
 * argument, which is then used up. Options that conflict, and an empty word list, are checked only
 * after the loop, so their order on the line does not matter. Every error is thrown as UsageError.
 */
#include "options.h"

#include <charconv>

namespace trovik::cli {

const char* const kUsage =
    "usage: trovik-cli [--dict FILE] [--ordered | --text] [--exact] [--row N] [--mark TEXT] [--dark] [--labels] "
    "[--json | --list] [--say] [--wav FILE] WORD...";

namespace {

// from_chars must use up the whole text, so "2x" and "" fail. A value too big for int fails with
// result_out_of_range. "-1" parses but is then rejected by the sign check.
int ParseRow(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 0)
    throw UsageError{"--row takes a row number from 0 on, not '" + text + "'"};
  return value;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  bool optionsEnd = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    // A lone "-" or a single-dash "-x" lacks the "--" prefix, so it becomes a word.
    if (optionsEnd || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      o.words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnd = true;
      continue;
    }
    std::optional<std::string> inlineValue;
    // Splits at the first '=': "--mark=a=b" gives name "--mark" and value "a=b". "--dict=" counts
    // as a given empty value, so it reaches the empty-name check.
    if (const auto eq = arg.find('='); eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      arg.resize(eq);
    }
    // Without an inline value this takes the next argument whatever it is, so "--mark --json" sets
    // mark to "--json".
    const auto value = [&]() -> std::string {
      if (inlineValue) return *inlineValue;
      if (i + 1 >= args.size()) throw UsageError{arg + " needs a value"};
      return args[++i];
    };
    const auto flag = [&](bool& target) {
      if (inlineValue) throw UsageError{arg + " takes no value"};
      target = true;
    };
    if (arg == "--version") {
      flag(o.version);
    } else if (arg == "--dict") {
      o.dictPath = value();
      if (o.dictPath.empty()) throw UsageError{"--dict needs a file name"};
    } else if (arg == "--row") {
      o.row = ParseRow(value());
    } else if (arg == "--mark") {
      o.mark = value();
    } else if (arg == "--ordered") {
      flag(o.ordered);
    } else if (arg == "--text") {
      flag(o.text);
    } else if (arg == "--exact") {
      flag(o.exact);
    } else if (arg == "--dark") {
      flag(o.dark);
    } else if (arg == "--json") {
      flag(o.json);
    } else if (arg == "--list") {
      flag(o.list);
    } else if (arg == "--labels") {
      flag(o.labels);
    } else if (arg == "--say") {
      flag(o.say);
    } else if (arg == "--wav") {
      o.wavPath = value();
      if (o.wavPath.empty()) throw UsageError{"--wav needs a file name"};
    } else {
      throw UsageError{"unknown option " + arg};
    }
  }
  if (o.json && o.list) throw UsageError{"--json and --list exclude each other"};
  if (o.ordered && o.text) throw UsageError{"--ordered and --text exclude each other"};
  // Only --version may come without a word.
  if (o.words.empty() && !o.version) throw UsageError{"no word to look up"};
  return o;
}

}  // namespace trovik::cli
