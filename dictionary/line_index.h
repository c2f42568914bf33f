#pragma once
// The line index of a dictionary file, kept beside it as FILE.lines: where each of its
// lines starts. trovik-import writes it once; a lookup then maps the file and the index
// and reads only the lines its search touches, instead of splitting megabytes into lines
// first. An index counts only for the very file it was made from (same size, same time
// of last change, also as a copy that keeps times to the microsecond or the second has
// it); for any other the file is split as before.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "whole_file.h"

namespace trovik {

/// "DICT/dict1.txts" -> "DICT/dict1.txts.lines".
std::string LineIndexPath(const std::string& textPath);

/// The bytes of an index: a header (magic "TROVIKLI", version, the stamp, the content's
/// size before any NUL byte, the line count n), then n + 1 line starts as 32-bit numbers
/// in this machine's byte order, the last one being the content's size. Line i is
/// [start i, start i+1) less its line end.
std::string EncodeLineIndex(const FileStamp& stamp, std::span<const std::uint32_t> starts);

/// The n + 1 line starts of an index made for a file with this stamp; empty when the
/// bytes are no such index (another file's, another version, damaged).
std::span<const std::uint32_t> DecodeLineIndex(std::string_view bytes, const FileStamp& stamp);

}  // namespace trovik
