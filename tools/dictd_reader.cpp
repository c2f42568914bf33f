/*
 * Loads a dictd dictionary. It reads the index text and the article data, taking the plain .dict
 * or else gunzipping the .dict.dz whole. It then walks the index line by line, decodes each base64
 * offset and length, and cuts the article out of the data. Every failure is reported as FileError
 * naming the file and, for index lines, the line number.
 */
#include "dictd_reader.h"

#include <filesystem>

#include "file_error.h"
#include "gzip_data.h"
#include "whole_file.h"

namespace trovik {
namespace {

int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::string Corrupt(const std::string& file, std::size_t lineNo, const std::string& why) {
  return "corrupt index " + file + ", line " + std::to_string(lineNo) + ": " + why;
}

}  // namespace

std::optional<std::uint64_t> DecodeDictdNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) return std::nullopt;  // 8 digits = 48 bits, plenty
  std::uint64_t value = 0;
  for (char c : digits) {
    const int d = Base64Digit(c);
    if (d < 0) return std::nullopt;
    // Each digit shifts the value six bits: "Bi" gives 1, then 1*64 + 34 = 98.
    value = value * 64 + static_cast<std::uint64_t>(d);
  }
  return value;
}

std::vector<DictdEntry> ReadDictd(const std::string& base) {
  const std::string indexPath = base + ".index";
  const std::string index = ReadWholeFile(indexPath);

  std::string dictPath = base + ".dict";
  std::string data;
  std::error_code ec;
  // With the error_code form, exists does not throw; an error counts as absent, so the .dz name is
  // tried next.
  if (std::filesystem::exists(dictPath, ec)) {
    data = ReadWholeFile(dictPath);
  } else {
    dictPath += ".dz";
    if (!std::filesystem::exists(dictPath, ec))
      throw FileError("cannot read " + base + ".dict or " + dictPath + ": No such file or directory");
    data = Gunzip(ReadWholeFile(dictPath), dictPath);
  }

  return ParseDictd(index, data, indexPath, dictPath);
}

std::vector<DictdEntry> ParseDictd(std::string_view index, std::string_view data, const std::string& indexPath,
                                   const std::string& dictPath) {
  std::vector<DictdEntry> entries;
  std::size_t lineNo = 0;
  for (std::size_t pos = 0; pos < index.size();) {
    std::size_t end = index.find('\n', pos);
    if (end == std::string::npos) end = index.size();
    std::string_view line(index.data() + pos, end - pos);
    // After the last line, pos may pass index.size() by one, which ends the loop.
    pos = end + 1;
    ++lineNo;
    // CRLF files are accepted, and skipped blank lines still count in lineNo so messages match the
    // file.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    // Exactly two tabs are required; a missing second tab or a third tab rejects the line.
    if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos)
      throw FileError(Corrupt(indexPath, lineNo, "expected word TAB offset TAB length"));
    const auto offset = DecodeDictdNumber(line.substr(tab1 + 1, tab2 - tab1 - 1));
    const auto length = DecodeDictdNumber(line.substr(tab2 + 1));
    if (!offset || !length) throw FileError(Corrupt(indexPath, lineNo, "offset or length is not a dictd number"));
    if (tab1 == 0) throw FileError(Corrupt(indexPath, lineNo, "empty word"));
    // The length is compared with size minus offset, so offset plus length cannot overflow. The
    // first test keeps that subtraction from wrapping.
    if (*offset > data.size() || *length > data.size() - *offset)
      throw FileError(Corrupt(indexPath, lineNo, "entry lies beyond the end of " + dictPath));
    entries.push_back({std::string(line.substr(0, tab1)), std::string(data.substr(*offset, *length))});
  }
  if (entries.empty()) throw FileError("corrupt index " + indexPath + ": it holds no entries");
  return entries;
}

}  // namespace trovik
