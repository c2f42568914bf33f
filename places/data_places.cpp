/*
 * Works out where the program's data and settings live from its executable's folder and a snapshot
 * of HOME and the XDG variables. PlacesFor chooses between the installed layout and the portable
 * one. DataPlaces then derives the dictionary search order, the build target and the
 * missing-dictionary message from that choice. CurrentPlaces computes the result once per process,
 * and every later call returns that same object.
 */
#include "data_places.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace trovik {
namespace fs = std::filesystem;
namespace {

// The XDG rule: a variable that is unset, empty or relative is ignored.
fs::path XdgFolder(const std::string& value, const std::string& home, const char* fallback) {
  // Only an absolute value counts; "", "~/data" or "data" fall back to home/fallback, so home
  // "/home/me" with fallback ".config" gives "/home/me/.config".
  if (!value.empty() && value.front() == '/') return value;
  return fs::path(home) / fallback;
}

// Maps an unset variable to "" so callers treat unset and empty alike.
std::string EnvText(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Quoted for a shell only when it needs it, so the usual path reads plainly.
std::string ShellWord(const std::string& text) {
  // A word made only of these characters needs no quoting; the empty string is always quoted, so
  // it still shows as an argument ('').
  const bool plain = !text.empty() && text.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789/._-+,:@%=") == std::string::npos;
  if (plain) return text;
  std::string quoted = "'";
  // Each single quote closes the quoted run, adds an escaped quote and reopens the run: "it's"
  // becomes 'it'\''s'.
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool Exists(const fs::path& file) {
  // With an error code, errors such as a parent folder denying access count as "not there" instead
  // of throwing.
  std::error_code ec;
  return fs::exists(file, ec);
}

}  // namespace

PlacesEnvironment PlacesEnvironment::Current() {
  PlacesEnvironment env{EnvText("HOME"), EnvText("XDG_DATA_HOME"), EnvText("XDG_CONFIG_HOME")};
  if (env.home.empty()) {
    // A session without $HOME (a system service, env -i): the password database knows.
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) env.home = user->pw_dir;
  }
  return env;
}

std::vector<fs::path> DataPlaces::DictionaryFiles() const {
  // A portable layout has one place; an installed one lists the user's folder before the shared
  // one, an order FoundDictionary and BuildTarget both rely on.
  if (!installed) return {dataFolder / kDictionaryFile};
  return {userDataFolder / kDictionaryFile, dataFolder / kDictionaryFile};
}

fs::path DataPlaces::FoundDictionary() const {
  for (const fs::path& file : DictionaryFiles())
    if (Exists(file)) return file;
  return {};
}

// Both branches of DictionaryFiles return at least one path, so front() always has an element.
fs::path DataPlaces::BuildTarget() const { return DictionaryFiles().front(); }

std::string DataPlaces::Shown(const fs::path& file) const {
  // Only the portable dictionary path is shortened; any other file, and every file when installed,
  // is shown in full.
  if (!installed && file == dataFolder / kDictionaryFile) return kDictionaryFile;
  return file.string();
}

std::string DataPlaces::MissingDictionaryMessage(const std::string& source) const {
  std::string message = "no dictionary in ";
  const std::vector<fs::path> files = DictionaryFiles();
  for (std::size_t i = 0; i < files.size(); ++i) message += (i == 0 ? "" : " or ") + files[i].string();
  message += "; build it with: " + ImportCommand(programFolder / "trovik-import", source, BuildTarget());
  // The package hint is added only when the source's dictd index file is absent.
  if (!Exists(source + ".index")) message += " (the source is Debian's package mueller7-dict)";
  return message;
}

std::string ImportCommand(const fs::path& importer, const std::string& source, const fs::path& target) {
  return ShellWord(importer.string()) + " " + ShellWord(source) + " " + ShellWord(target.string());
}

DataPlaces PlacesFor(const fs::path& programFolder, const PlacesEnvironment& env) {
  // Normalizing first turns "." and ".." away, so "/usr/sbin/../bin" is judged as "/usr/bin".
  fs::path folder = programFolder.lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();  // "/usr/bin/"
  const fs::path prefix = folder.parent_path();
  const fs::path shared = prefix / "share" / "trovik";
  std::error_code ec;
  // Both conditions are needed for the installed layout; a share folder that is missing or cannot
  // be checked leaves the program portable.
  if (folder.filename() != "bin" || !fs::is_directory(shared, ec)) return PortablePlaces(folder);
  DataPlaces places;
  places.installed = true;
  places.programFolder = folder;
  places.dataFolder = shared;
  // With HOME "/home/me" and no XDG values this gives "/home/me/.local/share/trovik".
  places.userDataFolder = XdgFolder(env.xdgDataHome, env.home, ".local/share") / "trovik";
  places.settingsFile = XdgFolder(env.xdgConfigHome, env.home, ".config") / "trovik" / "trovik.ini";
  return places;
}

DataPlaces PortablePlaces(const fs::path& folder) {
  DataPlaces places;
  places.programFolder = folder;
  places.dataFolder = folder;
  // userDataFolder stays empty here; DictionaryFiles does not read it when not installed.
  places.settingsFile = folder / "trovik.ini";
  return places;
}

const DataPlaces& CurrentPlaces() {
  // A function-local static: the first call computes it, and the environment read at that moment
  // holds for the whole process.
  static const DataPlaces places = [] {
    std::error_code ec;
    // /proc/self/exe links to the running executable; when it cannot be read, the current working
    // folder is used as the program folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return PlacesFor(ec ? fs::current_path(ec) : exe.parent_path(), PlacesEnvironment::Current());
  }();
  return places;
}

}  // namespace trovik
