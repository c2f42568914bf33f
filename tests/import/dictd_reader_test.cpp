/*
 * Tests the dictd reader: decoding base64 numbers, reading plain and gzip-compressed data, joining
 * gzip members, and the messages it gives for missing or broken sources. Each failure case gets
 * its own temporary directory, so no case sees another's files.
 */
#include "dictd_reader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "dictd_fixture.h"
#include "file_error.h"
#include "gzip_data.h"

namespace trovik {
namespace {

TEST(DictdReaderTest, DecodesBase64Numbers) {
  EXPECT_EQ(DecodeDictdNumber("A"), 0u);
  // Digits are read most significant first: "B" is 1 and "i" is 34, so 1*64 + 34 = 98.
  EXPECT_EQ(DecodeDictdNumber("Bi"), 98u);
  EXPECT_EQ(DecodeDictdNumber("EgRS"), 4*64*64*64 + 32*64*64 + 17*64 + 18u);
  EXPECT_EQ(DecodeDictdNumber("/"), 63u);
  EXPECT_FALSE(DecodeDictdNumber(""));
  EXPECT_FALSE(DecodeDictdNumber("A-"));
  EXPECT_FALSE(DecodeDictdNumber("AAAAAAAAA"));  // beyond any real file
}

TEST(DictdReaderTest, ReadsPlainAndCompressedData) {
  const std::vector<std::pair<std::string, std::string>> articles = {{"cat", "cat\n   кот\n"}, {"dog", "dog\n   пёс\n"}};
  // The same articles go through both the .dict path and the .dict.dz path. Streaming `compressed`
  // into the assertion tells which path failed.
  for (bool compressed : {false, true}) {
    test::TempDir dir;
    test::WriteDictd(dir / "d", articles, compressed);
    const auto entries = ReadDictd(dir / "d");
    ASSERT_EQ(entries.size(), 2u) << compressed;
    EXPECT_EQ(entries[0].word, "cat");
    EXPECT_EQ(entries[1].body, "dog\n   пёс\n");
  }
}

TEST(DictdReaderTest, ReadsConcatenatedGzipMembers) {
  EXPECT_EQ(Gunzip(Gzip("abc") + Gzip("def"), "x"), "abcdef");
}

TEST(DictdReaderTest, FailsClearlyOnMissingOrCorruptSources) {
  struct {
    const char* what;
    std::string index;
    std::string dictDz;  // empty: no data file at all
    const char* message;
  } cases[] = {
      {"no data file", "cat\tA\tB\n", "", "No such file"},
      {"missing field", "cat\tA\n", Gzip("cat\n"), "line 1: expected word TAB offset TAB length"},
      {"bad digits", "cat\tA\tB\ndog\tA!\tB\n", Gzip("cat\n"), "line 2: offset or length is not a dictd number"},
      {"beyond the data", "cat\tA\tZ\n", Gzip("cat\n"), "beyond the end"},
      {"empty index", "\n", Gzip("cat\n"), "holds no entries"},
      {"not gzip", "cat\tA\tB\n", "plain text", "corrupt compressed data"},
      {"truncated gzip", "cat\tA\tB\n", Gzip("cat and a longer text").substr(0, 12), "truncated"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    std::ofstream(dir / "d.index", std::ios::binary) << c.index;
    // An empty dictDz writes no data file, which is how the "no data file" case arises.
    if (!c.dictDz.empty()) std::ofstream(dir / "d.dict.dz", std::ios::binary) << c.dictDz;
    try {
      ReadDictd(dir / "d");
      ADD_FAILURE() << c.what << ": no error";
    } catch (const FileError& e) {
      // Messages are matched as substrings, so the reader may add a path or a line number around
      // them.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
  test::TempDir dir;
  // Here not even the index file exists.
  EXPECT_THROW(ReadDictd(dir / "absent"), FileError);
}

}  // namespace
}  // namespace trovik
