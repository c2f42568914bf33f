#include "dictionary.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "line_index.h"
#include "test_files.h"

namespace trovik {
namespace {

std::vector<std::string> Lines(const Dictionary& d) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < d.size(); ++i) out.emplace_back(d[i]);
  return out;
}

std::vector<std::string> Lines(std::string bytes) { return Lines(Dictionary::FromBytes(std::move(bytes))); }

using V = std::vector<std::string>;

TEST(Dictionary, SplitsAtEveryKindOfLineEnd) {
  EXPECT_EQ(Lines(""), V{});
  EXPECT_EQ(Lines("a"), V{"a"});
  EXPECT_EQ(Lines("a\r\n"), V{"a"});
  EXPECT_EQ(Lines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(Lines("a\n\rb"), (V{"a", "", "b"}));
  EXPECT_EQ(Lines("\n"), V{""});
  EXPECT_EQ(Lines("\n\n"), (V{"", ""}));
  EXPECT_EQ(Lines("a\r\r\nb\r"), (V{"a", "", "b"}));
  EXPECT_EQ(Lines("a\rb\rc\r"), (V{"a", "b", "c"}));
}

TEST(Dictionary, ANulByteEndsTheContent) {
  EXPECT_EQ(Lines(std::string("a\nb\0c\nd", 7)), (V{"a", "b"}));
  EXPECT_EQ(Lines(std::string("\0a", 2)), V{});
}

TEST(Dictionary, AllTextHoldsTheLinesInOrder) {
  EXPECT_EQ(Dictionary::FromBytes("a  1\r\nb  2\r\n").AllText(), "a  1\r\nb  2\r\n");
  EXPECT_EQ(Dictionary::FromBytes(std::string("\n\nc\0d", 6)).AllText(), "\n\nc");
  EXPECT_EQ(Dictionary::FromBytes("").AllText(), "");
  const Dictionary d = Dictionary::FromBytes("x\ry\nz");
  EXPECT_EQ(d[2].data(), d.AllText().data() + 4);
}

TEST(Dictionary, HighBytesAreOrdinaryText) {
  EXPECT_EQ(Lines("\x85\xA0\xFF\n\x98"), (V{"\x85\xA0\xFF", "\x98"}));
}

TEST(Dictionary, SurvivesAMove) {
  Dictionary a = Dictionary::FromBytes("ab\ncd");  // short enough for small-string storage
  Dictionary b = std::move(a);
  EXPECT_EQ(b[1], "cd");
  EXPECT_EQ(a.size(), 0u);  // NOLINT(bugprone-use-after-move): left empty on purpose
}

class DictionaryFile : public ::testing::Test {
 protected:
  test::TempDir temp;
  const std::filesystem::path& dir = temp.path();
  const std::string path = (dir / "dict1.txts").string();

  void Write(const std::string& bytes) { test::WriteFile(path, bytes); }
  void WriteIndex(const std::string& bytes) { test::WriteFile(LineIndexPath(path), bytes); }
  FileStamp Stamp() const {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return {static_cast<std::uint64_t>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
  }
};

TEST_F(DictionaryFile, LoadsAWholeFile) {
  Write("a  x\r\nb  y\r\n");
  const Dictionary d = Dictionary::Load(path);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[1], "b  y");
}

TEST_F(DictionaryFile, FailuresNameThePathAndTheReason) {
  const auto missing = (dir / "DICT" / "dict1.txts").string();
  try {
    Dictionary::Load(missing);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), "cannot read " + missing + ": No such file or directory");
  }
  EXPECT_THROW(Dictionary::Load(dir.string()), FileError);  // a directory
  if (::geteuid() != 0) {
    const auto locked = dir / "locked";
    test::WriteFile(locked, "a  b");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    EXPECT_THROW(Dictionary::Load(locked.string()), FileError);
  }
}

TEST_F(DictionaryFile, WithItsLineIndexAFileGivesTheLinesOfASplit) {
  const std::string cases[] = {
      "", "a", "a\r\n", "a\r\nb\nc\rd", "a\n\rb", "\n", "\n\n", "a\r\r\nb\r", "a\rb\rc\r",
      std::string("a\nb\0c\nd", 7), std::string("\0a", 2), "\x85\xA0\xFF\n\x98",
      "bee  b\n  no headword\nnone at all\ncat  c\nant  a\n",  // unsorted, headwordless lines
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    Write(bytes);
    std::filesystem::remove(LineIndexPath(path));
    const auto split = Lines(Dictionary::Load(path));
    EXPECT_EQ(split, Lines(bytes));
    WriteIndex(Dictionary::MakeLineIndex(path));
    EXPECT_EQ(Lines(Dictionary::Load(path)), split);
  }
}

