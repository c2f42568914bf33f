// trovik-cli on dictionaries no one should have to read: huge, binary, unsorted, or not
// a readable file at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "cli_run.h"
#include "entry_split.h"

namespace trovik {
namespace {

namespace fs = std::filesystem;

using HostileFile = test::CliOnDictionary<::testing::Test>;

TEST_F(HostileFile, SmallOddFilesLoadWithoutComplaint) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> args;
    int status;
    std::string list;
  } cases[] = {
      {"0 bytes", "", {"cat"}, 1, ""},
      {"0 bytes, ordered", "", {"--ordered", "cat"}, 1, ""},
      {"NUL ends the content", std::string("ant  a\nbee  b\0cat  c\n", 21), {"cat"}, 1, ""},
      {"before the NUL", std::string("ant  a\nbee  b\0cat  c\n", 21), {"bee"}, 0, "bee\n"},
      {"NUL first", std::string("\0ant  a\n", 8), {"--ordered", "a"}, 1, ""},
      {"NULs only", std::string(4096, '\0'), {"a"}, 1, ""},
      {"CR only", "ant  a\rbee  b\rcat  c", {"cat"}, 0, "cat\n"},
      {"CR only, LF CR", "ant  a\n\rbee  b\r\r", {"--ordered", "e"}, 0, "bee\n"},
      // Unsorted: the binary search may miss what is there; the ordered search never does.
      {"unsorted, missed", "bee  b\ncat  c\nant  a\n", {"ant"}, 1, ""},
      {"unsorted, ordered", "bee  b\ncat  c\nant  a\n", {"--ordered", "a"}, 0, "cat\nant\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.bytes);
    std::vector<std::string> args{"--list"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const test::ProgramResult r = Run(args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.list);
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(HostileFile, RescueTablesNoOneShouldRead) {
  // Beside a sound dictionary, forms and spelling tables that are anything but: the lookup
  // gives the search's own rows (and the other layout's), never a crash or a message.
  Write("cat  c\ncats-eye  e\nhello  h\n");
  const std::string real = [] {
    std::string index = "TRVSPL1\n";
    index.resize(1048 + 12, '\0');
    return index;
  }();
  struct Case {
    const char* what;
    std::string forms, spelling;  // "DIR" puts a folder there
  } cases[] = {
      {"empty files", "", ""},
      {"folders", "DIR", "DIR"},
      {"binary", std::string("\0\xFF\t\n\t\0", 6), std::string(5000, '\xFF')},
      {"one line of 20 MB", std::string(20u << 20, 'c'), std::string(20u << 20, 'c')},
      {"unsorted, tabs only", "z\tcat\n\t\t\t\nb\tnothing\ncats\t\n", "TRVSPL1\n"},
      {"an index of the wrong size", "cats\tcat\n", real},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, bytes] : {std::pair{"forms.txts", c.forms}, std::pair{"spelling.bin", c.spelling}}) {
      fs::remove_all(dir / name);
      if (bytes == "DIR")
        fs::create_directories(dir / name);
      else
        test::WriteFile(dir / name, bytes);
    }
    for (const auto& [word, list] : {std::pair{"cat", "cat\ncats-eye\n"}, std::pair{"cazz", "cat\ncats-eye\n"},
                                     std::pair{"руддщ", "hello\n"}}) {
      const test::ProgramResult r = Run({"--list", word});
      EXPECT_EQ(r.status, 0) << word;
      EXPECT_EQ(r.out, list) << word;
      EXPECT_EQ(r.err, "");
    }
  }
}

TEST_F(HostileFile, OneLineOf50MB) {
  const std::size_t big = 50u << 20;
  // An article of 50 MB: the entry shows its first million characters.
  Write("big  _n. " + std::string(big, 'x'));
  test::ProgramResult r = Run({"--json", "big"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find(R"("rows":[{"headword":"big","line":0,"via":null}])"), std::string::npos);
  EXPECT_NE(r.out.find(std::string(kMaxArticle - 10, 'x')), std::string::npos);
  EXPECT_EQ(r.out.find(std::string(kMaxArticle + 1, 'x')), std::string::npos);

  // A headword of 50 MB is listed whole; the ordered search looks for each character only
  // within 5001 of the one before.
  Write(std::string(big, 'a') + "b  x");
  r = Run({"--list", "aa"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.size(), big + 2);
  r = Run({"--list", "--ordered", "ab"});
  EXPECT_EQ(r.status, 1);

  // 50 MB of single spaces between letters: no headword gap anywhere, nothing found.
  std::string spaced;
  for (spaced.reserve(big); spaced.size() < big;) spaced += "a ";
  Write(spaced);
  r = Run({"--ordered", "a"});
  EXPECT_EQ(r.status, 1);
}

TEST_F(HostileFile, TwoMillionLines) {
  std::string bytes;
  bytes.reserve(2'000'000 * 16);
  char line[32];
  for (int i = 0; i < 2'000'000; ++i)
    bytes.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "w%07d  n.\n", i)));
  Write(bytes);

  test::ProgramResult r = Run({"--json", "w1999999"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find(R"("rows":[{"headword":"w1999999","line":1999999,"via":null}])"), std::string::npos);

  r = Run({"--list", "w000001"});  // a run of ten
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, 18), "w0000010\nw0000011\n");
  EXPECT_EQ(r.out.size(), 10u * 9);

