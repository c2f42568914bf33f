/*
 * Builds a user's dictionary by running trovik-import as a child process and moving its output
 * into place. FirstStartBuild decides whether a build applies at all. RunDictionaryBuild makes a
 * private work folder beside the target's DICT/ and calls RunImporter, which forks, execs and
 * reads the child's output and error pipes, passing percentages to the caller. It then renames the
 * results into DICT/. A failure becomes a FileError whose reason comes from Reason, and the
 * WorkFolder guard removes the work folder on every way out.
 */
#include "dictionary_build.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "file_error.h"

namespace trovik {
namespace fs = std::filesystem;
namespace {

// A build works in "<folder>/.DICT-build-<pid>" beside the DICT/ it fills.
constexpr char kWorkPrefix[] = ".DICT-build-";

bool Exists(const fs::path& file) {
  std::error_code ec;
  return fs::exists(file, ec);
}

// Work folders of builds whose process is gone (killed, or the machine went down).
void RemoveAbandoned(const fs::path& folder) {
  // With an error code, a folder that cannot be listed just yields no entries.
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kWorkPrefix, 0) != 0) continue;
    // sizeof counts the terminating NUL, hence the minus one to skip exactly the prefix.
    const std::string digits = name.substr(sizeof kWorkPrefix - 1);
    // At most nine digits keeps stol and the cast to pid_t within range.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    // Signal 0 only checks for the process; only ESRCH (no such process) removes the folder, so a
    // live build's folder, or one whose process this user may not signal, is kept.
    if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
  }
}

