/*
 * Opens files for reading, reads them whole, replaces them through a temporary file, or maps them
 * read-only. InputFile records a size and a stamp only for regular files, so the other file code
 * reads anything else to its end. ReplaceWholeFile writes, syncs and chmods a temporary file
 * before renaming it over the path. MappedFile maps a nonempty regular file, or else holds the
 * read bytes in `read_`, and `data_` points into whichever it used.
 */
#include "whole_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace trovik {

InputFile::InputFile(const std::string& path) : path_(path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) Fail(errno);
  struct stat st {};
  // A folder opens fine read-only, so it is refused here with EISDIR after fstat.
  const int err = ::fstat(fd_, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  if (err != 0) {
    ::close(fd_);
    Fail(err);
  }
  // Anything else keeps size 0 and no stamp, which makes readers read until end of file.
  if (S_ISREG(st.st_mode)) {
    regularSize_ = static_cast<std::size_t>(st.st_size);
    stamp_ = FileStamp{static_cast<std::uint64_t>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
  }
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t InputFile::ReadSome(char* into, std::size_t room) {
  for (;;) {
    const ssize_t n = ::read(fd_, into, room);
    if (n >= 0) return static_cast<std::size_t>(n);
    // A read interrupted by a signal is retried, and any other error throws.
    if (errno != EINTR) Fail(errno);
  }
}

void InputFile::Fail(int err) const { throw FileError("cannot read " + path_ + ": " + std::strerror(err)); }

namespace {

std::string ReadRest(InputFile& file) {
  std::size_t size = 0;
  // Each call to the lambda yields a new block, and the template copies the bytes over whenever it
  // grows.
  const auto bytes = ReadWholeFile(file, size, [](std::size_t n) { return std::unique_ptr<char[]>(new char[n]); });
  return std::string(bytes.get(), size);
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
  InputFile file(path);
  return ReadRest(file);
}

void ReplaceWholeFile(const std::string& path, std::string_view bytes, mode_t mode) {
  // mkstemp fills in the XXXXXX in place, and the name stays in the target's folder so rename
  // replaces within it.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) throw FileError("cannot write " + path + ": " + std::strerror(errno));
  int err = 0;
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes counts as EIO, so the loop cannot spin forever.
      err = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (err == 0 && ::fchmod(fd, mode) != 0) err = errno;
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  // The descriptor is always closed, but its error counts only when nothing failed earlier.
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    throw FileError("cannot write " + path + ": " + std::strerror(err));
  }
}

MappedFile::MappedFile(const std::string& path) {
  InputFile file(path);
  stamp_ = file.Stamp();
  // mmap refuses a length of 0, so an empty file goes to the read path.
  if (file.RegularSize() != 0) {
    void* map = ::mmap(nullptr, file.RegularSize(), PROT_READ, MAP_PRIVATE, file.Descriptor(), 0);
    if (map == MAP_FAILED) file.Fail(errno);
    data_ = static_cast<const char*>(map);
    size_ = mappedLength_ = file.RegularSize();
    guard_ = MappingGuard(file.Descriptor(), data_, size_);
    return;
  }
  // Empty, or no regular file (a pipe, a device, a file of the kernel's that tells no
  // size): nothing to map, whatever it holds is read.
  read_ = ReadRest(file);
  data_ = read_.data();
  size_ = read_.size();
}

MappedFile::~MappedFile() { Unmap(); }

void MappedFile::Unmap() {
  guard_ = MappingGuard();  // before the pages go
  if (mappedLength_ != 0) ::munmap(const_cast<char*>(data_), mappedLength_);
  mappedLength_ = 0;
}

MappedFile::MappedFile(MappedFile&& other) noexcept { *this = std::move(other); }

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this == &other) return *this;
  Unmap();
  guard_ = std::move(other.guard_);  // the pages stay where they are
  stamp_ = std::exchange(other.stamp_, std::nullopt);
  mappedLength_ = std::exchange(other.mappedLength_, 0);
  size_ = std::exchange(other.size_, 0);
  read_ = std::move(other.read_);
  // The string's buffer may move along with it (short strings), so data_ is taken from this
  // object's read_.
  data_ = mappedLength_ != 0 ? other.data_ : read_.data();
  other.read_.clear();
  // The moved-from object shows empty bytes and unmaps nothing when destroyed.
  other.data_ = "";
  return *this;
}

}  // namespace trovik
