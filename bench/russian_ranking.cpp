// russian_ranking DICT WORDS.tsv: where the obvious English word stands in the Russian line
// a reader sees for each common Russian word of the list (a measurement, not a test).
//
//     build/russian_ranking build/DICT/dict1.txts bench/russian_words.tsv
//
// Each word is looked up as typed in the search box; the shown entry is row 0. Its items
// are the ";"-separated texts with a leading "(spelling)" dropped; the word counts as first
// when item 1 is one of its English words ("/"-separated), and in the first three when one
// of items 1-3 is. Words spelt with "ё" are measured again spelt with "е", as most people
// type them.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cp1251.h"
#include "engine.h"
#include "text_rules.h"

using namespace trovik;

namespace {

std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> parts;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(sep, from);
    parts.emplace_back(Trim(text.substr(from, at - from)));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

// The English items of the entry shown for `word` (Windows-1251), or none when the first
// row is not the word itself.
std::vector<std::string> ShownItems(Engine& engine, const std::string& word) {
  engine.ResetQueryMode();
  engine.SetSearchText(word);
  engine.RunSearch();
  if (engine.ResultLines().empty() || engine.RowText(0) != word) return {};
  engine.SelectRow(0);
  engine.PaintSelectedRow();
  std::vector<std::string> items;
  for (std::string item : Split(PlainText(engine.PaneRuns(Pane::Article)), ';')) {
    if (!item.empty() && item[0] == '(') item = std::string(Trim(item.substr(item.find(')') + 1)));
    items.push_back(item);
  }
  return items;
}

// 0-based place of the first item that is one of `english`, or -1.
int Place(const std::vector<std::string>& items, const std::vector<std::string>& english) {
  for (std::size_t i = 0; i < items.size(); ++i)
    for (const std::string& e : english)
      if (items[i] == e) return static_cast<int>(i);
  return -1;
}

struct Tally {
  int words = 0, first = 0, firstThree = 0;
  void Add(int place) {
    ++words;
    first += place == 0;
    firstThree += place >= 0 && place < 3;
  }
  void Print(const char* what) const {
    std::printf("%s: %d words, %d first (%.0f %%), %d in the first three (%.0f %%)\n", what, words, first,
                100.0 * first / (words ? words : 1), firstThree, 100.0 * firstThree / (words ? words : 1));
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: russian_ranking DICT WORDS.tsv\n";
    return 2;
  }
  Engine engine;
  try {
    engine.SetDictionary(Dictionary::Load(argv[1]));
  } catch (const FileError& e) {
    std::cerr << "russian_ranking: " << e.what() << '\n';
    return 2;
  }
  std::ifstream list(argv[2]);
  if (!list) {
    std::cerr << "russian_ranking: cannot read " << argv[2] << '\n';
    return 2;
  }
  Tally all, withoutYo;
  for (std::string row; std::getline(list, row);) {
    if (row.empty() || row[0] == '#') continue;
    const std::size_t tab = row.find('\t');
    if (tab == std::string::npos) continue;
    const std::string word = Utf8ToCp1251(row.substr(0, tab));
    std::vector<std::string> english = Split(row.substr(tab + 1), '/');
    const std::vector<std::string> items = ShownItems(engine, word);
    const int place = Place(items, english);
    all.Add(place);
    std::string shown;
    for (std::size_t i = 0; i < items.size() && i < 5; ++i) shown += (i ? "; " : "") + items[i];
    std::printf("%-3s %-16s %s\n", place < 0 ? "-" : std::to_string(place + 1).c_str(), row.substr(0, tab).c_str(),
                Cp1251ToUtf8(items.empty() ? "(no line)" : shown).c_str());
    std::string plain = word;
    for (char& c : plain) c = c == '\xB8' ? '\xE5' : c;  // ё -> е
    if (plain != word) withoutYo.Add(Place(ShownItems(engine, plain), english));
  }
  all.Print("as listed");
  withoutYo.Print("\"ё\" words typed with \"е\"");
  return 0;
}
