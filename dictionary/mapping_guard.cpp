#include "mapping_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <utility>

namespace trovik {
namespace {

// The guarded mappings, where the signal handlers find them without a lock or an
// allocation. A slot is read by the handlers only while it is active.
struct Slot {
  enum : int { kFree, kBusy, kActive };
  std::atomic<int> state{kFree};
  std::uintptr_t begin = 0;
  std::size_t length = 0;
  std::atomic<int> leaseFd{-1};  // our descriptor that holds the read lease, or -1
};
constexpr int kSlots = 32;
Slot slots[kSlots];
std::uintptr_t pageSize = 4096;
struct sigaction previousBus {};
struct sigaction previousIo {};

// Handlers keep errno as they found it: the code they interrupt may be about to read it.
struct ErrnoKeeper {
  int saved = errno;
  ~ErrnoKeeper() { errno = saved; }
};

// Puts a private copy of the mapping's bytes in its place. (Pages merely written to would
// not do: truncating a file takes even those away from a private mapping.)
void KeepPrivately(const Slot& s) {
  void* const at = reinterpret_cast<void*>(s.begin);
  const std::size_t length = (s.length + pageSize - 1) & ~(pageSize - 1);
  void* copy = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (copy == MAP_FAILED) return;
  std::memcpy(copy, at, s.length);
  ::mprotect(copy, length, PROT_READ);
  if (::mremap(copy, length, length, MREMAP_MAYMOVE | MREMAP_FIXED, at) == MAP_FAILED) ::munmap(copy, length);
}

void OnLeaseBreak(int sig, siginfo_t* info, void* context) {
  const ErrnoKeeper keeper;
  // Signals of one kind do not queue: one may stand for the breaks of several leases, so
  // every lease that is being broken (F_GETLEASE then names the type it goes to) is seen to.
  bool ours = false;
  for (Slot& s : slots) {
    const int fd = s.state.load(std::memory_order_acquire) == Slot::kActive ? s.leaseFd.load() : -1;
    if (fd < 0 || (fd != info->si_fd && ::fcntl(fd, F_GETLEASE) != F_UNLCK)) continue;
    if (s.leaseFd.exchange(-1) != fd) continue;  // given up meanwhile
    KeepPrivately(s);
    ::close(fd);  // gives the lease up: the writer goes on
    ours = true;
  }
  // This program uses SIGIO for nothing else; a handler that was there before us hears of
  // what is not ours.
  if (ours) return;
  if ((previousIo.sa_flags & SA_SIGINFO) && previousIo.sa_sigaction)
    previousIo.sa_sigaction(sig, info, context);
  else if (!(previousIo.sa_flags & SA_SIGINFO) && previousIo.sa_handler != SIG_DFL &&
           previousIo.sa_handler != SIG_IGN)
    previousIo.sa_handler(sig);
}

void OnBus(int sig, siginfo_t* info, void* context) {
  const ErrnoKeeper keeper;
  const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (Slot& s : slots) {
    if (s.state.load(std::memory_order_acquire) != Slot::kActive || at < s.begin || at - s.begin >= s.length)
      continue;
    // The file ends before this page now: zeros from here to the mapping's end.
    const std::uintptr_t page = at & ~(pageSize - 1);
    if (::mmap(reinterpret_cast<void*>(page), s.begin + s.length - page, PROT_READ,
               MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED)
      return;
  }
  if (previousBus.sa_flags & SA_SIGINFO) {
    previousBus.sa_sigaction(sig, info, context);
  } else {
    // The fault is someone else's: put the old disposition back and let it happen again.
    ::sigaction(SIGBUS, &previousBus, nullptr);
  }
}

void InstallHandlers() {
  static std::once_flag once;
  std::call_once(once, [] {
    pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_RESTART | SA_ONSTACK;
    action.sa_sigaction = OnBus;
    ::sigaction(SIGBUS, &action, &previousBus);
    action.sa_sigaction = OnLeaseBreak;
    ::sigaction(SIGIO, &action, &previousIo);
  });
}

}  // namespace

MappingGuard::MappingGuard(int fd, const char* begin, std::size_t length) {
  if (!begin || length == 0) return;
  InstallHandlers();
  for (int i = 0; i < kSlots; ++i) {
    int expected = Slot::kFree;
    if (!slots[i].state.compare_exchange_strong(expected, Slot::kBusy)) continue;
    Slot& s = slots[i];
    s.begin = reinterpret_cast<std::uintptr_t>(begin);
    s.length = length;
    // The lease goes on a descriptor of our own, and the slot is active before the lease
    // is taken, so a writer arriving at once already finds it.
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    s.leaseFd.store(own);
    s.state.store(Slot::kActive, std::memory_order_release);
    if (own >= 0 && (::fcntl(own, F_SETSIG, SIGIO) != 0 || ::fcntl(own, F_SETLEASE, F_RDLCK) != 0)) {
      s.leaseFd.store(-1);
      ::close(own);
    }
    slot_ = i;
    return;
  }
}

MappingGuard::~MappingGuard() { Release(); }

void MappingGuard::Release() {
  if (slot_ < 0) return;
  Slot& s = slots[slot_];
  s.state.store(Slot::kBusy, std::memory_order_release);
  if (const int fd = s.leaseFd.exchange(-1); fd >= 0) ::close(fd);  // gives up the lease
  s.state.store(Slot::kFree, std::memory_order_release);
  slot_ = -1;
}

MappingGuard::MappingGuard(MappingGuard&& other) noexcept : slot_(std::exchange(other.slot_, -1)) {}

MappingGuard& MappingGuard::operator=(MappingGuard&& other) noexcept {
  if (this != &other) {
    Release();
    slot_ = std::exchange(other.slot_, -1);
  }
  return *this;
}

}  // namespace trovik
