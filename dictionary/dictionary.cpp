#include "dictionary.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

#include "whole_file.h"

namespace trovik {
namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  // LF and CR LF files hold exactly one line per LF (plus a last one without): counting
  // them first spares growing, copying and page-faulting the list.
  std::size_t lfs = 0;
  for (const char* q = begin; q < end; ++q, ++lfs) {
    q = static_cast<const char*>(std::memchr(q, '\n', static_cast<std::size_t>(end - q)));
    if (!q) break;
  }
  std::vector<std::string_view> lines;
  lines.reserve(lfs + 1);
  const char* p = begin;
  const char* nextLf = nullptr;  // the next LF at or after p, cached so CR-only files stay linear
  while (p < end) {
    if (nextLf < p) {
      nextLf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      if (!nextLf) nextLf = end;
    }
    const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(nextLf - p)));
    if (cr) {
      lines.emplace_back(p, static_cast<std::size_t>(cr - p));
      p = (cr + 1 < end && cr[1] == '\n') ? cr + 2 : cr + 1;
    } else {
      lines.emplace_back(p, static_cast<std::size_t>(nextLf - p));
      p = nextLf + 1;
    }
  }
  if (lines.capacity() > lines.size() + lines.size() / 4) lines.shrink_to_fit();
  return lines;
}

}  // namespace

void detail::FreeText::operator()(char* text) const {
  if (mappedLength)
    ::munmap(text, mappedLength);
  else
    delete[] text;
}

// A large text goes into memory of its own, aligned for huge pages: reading and scanning
// a dictionary of megabytes in small pages costs thousands of page faults and TLB misses,
// which on some machines take longer than everything else a lookup does.
Dictionary::Text Dictionary::AllocateText(std::size_t size) {
  constexpr std::size_t kHuge = std::size_t{2} << 20;
  if (size >= kHuge) {
    const std::size_t length = (size + kHuge - 1) / kHuge * kHuge;
    void* raw = ::mmap(nullptr, length + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw != MAP_FAILED) {
      const auto start = reinterpret_cast<std::uintptr_t>(raw);
      const std::uintptr_t aligned = (start + kHuge - 1) / kHuge * kHuge;
      if (aligned > start) ::munmap(raw, aligned - start);
      if (const std::uintptr_t tail = start + length + kHuge - (aligned + length))
        ::munmap(reinterpret_cast<void*>(aligned + length), tail);
      ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);  // a hint; may be refused
      return Text(reinterpret_cast<char*>(aligned), detail::FreeText{length});
    }
  }
  return Text(new char[size]);
}

Dictionary::Dictionary() = default;

Dictionary::Dictionary(Text text, std::size_t size) : text_(std::move(text)) {
  if (const void* nul = std::memchr(text_.get(), '\0', size))
    size = static_cast<std::size_t>(static_cast<const char*>(nul) - text_.get());
  lines_ = SplitLines(std::string_view(text_.get(), size));
}

Dictionary Dictionary::FromBytes(std::string_view bytes) {
  Text text = AllocateText(bytes.size());
  if (!bytes.empty()) std::memcpy(text.get(), bytes.data(), bytes.size());
  return Dictionary(std::move(text), bytes.size());
}

Dictionary Dictionary::Load(const std::string& path) {
  std::size_t size = 0;
  Text text = ReadWholeFile(path, size, AllocateText);
  try {
    return Dictionary(std::move(text), size);
  } catch (const std::bad_alloc&) {
    throw FileError("cannot read " + path + ": " + std::strerror(ENOMEM));
  }
}

}  // namespace trovik
