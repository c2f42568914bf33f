#pragma once
// The dictionary: one Windows-1251 text file, one entry per line, held in memory.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "file_error.h"

namespace trovik {

namespace detail {
// Frees a dictionary's bytes: a mapping of `mappedLength` bytes, or (0) an array from new[].
struct FreeText {
  std::size_t mappedLength = 0;
  void operator()(char* text) const;
};
}  // namespace detail

/// The dictionary file's lines in file order, indexed from 0, never changed after the load.
///
/// Line ends are CR LF, a lone LF or a lone CR (LF CR is two line ends); a last line
/// without a line end is still a line; a line end at the very end adds no empty line;
/// a NUL byte ends the content.
///
///     auto d = Dictionary::FromBytes("cat  [kat] n.\r\ndog  n.");
///     d.size() == 2; d[1] == "dog  n."
class Dictionary {
 public:
  Dictionary();

  /// Splits text already in memory.
  static Dictionary FromBytes(std::string_view bytes);

  /// Reads a whole file in one piece and splits it; throws FileError when the file
  /// cannot be opened or read (missing, a directory, no permission, out of memory).
  static Dictionary Load(const std::string& path);

  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  std::string_view operator[](std::size_t i) const { return lines_[i]; }

 private:
  using Text = std::unique_ptr<char[], detail::FreeText>;
  static Text AllocateText(std::size_t size);
  Dictionary(Text text, std::size_t size);

  Text text_;  // the file's bytes; on the heap, so moves keep the views valid
  std::vector<std::string_view> lines_;
};

}  // namespace trovik
