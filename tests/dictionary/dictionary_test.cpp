#include "dictionary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "test_files.h"

namespace trovik {
namespace {

std::vector<std::string> Lines(std::string bytes) {
  const Dictionary d = Dictionary::FromBytes(std::move(bytes));
  std::vector<std::string> out;
  for (std::size_t i = 0; i < d.size(); ++i) out.emplace_back(d[i]);
  return out;
}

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

TEST(Dictionary, HighBytesAreOrdinaryText) {
  EXPECT_EQ(Lines("\x85\xA0\xFF\n\x98"), (V{"\x85\xA0\xFF", "\x98"}));
}

TEST(Dictionary, SurvivesAMove) {
  Dictionary a = Dictionary::FromBytes("ab\ncd");  // short enough for small-string storage
  Dictionary b = std::move(a);
  EXPECT_EQ(b[1], "cd");
}

class DictionaryFile : public ::testing::Test {
 protected:
  test::TempDir temp;
  const std::filesystem::path& dir = temp.path();
};

TEST_F(DictionaryFile, LoadsAWholeFile) {
  const auto path = dir / "dict1.txts";
  test::WriteFile(path, "a  x\r\nb  y\r\n");
  const Dictionary d = Dictionary::Load(path.string());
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

TEST_F(DictionaryFile, AnEmptyFileHasNoLines) {
  const auto path = dir / "empty";
  test::WriteFile(path, "");
  EXPECT_EQ(Dictionary::Load(path.string()).size(), 0u);
}

}  // namespace
}  // namespace trovik
