/*
 * Inflates gzip data into a string and deflates text into one gzip member, both through zlib's
 * streaming interface. Gunzip hands zlib its input in slices no larger than a uInt can count and
 * grows the output buffer round by round. After each member ends it resets the stream, so
 * concatenated members come out as one text.
 */
#include "gzip_data.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "file_error.h"

namespace trovik {
namespace {

constexpr int kGzipWindow = 16 + MAX_WBITS;  // 16: a gzip wrapper, not a zlib one
// Each round's output room lies between 64 KiB and 1 MiB.
constexpr std::size_t kMinChunk = 64 << 10, kChunk = 1 << 20;

uInt ChunkSize(std::size_t left) {
  // avail_in is a uInt, so input larger than UINT_MAX goes in as several slices of at most
  // UINT_MAX bytes.
  return static_cast<uInt>(std::min<std::size_t>(left, UINT_MAX));
}

}  // namespace

std::string Gunzip(std::string_view compressed, const std::string& name) {
  if (compressed.empty()) throw FileError("cannot read " + name + ": the file is empty");
  z_stream zs{};
  if (inflateInit2(&zs, kGzipWindow) != Z_OK) throw FileError("cannot read " + name + ": zlib failed to start");
  std::string out;
  out.reserve(compressed.size() * 4);
  auto* in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  std::size_t inLeft = compressed.size();
  zs.next_in = in;
  zs.avail_in = ChunkSize(inLeft);
  for (;;) {
    // Room grows with the output, so a small file costs no megabyte of zeroed memory.
    const std::size_t used = out.size();
    // The room equals the output so far, clamped: with 200 KiB written the next round gets 200
    // KiB, with 3 MiB it gets 1 MiB.
    const std::size_t room = std::clamp(used, kMinChunk, kChunk);
    out.resize(used + room);
    zs.next_out = reinterpret_cast<Bytef*>(out.data() + used);
    zs.avail_out = static_cast<uInt>(room);
    const uInt before = zs.avail_in;
    const int rc = inflate(&zs, Z_NO_FLUSH);
    // inLeft counts input not yet consumed, including the part still in avail_in, so it reaches 0
    // only when every byte has passed through inflate.
    inLeft -= before - zs.avail_in;
    out.resize(used + (room - zs.avail_out));
    if (rc == Z_STREAM_END) {
      if (inLeft == 0) break;
      inflateReset(&zs);  // another gzip member follows
    } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
      std::string why = zs.msg ? zs.msg : "invalid data";
      inflateEnd(&zs);
      throw FileError("cannot read " + name + ": corrupt compressed data (" + why + ")");
    } else if (rc == Z_BUF_ERROR && inLeft == 0) {
      inflateEnd(&zs);
      throw FileError("cannot read " + name + ": the compressed data is truncated");
    }
    // The next slice is loaded only once zlib has used up the current one.
    if (zs.avail_in == 0 && inLeft > 0) zs.avail_in = ChunkSize(inLeft);
  }
  inflateEnd(&zs);
  return out;
}

std::string Gzip(std::string_view text) {
  z_stream zs{};
  deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY);
  // deflateBound sizes the buffer for a single deflate call with Z_FINISH, so one call writes the
  // whole member.
  std::string out(deflateBound(&zs, static_cast<uLong>(text.size())), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

}  // namespace trovik