// Removes the work folder however the build ends.
struct WorkFolder {
  fs::path path;
  // Runs when RunDictionaryBuild returns or throws, including every throw from fail().
  ~WorkFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

struct ChildOutput {
  int status = 0;
  std::string errors;  // what the importer wrote on standard error
};

[[noreturn]] void ExecImporter(char* const argv[], int out, int err) {
  // Only async-signal-safe calls between fork and exec: the parent may have threads.
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // a build outlives no program that asked for it
  // Standard input comes from /dev/null, so the importer never reads from the parent's terminal.
  const int null = ::open("/dev/null", O_RDONLY);
  ::dup2(null, 0);
  ::dup2(out, 1);
  ::dup2(err, 2);
  // Nothing else of the parent's (its lock file, its X connection) goes to the importer.
  if (::syscall(SYS_close_range, 3u, ~0u, 0u) != 0)
    for (int fd = 3; fd < 1024; ++fd) ::close(fd);
  ::execv(argv[0], argv);
  // Reached only when execv fails; the message goes into the error pipe for Reason to report, and
  // status 127 makes the parent treat the build as failed.
  constexpr char message[] = "cannot start the importer\n";
  [[maybe_unused]] const ssize_t n = ::write(2, message, sizeof message - 1);
  ::_exit(127);
}

ChildOutput RunImporter(const DictionaryBuild& build, const fs::path& output,
                        const std::function<void(int)>& progress) {
  std::string importer = build.importer.string(), flag = "--progress", source = build.source,
              target = output.string();
  // argv points into these local strings, which live until both the child's exec and the parent's
  // return.
  char* const argv[] = {importer.data(), flag.data(), source.data(), target.data(), nullptr};
  int out[2], err[2];
  // O_CLOEXEC keeps these pipe ends out of programs exec'd by the child; the dup2 copies on 1 and
  // 2 lack the flag, so the importer keeps those.
  if (::pipe2(out, O_CLOEXEC) != 0) throw FileError(std::string("cannot start the importer: ") + std::strerror(errno));
  if (::pipe2(err, O_CLOEXEC) != 0) {
    const int e = errno;
    ::close(out[0]);
    ::close(out[1]);
    throw FileError(std::string("cannot start the importer: ") + std::strerror(e));
  }
  const pid_t pid = ::fork();
  if (pid == 0) ExecImporter(argv, out[1], err[1]);
  // errno is saved at once because the closes below may change it; closing the parent's write ends
  // lets reads see end of file once the child's copies close.
  const int forkErrno = errno;
  ::close(out[1]);
  ::close(err[1]);
  if (pid < 0) {
    ::close(out[0]);
    ::close(err[0]);
    throw FileError(std::string("cannot start the importer: ") + std::strerror(forkErrno));
  }

  ChildOutput result;
  std::string lines;  // standard output not yet split into lines
  int percent = 0;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open = 2;
  while (open > 0) {
    // The 100 ms timeout makes the loop reach the progress call at least ten times a second even
    // when the child writes nothing.
    const int ready = ::poll(fds, 2, 100);
    if (ready < 0 && errno != EINTR) break;
    for (pollfd& p : fds) {
      // When poll timed out (ready 0) or was interrupted, no descriptor is read this round.
      if (p.fd < 0 || ready <= 0 || p.revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      // End of file or a read error closes that pipe; the loop ends once both are closed.
      if (n <= 0) {
        ::close(p.fd);
        p.fd = -1;
        --open;
        continue;
      }
      (p.fd == out[0] ? lines : result.errors).append(buffer, static_cast<std::size_t>(n));
    }
    // "37%" lines tell the progress; the closing report is not needed here.
    for (std::size_t eol; (eol = lines.find('\n')) != std::string::npos; lines.erase(0, eol + 1)) {
      const std::string line = lines.substr(0, eol);
      // Accepts one to three digits and a percent sign, e.g. "37%" sets percent to 37; every other
      // line is dropped.
      if (line.size() >= 2 && line.size() <= 4 && line.back() == '%' &&
          line.find_first_not_of("0123456789") == line.size() - 1)
        percent = std::stoi(line);
    }
    // Called after each poll round with the latest percentage, which stays 0 until the first one
    // arrives.
    if (progress) progress(percent);
  }
  for (pollfd& p : fds)
    if (p.fd >= 0) ::close(p.fd);
  // Retried when interrupted so the child is reaped and its status read.
  while (::waitpid(pid, &result.status, 0) < 0 && errno == EINTR) {
  }
  return result;
}

// "trovik-import: cannot read X: No such file\n" -> "cannot read X: No such file"; a
// several-line report joined into one.
std::string Reason(const ChildOutput& child) {
  std::string text;
  std::size_t start = 0;
  while (start < child.errors.size()) {
    // A last line without a newline is taken up to the end of the text.
    std::size_t eol = child.errors.find('\n', start);
    if (eol == std::string::npos) eol = child.errors.size();
    std::string line = child.errors.substr(start, eol - start);
    start = eol + 1;
    // 15 is the length of "trovik-import: ".
    if (line.rfind("trovik-import: ", 0) == 0) line.erase(0, 15);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    text += (text.empty() ? "" : " ") + line.substr(first);
  }
  // A death by signal adds its number, e.g. "cannot read X; the importer was ended by signal 9".
  if (WIFSIGNALED(child.status)) text += (text.empty() ? "" : "; ") + std::string("the importer was ended by signal ") +
                                         std::to_string(WTERMSIG(child.status));
  return text.empty() ? "the importer failed" : text;
}

}  // namespace

std::optional<DictionaryBuild> FirstStartBuild(const DataPlaces& places, const std::string& source) {
  // A portable layout, or a dictionary already in either place, means no build.
  if (!places.installed || !places.FoundDictionary().empty()) return std::nullopt;
  const fs::path importer = places.programFolder / "trovik-import";
  // Checks that the importer exists and that the real user may execute it.
  if (::access(importer.c_str(), X_OK) != 0) return std::nullopt;
  // The .index file and at least one of the two data files must both exist.
  if (!Exists(source + ".index") || !(Exists(source + ".dict.dz") || Exists(source + ".dict"))) return std::nullopt;
  return DictionaryBuild{importer, source, places.BuildTarget()};
}

void RunDictionaryBuild(const DictionaryBuild& build, const std::function<void(int)>& progress) {
  const fs::path dictFolder = build.target.parent_path();
  // For a target ".../trovik/DICT/dict1.txts", dictFolder is ".../trovik/DICT" and home is
  // ".../trovik", which holds the work folder.
  const fs::path home = dictFolder.parent_path();
  const auto fail = [&](const std::string& reason) {
    throw FileError("cannot build " + build.target.string() + ": " + reason +
                    "; try: " + ImportCommand(build.importer, build.source, build.target));
  };
  std::error_code ec;
  fs::create_directories(home, ec);
  if (ec) fail("cannot make " + home.string() + ": " + ec.message());
  // Done before making this build's folder, so work folders of dead processes do not pile up.
  RemoveAbandoned(home);
  const WorkFolder work{home / (kWorkPrefix + std::to_string(::getpid()))};
  // Clears any folder already bearing this process id, because create_directory below returns
  // false for an existing folder.
  fs::remove_all(work.path, ec);
  if (!fs::create_directory(work.path, ec)) fail("cannot make " + work.path.string() + ": " + ec.message());

  const fs::path output = work.path / build.target.filename();
  const ChildOutput child = RunImporter(build, output, progress);
  // A zero exit status is not enough on its own; the output file must also exist.
  if (!WIFEXITED(child.status) || WEXITSTATUS(child.status) != 0 || !Exists(output)) fail(Reason(child));

  // Everything the importer wrote, the dictionary last: its presence means a whole build.
  fs::create_directories(dictFolder, ec);
  if (ec) fail("cannot make " + dictFolder.string() + ": " + ec.message());
  // The dictionary goes last in the list, so it appears in DICT/ only after every other file has
  // moved.
  std::vector<fs::path> made;
  for (const fs::directory_entry& entry : fs::directory_iterator(work.path, ec))
    if (entry.path() != output) made.push_back(entry.path());
  made.push_back(output);
  for (const fs::path& file : made) {
    // A file of the same name already in DICT/ is replaced by the rename.
    fs::rename(file, dictFolder / file.filename(), ec);
    if (ec) fail("cannot move " + file.string() + " into " + dictFolder.string() + ": " + ec.message());
  }
}

}  // namespace trovik
