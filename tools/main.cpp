// trovik-import [--progress] BASE OUTPUT: builds the dictionary file from a dictd dictionary.
#include <cstring>
#include <iostream>

#include "file_error.h"
#include "importer.h"

int main(int argc, char** argv) {
  // --progress: "N%" lines on standard output as the import goes, for a program that
  // runs it behind a progress display.
  const bool progress = argc > 1 && std::strcmp(argv[1], "--progress") == 0;
  if (progress) {
    --argc;
    ++argv;
  }
  if (argc != 3) {
    std::cerr << "usage: trovik-import [--progress] BASE OUTPUT\n"
                 "  BASE   a dictd dictionary without its extensions, e.g. /usr/share/dictd/mueller7\n"
                 "  OUTPUT the dictionary file to write, e.g. DICT/dict1.txts\n";
    return 2;
  }
  trovik::ImportProgress tell;
  if (progress) tell = [](int percent) { std::cout << percent << "%" << std::endl; };
  try {
    const trovik::ImportReport report = trovik::ImportDictd(argv[1], argv[2], tell);
    std::cout << trovik::FormatReport(report, argv[2]);
    return 0;
  } catch (const trovik::FileError& e) {
    std::cerr << "trovik-import: " << e.what() << '\n';
    return 1;
  }
}
