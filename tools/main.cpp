// trovik-import BASE OUTPUT: builds the dictionary file from a dictd dictionary.
#include <iostream>

#include "file_error.h"
#include "importer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: trovik-import BASE OUTPUT\n"
                 "  BASE   a dictd dictionary without its extensions, e.g. /usr/share/dictd/mueller7\n"
                 "  OUTPUT the dictionary file to write, e.g. DICT/dict1.txts\n";
    return 2;
  }
  try {
    const trovik::ImportReport report = trovik::ImportDictd(argv[1], argv[2]);
    std::cout << trovik::FormatReport(report, argv[2]);
    return 0;
  } catch (const trovik::FileError& e) {
    std::cerr << "trovik-import: " << e.what() << '\n';
    return 1;
  }
}
