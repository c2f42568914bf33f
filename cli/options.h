#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trovik::cli {

/// What the command line asks for.
struct Options {
  std::string dictPath;          // --dict FILE; empty: the program's own dictionary
  bool ordered = false;          // --ordered: the ordered-characters search
  bool exact = false;            // --exact: the search alone, no rescued rows
  bool text = false;             // --text: the entries whose article holds the words
  int row = 0;                   // --row N: the result row whose entry is shown
  std::optional<std::string> mark;  // --mark TEXT: Find in item on the shown article
  bool dark = false;             // --dark: the dark colour scheme
  bool json = false;             // --json
  bool list = false;             // --list
  bool labels = false;           // --labels: after the entry, what its labels mean
  bool say = false;              // --say: speak the shown headword
  std::string wavPath;           // --wav FILE: write the shown headword's sound; empty: none
  bool version = false;          // --version: print the version and look nothing up
  std::vector<std::string> words;  // UTF-8, as given
};

/// Parses the arguments after the program name; throws UsageError with a one-line
/// message on anything it cannot take. Example: {"--row", "2", "cat"} -> row 2, words {"cat"}.
Options ParseOptions(const std::vector<std::string>& args);

struct UsageError {
  std::string message;
};

extern const char* const kUsage;

}  // namespace trovik::cli