TEST_F(DictionaryFile, AnIndexCountsOnlyForTheFileItWasMadeFrom) {
  Write("ant  a\nbee  b\n");
  // An index of this very file is believed, even one that splits it elsewhere...
  const std::uint32_t elsewhere[] = {0, 4, 14};
  WriteIndex(EncodeLineIndex(Stamp(), elsewhere));
  EXPECT_EQ(Lines(Dictionary::Load(path)), (V{"ant ", " a\nbee  b"}));
  // ...and one that says nonsense still shows only bytes of the file.
  const std::uint32_t nonsense[] = {0, 1000, 3, 9, 14};
  WriteIndex(EncodeLineIndex(Stamp(), nonsense));
  const Dictionary d = Dictionary::Load(path);
  EXPECT_EQ(Lines(d), (V{"ant  a\nbee  b", "", "  a\nbe", "e  b"}));
  EXPECT_EQ(d.Prefix(1, 100), "");
  EXPECT_EQ(d.Prefix(2, 3), "  a");

  // Damaged, or made from another file: the file is split.
  const std::string index = EncodeLineIndex(Stamp(), elsewhere);
  for (const std::string& other : {index.substr(0, index.size() - 1), index.substr(0, 20),
                                   "TROVIKLX" + index.substr(8), std::string(),
                                   EncodeLineIndex({16, Stamp().modifiedSeconds, Stamp().modifiedNanoseconds}, elsewhere)}) {
    WriteIndex(other);
    EXPECT_EQ(Lines(Dictionary::Load(path)), (V{"ant  a", "bee  b"}));
  }

  // The file's time of last change: the one noted, or that time as a copy keeps it (to
  // the microsecond, to the second), and no other.
  WriteIndex(EncodeLineIndex({14, 1'700'000'000, 123'456'789}, elsewhere));
  const struct {
    std::int64_t seconds, nanoseconds;
    bool counts;
  } times[] = {{1'700'000'000, 123'456'789, true},  {1'700'000'000, 123'456'000, true},
               {1'700'000'000, 0, true},            {1'700'000'000, 123'457'000, false},
               {1'700'000'001, 123'456'789, false}, {1'699'999'999, 0, false}};
  for (const auto& t : times) {
    SCOPED_TRACE(std::to_string(t.seconds) + "." + std::to_string(t.nanoseconds));
    const struct timespec at[2] = {{0, UTIME_OMIT}, {t.seconds, t.nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), at, 0), 0);
    EXPECT_EQ(Dictionary::Load(path)[0], t.counts ? "ant " : "ant  a");
  }
}

// Readers that ran before a writer keep what they read: a dictionary does not change
// under a window that shows it.
TEST_F(DictionaryFile, KeepsItsLinesWhenTheFileIsRewrittenInPlace) {
  Write("ant  a\nbee  b\ncat  c\n");
  WriteIndex(Dictionary::MakeLineIndex(path));
  {
    const int probe = ::open(path.c_str(), O_RDONLY);
    const bool leases = ::fcntl(probe, F_SETLEASE, F_RDLCK) == 0;
    ::close(probe);
    if (!leases) GTEST_SKIP() << "this file system takes no leases";
  }
  const Dictionary d = Dictionary::Load(path);
  const Dictionary another = Dictionary::Load(path);
  // As a shell's "> FILE" does: truncate, then write something else in the same place.
  ASSERT_EQ(std::system(("printf 'zebra  z' > '" + path + "'").c_str()), 0);
  EXPECT_EQ(Lines(d), (V{"ant  a", "bee  b", "cat  c"}));
  EXPECT_EQ(Lines(another), Lines(d));
  EXPECT_EQ(Lines(Dictionary::Load(path)), V{"zebra  z"});
}

TEST_F(DictionaryFile, AFileTruncatedUnderneathReadsAsZerosNotACrash) {
  std::string bytes;
  for (int i = 0; bytes.size() < 3 * 4096; ++i) bytes += "word" + std::to_string(i) + "  entry\n";
  Write(bytes);
  // A writer that has the file open already leaves no lease to take: only the last
  // resort is left when it truncates the file.
  const int writer = ::open(path.c_str(), O_WRONLY);
  ASSERT_GE(writer, 0);
  const Dictionary d = Dictionary::Load(path);
  ASSERT_EQ(::ftruncate(writer, 100), 0);
  ::close(writer);
  std::size_t zeroLines = 0;
  for (std::size_t i = 0; i < d.size(); ++i) {
    const std::string_view line = d[i];
    if (line.find_first_not_of('\0') == std::string_view::npos) ++zeroLines;
  }
  EXPECT_GT(zeroLines, d.size() / 2);  // the pages past the first are gone
  EXPECT_EQ(d[0], "word0  entry");
}

TEST_F(DictionaryFile, AnEmptyFileHasNoLines) {
  Write("");
  EXPECT_EQ(Dictionary::Load(path).size(), 0u);
}

}  // namespace
}  // namespace trovik
