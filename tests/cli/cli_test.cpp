/*
 * Runs trovik-cli on a small fixture dictionary and checks what a script would see: the exit
 * status, standard output and error, and the --json state. The fixture base supplies dir, Write
 * and Run. SetUp writes the common dictionary, and a test that needs other content overwrites it
 * with Write. The tests expect status 0 when something is found, 1 when nothing is, and 2 for
 * usage, file and speech errors. They cover plain, listed and JSON output, rescued and full-text
 * searches, label explanations, odd dictionary files and WAV output.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cli_run.h"
#include "cp1251.h"
#include "version.h"

namespace trovik {
namespace {

using Json = nlohmann::json;

// The output of --json parsed: readers parse it, so tests compare values, not spacing.
Json Parsed(const test::ProgramResult& r) {
  // With exceptions turned off, invalid JSON gives a discarded value instead of throwing. The
  // check then fails with the raw output shown.
  const Json j = Json::parse(r.out, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << r.out;
  return j;
}

class Cli : public test::CliOnDictionary<::testing::Test> {
 protected:
  // The dictionary lines are numbered from 0: cat 0, catalogue 1, Cat's-eye 2, dog 3, ice cream 4,
  // ёж 5, кошка 6. The "line" fields in the tests below refer to these numbers.
  void SetUp() override {
    // Windows-1251, CR LF, sorted by normalised headword.
    Write(std::string("cat  [k\xE6t] _n. 1) ") + Utf8ToCp1251("кошка {cat}") + " 2) tomcat\r\n" +
          "catalogue  _n. list\r\n"
          "Cat's-eye  \\gem\\ @stone@\r\n"
          "dog  _n. 1) hound\r\n"
          "ice cream  _n. dessert\r\n" +
          Utf8ToCp1251("ёж  hedgehog\r\nкошка  cat\r\n"));
  }
};

// The query keeps its case, "CAT", while the key is lowered to "cat". All three headwords that
// begin with it are listed, and row 0 is shown. The head and the article come as runs of one font
// and colour each: the label "_n." appears as the red run "n.", the sense number "1)" is bold, and
// "{cat}" is shown as "(cat)".
TEST_F(Cli, JsonHoldsTheWholeStateOfALookup) {
  const test::ProgramResult r = Run({"--json", "CAT"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line";
  EXPECT_EQ(Parsed(r), Json::parse(
      R"j({"query":"CAT","key":"cat","mode":1,"hint":"Found: 3","history":["CAT"],)j"
      R"j("rows":[{"headword":"cat","line":0,"via":null},{"headword":"catalogue","line":1,"via":null},{"headword":"Cat's-eye","line":2,"via":null}],)j"
      R"j("row":0,"head":[)j"
      R"j({"text":"cat ","font":"Verdana","charset":1,"color":"#000000","bold":true,"italic":false,"size":12},)j"
      R"j({"text":"[kжt]","font":"PhoneticTM","charset":0,"color":"#008000","bold":true,"italic":false,"size":12},)j"
      R"j({"text":" ","font":"Verdana","charset":1,"color":"#000000","bold":true,"italic":false,"size":12}],)j"
      R"j("article":[)j"
      R"j({"text":"n.","font":"Verdana","charset":1,"color":"#ff0000","bold":false,"italic":false,"size":9},)j"
      R"j({"text":" ","font":"Verdana","charset":1,"color":"#000000","bold":false,"italic":false,"size":9},)j"
      R"j({"text":"1)","font":"Verdana","charset":1,"color":"#000000","bold":true,"italic":false,"size":9},)j"
      R"j({"text":" кошка (cat) ","font":"Verdana","charset":1,"color":"#000000","bold":false,"italic":false,"size":9},)j"
      R"j({"text":"2)","font":"Verdana","charset":1,"color":"#000000","bold":true,"italic":false,"size":9},)j"
      R"j({"text":" tomcat","font":"Verdana","charset":1,"color":"#000000","bold":false,"italic":false,"size":9}]})j"));
}

// When nothing is found, the status is 1, row is null and the history stays empty.
TEST_F(Cli, JsonOfNothingFound) {
  const test::ProgramResult r = Run({"--json", "q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Parsed(r), Json::parse(R"j({"query":"q","key":"q","mode":1,"hint":"","history":[],"rows":[],)j"
                                   R"j("row":null,"head":[],"article":[]})j"));
}

// Words that are blank after trimming leave query and key empty and mode 0, so no search was run.
TEST_F(Cli, BlankWordsRunNoSearch) {
  const Json j = Parsed(Run({"--json", "  ", ""}));
  EXPECT_EQ(j["query"], "");
  EXPECT_EQ(j["key"], "");
  EXPECT_EQ(j["mode"], 0);
}

// Write replaces the dictionary with one line whose headword holds a quote, a backslash, byte 01
// and a tab. The JSON output must escape them all so that they parse back unchanged.
TEST_F(Cli, JsonEscapesWhatItMust) {
  Write("a\"b\\c\x01\t  x\n");
  const test::ProgramResult r = Run({"--json", "a\""});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Parsed(r)["rows"][0]["headword"], "a\"b\\c\x01\t");
}

// Each word is trimmed, and the words are joined by single spaces: " ice" and "cream " become "ice
// cream". After "--", "--odd" is a word rather than an option, so "--odd ice" finds nothing.
TEST_F(Cli, WordsAreJoinedAsTheSearchBoxJoinsThem) {
  EXPECT_EQ(Run({"--list", " ice", "cream "}).out, "ice cream\n");
  EXPECT_EQ(Run({"--list", "--", "--odd", "ice"}).status, 1);  // "--odd ice" is the text
}

// "dogma" finds nothing, so it is shortened until "dog" matches. Query, key and history all hold
// the shortened text.
TEST_F(Cli, ShortensAndRemembersLikeTheSearchBox) {
  const test::ProgramResult r = Run({"--json", "dogma"});
  EXPECT_EQ(r.status, 0);
  const Json j = Parsed(r);
  EXPECT_EQ(j["query"], "dog");
  EXPECT_EQ(j["key"], "dog");
  EXPECT_EQ(j["hint"], "Found: 1");
  EXPECT_EQ(j["history"], Json::parse(R"(["dog"])"));
}

// The ordered search for "ce" keeps headwords that hold c and later e: catalogue, Cat's-eye and
// ice cream, but not cat. These rows come out lowercase.
TEST_F(Cli, ListAndOrderedSearch) {
  EXPECT_EQ(Run({"--list", "кош"}).out, "кошка\n");
  EXPECT_EQ(Run({"--list", "ёж"}).out, "ёж\n");
  const test::ProgramResult r = Run({"--list", "--ordered", "ce"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "catalogue\ncat's-eye\nice cream\n");
}

// --row 2 shows the third row, Cat's-eye, whose "\gem\" is printed in italics. --mark "КОШ" must
// give exactly one red bold run "кош", inside "кошка", regardless of case. --dark changes both the
// label colour and the head colour.
TEST_F(Cli, RowMarkAndDark) {
  const Json row = Parsed(Run({"--json", "--row", "2", "cat"}));
  EXPECT_EQ(row["row"], 2);
  EXPECT_EQ(row["head"][0]["text"], "Cat's-eye");
  EXPECT_EQ(row["article"][0], Json::parse(R"j({"text":"gem","font":"Verdana","charset":1,"color":"#000000",)j"
                                           R"j("bold":false,"italic":true,"size":9})j"));

  const Json mark = Parsed(Run({"--json", "--mark", "КОШ", "cat"}));
  EXPECT_EQ(mark["query"], "cat");
  const Json marked = Json::parse(R"j({"text":"кош","font":"Verdana","charset":1,"color":"#ff0000",)j"
                                  R"j("bold":true,"italic":false,"size":9})j");
  EXPECT_EQ(std::count(mark["article"].begin(), mark["article"].end(), marked), 1) << mark["article"].dump();

  const Json dark = Parsed(Run({"--json", "--dark", "dog"}));
  EXPECT_EQ(dark["article"][0]["text"], "n.");
  EXPECT_EQ(dark["article"][0]["color"], "#f24d4d");
  EXPECT_EQ(dark["head"][0]["color"], "#cecece");
}

// Output goes to a file, so it is plain text: the hint, the rows, an empty line, the head (whose
// trailing space comes from its last run) and the article.
TEST_F(Cli, PlainOutputWhenPiped) {
  const test::ProgramResult r = Run({"dog"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Found: 1\ndog\n\ndog\nn. 1) hound\n");
  const std::string cat = Run({"cat"}).out;
  EXPECT_EQ(cat.rfind("Found: 3\ncat\ncatalogue\nCat's-eye\n\ncat [kæt] \nn. 1) кошка (cat) 2) tomcat\n", 0), 0u)
      << cat;
}

TEST_F(Cli, RescuedRowsAreMarkedAndExactLeavesThemOut) {
  test::WriteFile(dir / "forms.txts", "cats\tcat\n");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
  } cases[] = {
      {{"--list", "cats"}, 0, "cat\nCat's-eye\n"},
      {{"--list", "--exact", "cats"}, 0, "Cat's-eye\n"},
      {{"--list", "rjirf"}, 0, "кошка\n"},  // typed in the other layout
      {{"--list", "--exact", "rjirf"}, 1, ""},
      {{"--list", "--ordered", "rjirf"}, 1, ""},
  };
  for (const auto& c : cases) {
    const test::ProgramResult r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << testing::PrintToString(c.args);
    EXPECT_EQ(r.out, c.out) << testing::PrintToString(c.args);
  }
  EXPECT_EQ(Run({"cats"}).out.rfind("Found: 2\ncat \u2190 cats\nCat's-eye\n\ncat [kæt] \n", 0), 0u);
  EXPECT_EQ(Parsed(Run({"--json", "cats"}))["rows"],
            Json::parse(R"j([{"headword":"cat","line":0,"via":"form"},{"headword":"Cat's-eye","line":2,"via":null}])j"));
  EXPECT_EQ(Parsed(Run({"--json", "rjirf"}))["rows"], Json::parse(R"j([{"headword":"кошка","line":6,"via":"layout"}])j"));
  EXPECT_EQ(Parsed(Run({"--json", "--exact", "cats"}))["rows"],
            Json::parse(R"j([{"headword":"Cat's-eye","line":2,"via":null}])j"));
}

// --text looks for whole words inside entries: "CAT" finds кошка through its article but not dog,
// and the headword equal to the word comes first. The words "1)" and "hound" are searched as "1)
// hound". This sets mode 3 and marks the row "← hound". A text as short as "ca" runs no search at
// all.
TEST_F(Cli, TextFindsTheEntriesHoldingTheWords) {
  // The headword that is the word itself first; "tomcat" holds no word "cat".
  EXPECT_EQ(Run({"--list", "--text", "CAT"}).out, "cat\nкошка\n");
  EXPECT_EQ(Run({"--list", "--text", "--exact", "cat"}).out, "cat\nкошка\n");
  const Json j = Parsed(Run({"--json", "--text", "1)", "hound"}));
  EXPECT_EQ(j["rows"], Json::parse(R"j([{"headword":"dog","line":3,"via":"text"}])j"));
  EXPECT_EQ(j["mode"], 3);
  EXPECT_EQ(j["hint"], "Found: 1");
  const test::ProgramResult text = Run({"--text", "hound"});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.out.rfind("Found: 1\ndog \u2190 hound\n", 0), 0u) << text.out;
  EXPECT_NE(text.out.find("1) hound"), std::string::npos);
  EXPECT_EQ(Run({"--text", "ca"}).status, 1);  // too short to search
}

// The plain "Labels:" block is printed only with --labels and only once labels.txts exists. JSON
// always carries the explanation, on the label run alone, so "explain" appears exactly once.
TEST_F(Cli, LabelsAreExplainedOnRequestAndInJson) {
  EXPECT_EQ(Run({"--labels", "dog"}).out, "Found: 1\ndog\n\ndog\nn. 1) hound\n");  // no labels file
  test::WriteFile(dir / "labels.txts", Utf8ToCp1251("_n.  noun существительное\r\n_v.  verb\r\n"));
  EXPECT_EQ(Run({"--labels", "dog"}).out, "Found: 1\ndog\n\ndog\nn. 1) hound\n\nLabels:\nn. - noun существительное\n");
  EXPECT_EQ(Run({"dog"}).out, "Found: 1\ndog\n\ndog\nn. 1) hound\n");
  const std::string json = Run({"--json", "dog"}).out;
  EXPECT_NE(json.find(R"j({"text":"n.","font":"Verdana","charset":1,"color":"#ff0000","bold":false,"italic":false,)j"
                      R"j("size":9,"explain":"noun существительное"})j"),
            std::string::npos)
      << json;
  EXPECT_EQ(json.find("explain", json.find("explain") + 1), std::string::npos);  // the label run only
}

// Each of these argument lists is a usage error: status 2, nothing on standard output, and one
// message beginning "trovik-cli: ". Switches such as --dark take no "=value".
TEST_F(Cli, UsageErrorsAreOneLineAndStatusTwo) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--bogus", "cat"}, {"--json", "--list", "cat"}, {"--row", "x", "cat"},
        {"--row", "-1", "cat"}, {"--row"}, {}, {"--json"}, {"--dark=1", "cat"}, {"--exact=0", "cat"},
        {"--labels=1", "cat"}, {"--wav"}, {"--wav=", "cat"}, {"--say=1", "cat"},
        {"--ordered", "--text", "cat"}}) {
    const test::ProgramResult r = Run(args);
    EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("trovik-cli: ", 0), 0u) << r.err;
  }
  // With three rows found, the rows are numbered 0 to 2, so --row 3 is past the end.
  const test::ProgramResult past = Run({"--row", "3", "cat"});
  EXPECT_EQ(past.status, 2);
  EXPECT_EQ(past.err, "trovik-cli: --row 3 is past the last row (3 found)\n");
}

// The version of the build, without a dictionary or a word to look up.
TEST_F(Cli, VersionNeedsNothingElse) {
  // --version answers even when the dictionary named is missing and a word follows it. Only
  // "--version=1" is rejected.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, {"--dict", (dir / "missing").string(), "--version", "cat"}}) {
    const test::ProgramResult r = test::RunCli(dir, args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string("trovik-cli ") + kVersion + "\n");
    EXPECT_EQ(r.err, "");
  }
  EXPECT_EQ(test::RunCli(dir, {"--version=1"}).status, 2);
}

// A missing dictionary file and a directory given as the dictionary both give status 2, with the
// system's error text.
TEST_F(Cli, UnreadableDictionariesAreStatusTwo) {
  const std::string missing = (dir / "DICT" / "dict1.txts").string();
  test::ProgramResult r = test::RunCli(dir, {"--dict", missing, "cat"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "trovik-cli: cannot read " + missing + ": No such file or directory\n");
  r = test::RunCli(dir, {"--dict", dir.string(), "cat"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "trovik-cli: cannot read " + dir.string() + ": Is a directory\n");
}

// Each case writes the bytes given and looks up the word. An empty file finds nothing, and lines
// ended by CR alone still load. The string is built with length 15 so that it keeps the NUL, and
// "dog" after the NUL is lost. Lines with no headword before the double space add nothing. The
// last case's unbalanced markers still load and render.
TEST_F(Cli, OddFilesLoadAsDescribed) {
  struct Case {
    std::string bytes;
    std::string word;
    int status;
    std::string list;
  } cases[] = {
      {"", "cat", 1, ""},
      {"cat  a\rdog  b\r", "dog", 0, "dog\n"},                         // CR-only line ends
      {std::string("cat  a\ndog\0  b\n", 15), "dog", 1, ""},           // NUL ends the content
      {"  cat\ncat\ncat b\n", "cat", 1, ""},                            // no headwords
      {"\xFF\xFE\x80  x\n", "\x80", 1, ""},                            // high bytes, unsorted key
      {"a[b  ]]] `` \\\\ @ [ x\n", "a[", 0, "a[b\n"},                  // unbalanced markers
  };
  for (const auto& c : cases) {
    Write(c.bytes);
    const test::ProgramResult r = Run({"--list", c.word});
    EXPECT_EQ(r.status, c.status) << c.word;
    EXPECT_EQ(r.out, c.list) << c.word;
    EXPECT_EQ(Run({c.word}).status, c.status);  // the entry renders without trouble
  }
}

// The samples of a WAV file of 16-bit mono sound at 22050 Hz, as trovik-cli writes it;
// empty when its header says otherwise.
std::vector<std::int16_t> WavSamples(const std::string& bytes) {
  // This reads an unsigned 32-bit little-endian value at the given byte offset.
  const auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return v;
  };
  // The header checks are: 22050 samples per second at offset 24, the low 16 bits of offset 34 (16
  // bits per sample), the low 16 bits of offset 22 (one channel), and a data size at offset 40
  // equal to everything after the 44-byte header. For one second of sound, that size is 44100.
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
      u32(24) != 22050 || u32(34) % 65536 != 16 || u32(22) % 65536 != 1 || u32(40) != bytes.size() - 44)
    return {};
  std::vector<std::int16_t> samples((bytes.size() - 44) / 2);
  std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
  return samples;
}

// --wav writes the shown headword as spoken in its language's voice: a short sound, never
// silence. Nothing found, nothing written.
TEST_F(Cli, WavHoldsTheShownHeadwordSpoken) {
  // Both an English and a Russian headword are tested. A sound between 0.2 and 3 seconds long with
  // an RMS level above 500 is taken to be speech, not silence. Dividing by at least 1 keeps the
  // RMS of an empty file finite.
  for (const char* word : {"cat", "кошка"}) {
    const std::string wav = (dir / "word.wav").string();
    const test::ProgramResult r = Run({"--list", "--wav", wav, word});
    EXPECT_EQ(r.status, 0) << word;
    EXPECT_EQ(r.err, "") << word;
    const std::vector<std::int16_t> samples = WavSamples(test::ReadFile(wav));
    const double seconds = double(samples.size()) / 22050;
    double sum = 0;
    for (const std::int16_t s : samples) sum += double(s) * s;
    EXPECT_GT(seconds, 0.2) << word;
    EXPECT_LT(seconds, 3.0) << word;
    EXPECT_GT(std::sqrt(sum / std::max<double>(1, double(samples.size()))), 500) << word;
  }
  // When nothing is found, the status is 1 and no WAV file is created.
  const std::string none = (dir / "none.wav").string();
  EXPECT_EQ(Run({"--wav", none, "q"}).status, 1);
  EXPECT_FALSE(std::filesystem::exists(none));
}

// Speech that fails says why on one line, status 2: a file that cannot be written, or (on a
// machine without sound) no device; the sound system's own complaints are held back.
TEST_F(Cli, SpeechFailuresAreOneLineAndStatusTwo) {
  // The list is printed before writing the WAV file fails, so the output is still complete and the
  // status is 2.
  const std::string nowhere = (dir / "no such folder" / "x.wav").string();
  test::ProgramResult r = Run({"--list", "--wav", nowhere, "cat"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "cat\ncatalogue\nCat's-eye\n");
  EXPECT_EQ(r.err, "trovik-cli: cannot write " + nowhere + ": No such file or directory\n");

  // On a machine with sound, --say succeeds. Otherwise it must fail with one line beginning
  // "cannot speak: no sound device", and nothing else from the sound system may appear on standard
  // error.
  r = Run({"--list", "--say", "cat"});
  if (r.status != 0) {
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("trovik-cli: cannot speak: no sound device ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
}  // namespace trovik