  r = Run({"--list", "--ordered", "w1999999"});  // every line read, the last one found
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "w1999999\n");

  // The same lines ended by CR alone still split one by one.
  std::replace(bytes.begin(), bytes.end(), '\n', '\r');
  Write(bytes);
  r = Run({"--list", "w1234567"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "w1234567\n");
}

TEST_F(HostileFile, NoReadableFileIsAClearErrorOnOneLine) {
  // A directory where the file should be.
  fs::create_directories(dict);
  test::ProgramResult r = Run({"cat"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "trovik-cli: cannot read " + dict + ": Is a directory\n");
  EXPECT_EQ(r.out, "");

  // The same at the default place beside the program.
  fs::copy_file(TROVIK_CLI, dir / "trovik-cli");
  fs::create_directories(dir / "DICT" / "dict1.txts");
  r = test::RunProgram(dir / "trovik-cli", {"cat"}, dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "trovik-cli: cannot read " + (dir / "DICT" / "dict1.txts").string() + ": Is a directory\n");
}

TEST_F(HostileFile, NoPermissionIsAClearErrorOnOneLine) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  Write("cat  c\n");
  ::chmod(dict.c_str(), 0);
  test::ProgramResult r = Run({"cat"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "trovik-cli: cannot read " + dict + ": Permission denied\n");

  // A folder that cannot be searched hides a readable file.
  ::chmod(dict.c_str(), 0644);
  fs::create_directories(dir / "closed");
  const std::string hidden = (dir / "closed" / "dict1.txts").string();
  test::WriteFile(hidden, "cat  c\n");
  ::chmod((dir / "closed").c_str(), 0);
  r = test::RunCli(dir, {"--dict", hidden, "cat"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "trovik-cli: cannot read " + hidden + ": Permission denied\n");
  ::chmod((dir / "closed").c_str(), 0755);
}

// The labels file beside the dictionary explains what it can and never stops a lookup.
TEST_F(HostileFile, OddLabelsFilesExplainWhatTheyCan) {
  Write("dog  _n. 1) hound\n");
  const fs::path labels = dir / "labels.txts";
  std::string junk;
  for (unsigned k = 0; k < 65536; ++k) junk += static_cast<char>((k * 2654435761u) >> 24);
  struct Case {
    const char* what;
    std::string bytes;  // the file's content; "/" makes it a folder
    std::string explain;
  } cases[] = {
      {"a folder", "/", ""},
      {"binary junk", junk, ""},
      {"NUL before the label", std::string("_v.  verb\0_n.  noun\n", 20), ""},
      {"CR line ends", "_v.  verb\r_n.  noun\r", "noun"},
      {"no explanation", "_n.  \n_n.   \n", ""},
      {"the first of two", "_n.  noun\n_n.  name\n", "noun"},
      {"a label of 1 MB", "_n.  " + std::string(1u << 20, 'x') + "\n", std::string(1u << 20, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(labels);
    if (c.bytes == "/")
      fs::create_directories(labels);
    else
      test::WriteFile(labels, c.bytes);
    const test::ProgramResult r = Run({"--json", "dog"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::size_t at = r.out.find(R"("explain":")");
    EXPECT_EQ(at == std::string::npos ? "" : r.out.substr(at + 11, r.out.find('"', at + 11) - at - 11), c.explain);
  }
}

TEST_F(HostileFile, TheLongestSearchWordAnArgumentMayHold) {
  Write("cat  c\n");
  // One argument may be at most 128 KiB; a longer text arrives only through the engine.
  const test::ProgramResult r = Run({"--json", std::string(120'000, 'c')});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace trovik
