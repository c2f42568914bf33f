#include "forms_table.h"

#include <filesystem>

#include "sort_key.h"

namespace trovik {

std::string FormsTablePathFor(const std::string& dictionaryPath) {
  return (std::filesystem::path(dictionaryPath).parent_path() / "forms.txts").string();
}

std::string FormsLine(std::string_view form, const std::vector<std::string>& bases) {
  std::string line(form);
  for (const std::string& base : bases) (line += '\t') += base;
  return line;
}

std::string_view FormOfLine(std::string_view line) { return line.substr(0, line.find('\t')); }

std::vector<std::string_view> FormBases(std::string_view table, std::string_view key) {
  // Bisects byte offsets: [lo, hi) holds whole lines, lo at the start of one. The probe is
  // the line that holds the middle byte, found by stepping back to the line end before it.
  std::size_t lo = 0, hi = table.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    const std::size_t lf = mid == 0 ? std::string_view::npos : table.rfind('\n', mid - 1);
    const std::size_t start = lf == std::string_view::npos || lf < lo ? lo : lf + 1;
    const std::size_t end = std::min(table.find('\n', start), table.size());
    const std::string_view line = table.substr(start, end - start);
    const std::string_view form = FormOfLine(line);
    if (KeyBefore(form, key)) {
      lo = end + 1;
    } else if (KeyBefore(key, form)) {
      hi = start;
    } else {
      std::vector<std::string_view> bases;
      for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;) {
        const std::size_t next = line.find('\t', tab + 1);
        const std::string_view base = line.substr(tab + 1, next == std::string_view::npos ? next : next - tab - 1);
        if (!base.empty()) bases.push_back(base);
        tab = next;
      }
      return bases;
    }
  }
  return {};
}

}  // namespace trovik
