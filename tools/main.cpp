// trovik-import [--progress] BASE OUTPUT: builds the dictionary file from a dictd dictionary.
// trovik-import --index FILE: writes the line index of a dictionary file made elsewhere.
#include <cstring>
#include <iostream>

#include "dictionary.h"
#include "file_error.h"
#include "importer.h"
#include "line_index.h"
#include "whole_file.h"

int main(int argc, char** argv) {
  const bool indexOnly = argc == 3 && std::strcmp(argv[1], "--index") == 0;
  // --progress: "N%" lines on standard output as the import goes, for a program that
  // runs it behind a progress display.
  const bool progress = argc > 1 && std::strcmp(argv[1], "--progress") == 0;
  if (progress) {
    --argc;
    ++argv;
  }
  if (argc != 3 || (!indexOnly && argv[1][0] == '-')) {
    std::cerr << "usage: trovik-import [--progress] BASE OUTPUT\n"
                 "       trovik-import --index FILE\n"
                 "  BASE   a dictd dictionary without its extensions, e.g. /usr/share/dictd/mueller7\n"
                 "  OUTPUT the dictionary file to write, e.g. DICT/dict1.txts (with its line index\n"
                 "         DICT/dict1.txts.lines)\n"
                 "  FILE   a dictionary file made otherwise: writes only its line index\n";
    return 2;
  }
  trovik::ImportProgress tell;
  if (progress) tell = [](int percent) { std::cout << percent << "%" << std::endl; };
  try {
    if (indexOnly) {
      const std::string path = argv[2];
      trovik::ReplaceWholeFile(trovik::LineIndexPath(path), trovik::Dictionary::MakeLineIndex(path));
      std::cout << "wrote " << trovik::LineIndexPath(path) << "\n";
      return 0;
    }
    const trovik::ImportReport report = trovik::ImportDictd(argv[1], argv[2], tell);
    std::cout << trovik::FormatReport(report, argv[2]);
    return 0;
  } catch (const trovik::FileError& e) {
    std::cerr << "trovik-import: " << e.what() << '\n';
    return 1;
  }
}
