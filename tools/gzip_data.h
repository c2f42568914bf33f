#pragma once
// gzip decompression through zlib. dictzip files (.dict.dz) are ordinary gzip with an
// extra header field, so this reads them whole.

#include <string>
#include <string_view>

namespace trovik {

/// Decompresses gzip data (one or more members, as `cat a.gz b.gz` makes), checking
/// each member's CRC. Throws FileError naming `name` on corrupt or truncated data.
std::string Gunzip(std::string_view compressed, const std::string& name);

/// Compresses text as one gzip member (tests build dictzip-like fixtures with it).
std::string Gzip(std::string_view text);

}  // namespace trovik
