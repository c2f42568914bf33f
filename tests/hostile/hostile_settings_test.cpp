// Settings files no one should have to read or write: binary, huge, unwritable, or on a
// full disk. Each reads what it can, saves or fails with a clear error, and never loses
// the settings already on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>

#include "ini_file.h"
#include "main_settings.h"
#include "test_files.h"

namespace trovik {
namespace {

namespace fs = std::filesystem;
// kMain's key list drives ReadAndWriteAll and the per-key checks below.
constexpr const SettingsSection& kMain = main_settings::kSection;

class HostileSettings : public ::testing::Test {
 protected:
  // dir and ini are built from temp, which works only because temp is declared first and members
  // are initialised in declaration order.
  test::TempDir temp;
  const fs::path& dir = temp.path();
  std::string ini = temp / "trovik.ini";

  // What LoadSettings and SaveSettings do: read the nine keys, then write them back.
  static void ReadAndWriteAll(IniFile& file, const std::string& value) {
    // All nine keys get the same value, so a later load can check each one against a single
    // expected value.
    for (const SettingKey& key : kMain.keys) ReadSetting(file, kMain, key);
    for (const SettingKey& key : kMain.keys) file.Write(kMain.name, key.name, value);
  }
  // Lists every name in the temporary folder, so a temporary file left by a failed save shows up
  // as an extra entry.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
  }
};

TEST_F(HostileSettings, BinaryJunkIsKeptAndTheKeysAreAddedAfterIt) {
  // A fixed seed makes the 64 KiB of random bytes the same on every run.
  std::mt19937 random(6);
  std::string junk(64 << 10, '\0');
  for (char& c : junk) c = static_cast<char>(random());
  junk += '\n';
  test::WriteFile(ini, junk);

  IniFile file = IniFile::Load(ini);
  // Loading keeps the junk byte for byte, even though it holds no readable section.
  EXPECT_EQ(file.Text(), junk);
  ReadAndWriteAll(file, "12");
  file.Save(ini);

  const std::string saved = test::ReadFile(ini);
  // The save leaves the junk first and unchanged; the keys are added only after it.
  EXPECT_EQ(saved.substr(0, junk.size()), junk);
  const IniFile again = IniFile::Load(ini);
  for (const SettingKey& key : kMain.keys) EXPECT_EQ(ReadSetting(again, kMain, key), 12) << key.name;
}

TEST_F(HostileSettings, TenThousandSectionsSurviveASave) {
  std::string text;
  for (int i = 0; i < 10'000; ++i) text += "[S" + std::to_string(i) + "]\nLeft=" + std::to_string(i) + "\n";
  text += "[main]\nLeft=5\n";
  test::WriteFile(ini, text);

  IniFile file = IniFile::Load(ini);
  EXPECT_EQ(ReadIntSetting(file, "MAIN", "Left", 0), 5);
  ReadAndWriteAll(file, "7");
  file.Save(ini);

  const std::string saved = test::ReadFile(ini);
  // Dropping the last 7 characters leaves out "Left=5\n", the one line the save may rewrite; every
  // other section must survive unchanged.
  EXPECT_EQ(saved.substr(0, text.size() - 7), text.substr(0, text.size() - 7));  // all but "Left=5\n"
  const IniFile again = IniFile::Load(ini);
  for (const SettingKey& key : kMain.keys) EXPECT_EQ(again.Read(kMain.name, key.name), "7") << key.name;
  EXPECT_EQ(again.Read("S0", "Left"), "0");
  EXPECT_EQ(again.Read("s9999", "LEFT"), "9999");
}

TEST_F(HostileSettings, KeysAndNamesOf100000Characters) {
  const std::string key(100'000, 'k'), section(100'000, 's'), value(100'000, 'v');
  const std::string text = "[MAIN]\n" + key + "=" + value + "\nLeft=3\n[" + section + "]\n" + key + "=x\n";
  test::WriteFile(ini, text);

  IniFile file = IniFile::Load(ini);
  EXPECT_EQ(file.Read("main", key), value);
  EXPECT_EQ(file.Read(section, key), "x");
  EXPECT_EQ(ReadIntSetting(file, "MAIN", "Left", 0), 3);
  ReadAndWriteAll(file, "1");
  const std::string otherKey(100'000, 'K');  // the same name in capitals
  file.Write("MAIN", otherKey + "2", value);
  file.Save(ini);

  const IniFile again = IniFile::Load(ini);
  EXPECT_EQ(again.Read("MAIN", key), value);
  EXPECT_EQ(again.Read("MAIN", key + "2"), value);
  EXPECT_EQ(again.Read(section, key), "x");
  EXPECT_EQ(again.Read("MAIN", "Left"), "1");
  const std::string saved = test::ReadFile(ini);
  // The 100000-character section and its key line appear in the saved text exactly as written.
  EXPECT_NE(saved.find("[" + section + "]\n" + key + "=x\n"), std::string::npos);
}

TEST_F(HostileSettings, UnwritablePlacesFailClearlyAndKeepTheOldFile) {
  const std::string old = "[MAIN]\nLeft=1\n; mine\n";
  // Parse builds the file from text without touching the disk, so Left=2 exists only in memory and
  // the old "; mine" line must survive.
  IniFile file = IniFile::Parse(old);
  file.Write("MAIN", "Left", "2");

  struct Case {
    const char* what;
    std::string path;
    bool bypassedByRoot;
    // bypassedByRoot marks cases made only by permission bits, which root writes through; make
    // builds the obstacle just before the save.
    std::function<void()> make;
  } cases[] = {
      // Root writes through permission bits, but not through a file that stands where a
      // folder should be.
      {"a file where the folder should be", (dir / "plain" / "trovik.ini").string(), false,
       [&] { test::WriteFile((dir / "plain").string(), old); }},
      {"a folder where the file should be", (dir / "taken.ini").string(), false,
       [&] { fs::create_directory(dir / "taken.ini"); }},
      {"a read-only file", ini, true, [&] {
         test::WriteFile(ini, old);
         fs::permissions(ini, fs::perms::owner_read);
       }},
      {"a read-only folder", (dir / "locked" / "trovik.ini").string(), true, [&] {
         fs::create_directory(dir / "locked");
         test::WriteFile((dir / "locked" / "trovik.ini").string(), old);
         fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.bypassedByRoot && ::geteuid() == 0) continue;
    c.make();
    // Records whether an old regular file stands there before the save, to know whether its
    // content must still be intact afterwards.
    const bool existed = fs::is_regular_file(c.path);
    try {
      // Save must throw SettingsWriteError, so returning normally counts as a failure.
      file.Save(c.path);
      ADD_FAILURE() << "saved";
    } catch (const SettingsWriteError& e) {
      EXPECT_EQ(std::string(e.what()), "Unable to write to " + c.path);
    }
    if (existed) {
      EXPECT_EQ(test::ReadFile(c.path), old);
    }
    // Reading such a place gives an empty file, never an error.
    EXPECT_EQ(IniFile::Load(c.path).Read("MAIN", "Left"), existed ? "1" : "");
  }
}

TEST_F(HostileSettings, AFullDiskKeepsTheOldSettings) {
  // A file size limit stands in for the full disk: past it, write() fails with EFBIG.
  const std::string old = "[MAIN]\nLeft=1\nTop=2\n[Other]\nx=y\n";
  test::WriteFile(ini, old);
  // Forking confines the file size limit to the child, so the test process and the checks after it
  // can still write.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Nine values of 4096 characters cannot fit under the 1024-byte limit, so the save must fail.
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    IniFile file = IniFile::Load(ini);
    ReadAndWriteAll(file, std::string(4096, '9'));
    try {
      file.Save(ini);
    } catch (const SettingsWriteError& e) {
      ::_exit(std::string(e.what()) == "Unable to write to " + ini ? 0 : 2);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The child must end by exiting, not by a signal, for its code to mean anything.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save reported success, 2: another message";
  // After the failed save the file still holds the old settings, section [Other] included.
  EXPECT_EQ(test::ReadFile(ini), old);
  EXPECT_EQ(Files(), std::vector<std::string>{"trovik.ini"});  // no half-written temporary left
}

}  // namespace
}  // namespace trovik
