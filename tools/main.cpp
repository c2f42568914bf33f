// trovik-import [--progress] [--hunspell DIR] BASE OUTPUT: builds the dictionary file, and
// beside it the forms table and the spelling index, from a dictd dictionary.
#include <iostream>
#include <string>
#include <vector>

#include "file_error.h"
#include "importer.h"

namespace {

int Usage() {
  std::cerr << "usage: trovik-import [--progress] [--hunspell DIR] BASE OUTPUT\n"
               "  BASE   a dictd dictionary without its extensions, e.g. /usr/share/dictd/mueller7\n"
               "  OUTPUT the dictionary file to write, e.g. DICT/dict1.txts\n"
               "  --progress      print \"N%\" lines as the import goes\n"
               "  --hunspell DIR  where en_US and ru_RU .aff/.dic are (default /usr/share/hunspell);\n"
               "                  without them word forms come from the dictionary's own references\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  trovik::ImportOptions options;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--progress")
      // For a program that runs the import behind a progress display.
      options.progress = [](int percent) { std::cout << percent << "%" << std::endl; };
    else if (arg == "--hunspell" && i + 1 < argc && *argv[i + 1])
      options.hunspellFolder = argv[++i];
    else if (arg.starts_with("--hunspell=") && arg.size() > 11)
      options.hunspellFolder = arg.substr(11);
    else if (arg.starts_with("--"))
      return Usage();
    else
      paths.push_back(arg);
  }
  if (paths.size() != 2) return Usage();
  try {
    const trovik::ImportReport report = trovik::ImportDictd(paths[0], paths[1], options);
    std::cout << trovik::FormatReport(report, paths[1]);
    return 0;
  } catch (const trovik::FileError& e) {
    std::cerr << "trovik-import: " << e.what() << '\n';
    return 1;
  }
}
