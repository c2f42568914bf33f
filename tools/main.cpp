// trovik-import [--progress] [--hunspell DIR] BASE OUTPUT: builds the dictionary file, and
// beside it the forms table and the spelling index, from a dictd dictionary.
// trovik-import --index FILE: writes the line index of a dictionary file made elsewhere.
#include <iostream>
#include <string>
#include <vector>

#include "dictionary.h"
#include "file_error.h"
#include "importer.h"
#include "line_index.h"
#include "whole_file.h"

namespace {

int Usage() {
  std::cerr << "usage: trovik-import [--progress] [--hunspell DIR] BASE OUTPUT\n"
               "       trovik-import --index FILE\n"
               "  BASE   a dictd dictionary without its extensions, e.g. /usr/share/dictd/mueller7\n"
               "  OUTPUT the dictionary file to write, e.g. DICT/dict1.txts (with its line index\n"
               "         DICT/dict1.txts.lines)\n"
               "  FILE   a dictionary file made otherwise: writes only its line index\n"
               "  --progress      print \"N%\" lines as the import goes\n"
               "  --hunspell DIR  where en_US and ru_RU .aff/.dic are (default /usr/share/hunspell);\n"
               "                  without them word forms come from the dictionary's own references\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 2 && args[0] == "--index") {
      const std::string& path = args[1];
      trovik::ReplaceWholeFile(trovik::LineIndexPath(path), trovik::Dictionary::MakeLineIndex(path));
      std::cout << "wrote " << trovik::LineIndexPath(path) << "\n";
      return 0;
    }
    trovik::ImportOptions options;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < args.size(); ++i) {
      const std::string& arg = args[i];
      if (arg == "--progress")
        // For a program that runs the import behind a progress display.
        options.progress = [](int percent) { std::cout << percent << "%" << std::endl; };
      else if (arg == "--hunspell" && i + 1 < args.size() && !args[i + 1].empty())
        options.hunspellFolder = args[++i];
      else if (arg.starts_with("--hunspell=") && arg.size() > 11)
        options.hunspellFolder = arg.substr(11);
      else if (arg.starts_with("-"))
        return Usage();
      else
        paths.push_back(arg);
    }
    if (paths.size() != 2) return Usage();
    const trovik::ImportReport report = trovik::ImportDictd(paths[0], paths[1], options);
    std::cout << trovik::FormatReport(report, paths[1]);
    return 0;
  } catch (const trovik::FileError& e) {
    std::cerr << "trovik-import: " << e.what() << '\n';
    return 1;
  }
}
