/*
 * Tests ReadWholeFile, MappedFile and ReplaceWholeFile on files written into a fresh temporary
 * directory for each test. Make writes a file there and returns its path. ErrorOf runs a call and
 * returns the message of any FileError it throws, so each failure is checked by its exact text.
 * The cases are a large file with a NUL and a 0xFF byte, a moved-from mapping, empty files, a
 * /proc file that reports size 0, missing paths and directories, and replacing a file while a
 * mapping of its old bytes is still held.
 */
#include "whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "test_files.h"

namespace trovik {
namespace {

namespace fs = std::filesystem;

class WholeFile : public ::testing::Test {
 protected:
  test::TempDir temp;
  // Bound after temp is built, because members are initialised in declaration order; declared
  // above temp it would refer to an object not yet constructed.
  const fs::path& dir = temp.path();

  std::string Make(const std::string& name, const std::string& bytes) {
    const std::string path = temp / name;
    test::WriteFile(path, bytes);
    return path;
  }
  // The message of the FileError that `f` throws, or "" when it throws none.
  template <class F>
  static std::string ErrorOf(F f) {
    try {
      f();
    } catch (const FileError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(WholeFile, ReadsAndMapsEveryByte) {
  std::string bytes(100000, 'x');
  // A NUL first and 0xFF last, so a read that stops at a zero byte or loses the final byte gives a
  // different string.
  bytes[0] = '\0';
  bytes[99999] = '\xFF';
  const std::string path = Make("big", bytes);
  EXPECT_EQ(ReadWholeFile(path), bytes);
  MappedFile mapped(path);
  EXPECT_EQ(mapped.Bytes(), bytes);
  const MappedFile moved = std::move(mapped);
  EXPECT_EQ(moved.Bytes(), bytes);
  // The moved-from mapping must give an empty view, not the bytes that now belong to moved.
  EXPECT_TRUE(mapped.Bytes().empty());
}

TEST_F(WholeFile, EmptyFilesAndFilesWithoutASizeAreReadToTheEnd) {
  const std::string empty = Make("empty", "");
  EXPECT_EQ(ReadWholeFile(empty), "");
  EXPECT_EQ(MappedFile(empty).Bytes(), "");
  // A file of the kernel's tells size 0 and still has content.
  EXPECT_NE(ReadWholeFile("/proc/self/status").find("Name:"), std::string::npos);
  EXPECT_NE(MappedFile("/proc/self/status").Bytes().find("Name:"), std::string_view::npos);
}

TEST_F(WholeFile, FailuresNameThePathAndTheReason) {
  // Its parent directory does not exist either, so both the reads and the write fail with ENOENT.
  const std::string missing = (dir / "no" / "file").string();
  EXPECT_EQ(ErrorOf([&] { ReadWholeFile(missing); }), "cannot read " + missing + ": No such file or directory");
  EXPECT_EQ(ErrorOf([&] { MappedFile{missing}; }), "cannot read " + missing + ": No such file or directory");
  EXPECT_EQ(ErrorOf([&] { ReadWholeFile(dir.string()); }), "cannot read " + dir.string() + ": Is a directory");
  EXPECT_EQ(ErrorOf([&] { MappedFile{dir.string()}; }), "cannot read " + dir.string() + ": Is a directory");
  EXPECT_EQ(ErrorOf([&] { ReplaceWholeFile(missing, "x"); }),
            "cannot write " + missing + ": No such file or directory");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 0);  // nothing left behind
}

TEST_F(WholeFile, ReplacesAFileAsAWholeWithTheGivenMode) {
  const std::string path = Make("settings", "old text that is longer\n");
  MappedFile before(path);
  ReplaceWholeFile(path, "new\n", 0600);
  EXPECT_EQ(ReadWholeFile(path), "new\n");
  EXPECT_EQ(before.Bytes(), "old text that is longer\n");  // a reader keeps what it had
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits of
  // st_mode.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  // A second replace, with no mode given and empty content, must leave an empty file that can
  // still be read.
  ReplaceWholeFile(path, "");
  EXPECT_EQ(ReadWholeFile(path), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);  // no temporary file
}

}  // namespace
}  // namespace trovik
