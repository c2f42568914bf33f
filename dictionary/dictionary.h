#pragma once
// The dictionary: one Windows-1251 text file, one entry per line, held in memory.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "file_error.h"

namespace trovik {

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
  ~Dictionary();
  Dictionary(Dictionary&&) noexcept;
  Dictionary& operator=(Dictionary&&) noexcept;

  /// Splits text already in memory.
  static Dictionary FromBytes(std::string_view bytes);

  /// Maps a file read-only and takes its lines from its line index (FILE.lines) when that
  /// was made from this very file, else splits it; a file that cannot be mapped (a pipe)
  /// is read. Throws FileError when the file cannot be opened or read (missing, a
  /// directory, no permission, out of memory, content of 4 GiB or more).
  static Dictionary Load(const std::string& path);

  /// The line index of the file as it is now, to be kept beside it as
  /// LineIndexPath(path) (line_index.h). Throws FileError as Load does, and for a file
  /// that is not a regular file.
  static std::string MakeLineIndex(const std::string& path);

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::string_view operator[](std::size_t i) const {
    // Kept within the content, so even a damaged index cannot lead outside it.
    std::size_t end = std::min<std::size_t>(starts_[i + 1], contentSize_);
    const std::size_t begin = std::min<std::size_t>(starts_[i], end);
    if (end > begin && text_[end - 1] == '\n') --end;
    if (end > begin && text_[end - 1] == '\r') --end;
    return {text_ + begin, end - begin};
  }
  /// The first `length` bytes of line i, for a reader that knows the line is that long
  /// (its headword's length, say): it is not looked at beyond them, where the line ends.
  std::string_view Prefix(std::size_t i, std::size_t length) const {
    const std::size_t begin = std::min<std::size_t>(starts_[i], contentSize_);
    return {text_ + begin, std::min(length, contentSize_ - begin)};
  }
  /// The file's content (up to its end or a NUL byte): every line with its line end, so a
  /// scan of the whole dictionary needs no walk line by line; line i starts at
  /// operator[](i).data() - AllText().data(), in order.
  ///
  ///     Dictionary::FromBytes("a  1\r\nb  2\r\n").AllText() == "a  1\r\nb  2\r\n"
  std::string_view AllText() const;

 private:
  struct Storage;
  explicit Dictionary(std::unique_ptr<Storage> storage);

  std::unique_ptr<Storage> storage_;  // the bytes and the line starts, wherever they are
  const char* text_;
  const std::uint32_t* starts_;  // count_ + 1 of them: line i is [starts_[i], starts_[i + 1])
  std::size_t count_ = 0;
  std::size_t contentSize_ = 0;
};

}  // namespace trovik
