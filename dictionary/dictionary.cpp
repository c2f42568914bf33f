#include "dictionary.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "line_index.h"
#include "whole_file.h"

namespace trovik {
namespace {

constexpr std::uint32_t kNoLines[1] = {0};

[[noreturn]] void Fail(const std::string& path, int err) {
  throw FileError("cannot read " + path + ": " + std::strerror(err));
}

// The content: the text before its first NUL byte.
std::string_view Content(std::string_view text) {
  const void* nul = std::memchr(text.data(), '\0', text.size());
  return nul ? text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data())) : text;
}

// The start of every line of the content, then the content's end. Files without any CR
// (the usual case) are split by LFs alone; the others take CR LF, LF and CR as line ends.
std::vector<std::uint32_t> SplitLines(std::string_view content) {
  const char* const begin = content.data();
  const char* const end = begin + content.size();
  const auto find = [end](const char* from, char ch) {
    const void* at = std::memchr(from, ch, static_cast<std::size_t>(end - from));
    return at ? static_cast<const char*>(at) : end;
  };
  std::vector<std::uint32_t> starts;
  starts.reserve(content.size() / 64 + 2);
  if (!content.empty()) starts.push_back(0);
  const bool crs = find(begin, '\r') != end;
  const char* nextLf = nullptr;  // the next LF and CR at or after p, found once each
  const char* nextCr = crs ? nullptr : end;
  for (const char* p = begin; p < end;) {
    if (nextLf < p) nextLf = find(p, '\n');
    if (nextCr < p) nextCr = find(p, '\r');
    const char* lineEnd = std::min(nextLf, nextCr);
    if (lineEnd == end) break;
    p = lineEnd + 1;
    if (*lineEnd == '\r' && p < end && *p == '\n') ++p;
    if (p < end) starts.push_back(static_cast<std::uint32_t>(p - begin));
  }
  starts.push_back(static_cast<std::uint32_t>(content.size()));
  if (starts.capacity() > starts.size() + starts.size() / 4) starts.shrink_to_fit();
  return starts;
}

}  // namespace

struct Dictionary::Storage {
  std::optional<MappedFile> text;
  std::string bytes;  // the text, when it came from memory
  std::optional<MappedFile> index;
  std::vector<std::uint32_t> split;  // the line starts, when the text was split here
  std::span<const std::uint32_t> starts;

  std::string_view Text() const { return text ? text->Bytes() : std::string_view(bytes); }

  // Takes the line starts from the index at `indexPath` if it was made from this file.
  bool UseIndex(const std::string& indexPath) {
    if (!text->Stamp()) return false;  // a pipe or a device: nothing to tell versions apart
    try {
      index.emplace(indexPath);
    } catch (const FileError&) {
      return false;  // none, or not readable: the file is split
    }
    starts = DecodeLineIndex(index->Bytes(), *text->Stamp());
    return !starts.empty();
  }

  // Splits the text; the starts are 32-bit, so the content must stay below 4 GiB.
  // Returns 0 or the errno that says why not.
  int Split() {
    const std::string_view content = Content(Text());
    if (content.size() > UINT32_MAX) return EFBIG;
    try {
      split = SplitLines(content);
    } catch (const std::bad_alloc&) {
      return ENOMEM;
    }
    starts = split;
    return 0;
  }
};

Dictionary::Dictionary() : text_(""), starts_(kNoLines) {}
Dictionary::~Dictionary() = default;
Dictionary::Dictionary(Dictionary&& other) noexcept : Dictionary() { *this = std::move(other); }

// The one moved from is left empty, not pointing into the storage it gave away.
Dictionary& Dictionary::operator=(Dictionary&& other) noexcept {
  storage_ = std::move(other.storage_);
  text_ = std::exchange(other.text_, "");
  starts_ = std::exchange(other.starts_, kNoLines);
  count_ = std::exchange(other.count_, 0);
  contentSize_ = std::exchange(other.contentSize_, 0);
  return *this;
}

Dictionary::Dictionary(std::unique_ptr<Storage> storage) : Dictionary() {
  storage_ = std::move(storage);
  text_ = storage_->Text().data();
  if (storage_->starts.size() > 1) {
    starts_ = storage_->starts.data();
    count_ = storage_->starts.size() - 1;
    contentSize_ = storage_->starts.back();
  }
}

std::string_view Dictionary::AllText() const { return {text_, contentSize_}; }

Dictionary Dictionary::FromBytes(std::string_view bytes) {
  auto storage = std::make_unique<Storage>();
  storage->bytes = std::string(bytes);
  if (const int err = storage->Split()) Fail("a text in memory", err);
  return Dictionary(std::move(storage));
}

Dictionary Dictionary::Load(const std::string& path) {
  auto storage = std::make_unique<Storage>();
  storage->text.emplace(path);
  // With an index made from this file, no byte of the text is read before a search needs it.
  if (!storage->UseIndex(LineIndexPath(path)))
    if (const int err = storage->Split()) Fail(path, err);
  return Dictionary(std::move(storage));
}

std::string Dictionary::MakeLineIndex(const std::string& path) {
  Storage storage;
  storage.text.emplace(path);
  if (!storage.text->Stamp()) Fail(path, EINVAL);
  if (const int err = storage.Split()) Fail(path, err);
  return EncodeLineIndex(*storage.text->Stamp(), storage.starts);
}

}  // namespace trovik
