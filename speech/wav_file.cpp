// The WAV file of a spoken sound.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "speech.h"

namespace trovik {
namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFFu);
}

}  // namespace

void WriteWav(const std::string& path, const Sound& sound) {
  const auto fail = [&](const std::string& why) { return FileError("cannot write " + path + ": " + why); };
  constexpr std::uint64_t kHeaderRest = 36;  // the RIFF size counts everything after its own field
  const std::uint64_t dataBytes = std::uint64_t{sound.samples.size()} * 2;
  if (dataBytes + kHeaderRest > std::numeric_limits<std::uint32_t>::max())
    throw fail("the sound is too long for a WAV file");
  const auto rate = static_cast<std::uint32_t>(sound.sampleRate);

  std::string bytes = "RIFF";
  PutLittleEndian(bytes, static_cast<std::uint32_t>(dataBytes + kHeaderRest), 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);        // size of the format block
  PutLittleEndian(bytes, 1, 2);         // PCM
  PutLittleEndian(bytes, 1, 2);         // one channel
  PutLittleEndian(bytes, rate, 4);      // samples per second
  PutLittleEndian(bytes, rate * 2, 4);  // bytes per second
  PutLittleEndian(bytes, 2, 2);         // bytes per sample
  PutLittleEndian(bytes, 16, 2);        // bits per sample
  bytes += "data";
  PutLittleEndian(bytes, static_cast<std::uint32_t>(dataBytes), 4);
  bytes.reserve(bytes.size() + dataBytes);
  for (const std::int16_t sample : sound.samples) PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);

  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw fail(std::strerror(errno));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int writeErrno = errno;
  if (std::fclose(file) != 0 || !written) throw fail(std::strerror(written ? errno : writeErrno));
}

}  // namespace trovik
