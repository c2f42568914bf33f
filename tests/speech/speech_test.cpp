// Speech with the system's eSpeak NG, synthesised to samples and files: no sound device needed.
// eSpeak starts once per process and for good, so each case speaks in a child process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "cp1251.h"
#include "speech.h"
#include "test_files.h"

namespace trovik {
namespace {

namespace fs = std::filesystem;

// The loudness of a sound: the root mean square of its samples (full scale is 32768).
double Rms(const Sound& sound) {
  double sum = 0;
  for (const std::int16_t s : sound.samples) sum += double(s) * s;
  return sound.samples.empty() ? 0 : std::sqrt(sum / double(sound.samples.size()));
}

using test::TempDir;

// Runs `speak` in a child process: what it returned, or the message of the FileError it
// threw.
std::string InChild(const std::function<std::string()>& speak) {
  int pipe[2];
  if (::pipe(pipe) != 0) return "no pipe";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe[0]);
    std::string message;
    try {
      message = speak();
    } catch (const FileError& e) {
      message = e.what();
    }
    (void)!::write(pipe[1], message.data(), message.size());
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string message;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) message.append(buffer, std::size_t(n));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? message : "the child process crashed";
}

TEST(Speech, VoiceFollowsTheScript) {
  EXPECT_EQ(VoiceFor("cat"), "en");
  EXPECT_EQ(VoiceFor("ice-cream"), "en");
  EXPECT_EQ(VoiceFor(Utf8ToCp1251("кошка")), "ru");
  EXPECT_EQ(VoiceFor(Utf8ToCp1251("ёж")), "ru");
  EXPECT_EQ(VoiceFor(Utf8ToCp1251("x-лучи")), "ru");  // more Cyrillic than Latin
  EXPECT_EQ(VoiceFor("1984"), "en");                     // no letters: a tie goes to English
}

// A headword in either voice is a short, clearly audible sound.
TEST(Speech, HeadwordsSoundForAPlausibleTime) {
  EXPECT_EQ(InChild([] {
              std::string odd;
              for (const std::string& word : {std::string("cat"), Utf8ToCp1251("кошка"), std::string("ice cream")}) {
                const Sound sound = Synthesize(word);
                if (sound.sampleRate != 22050 || sound.Seconds() < 0.2 || sound.Seconds() > 3.0 || Rms(sound) < 500)
                  odd += Cp1251ToUtf8(word) + ": " + std::to_string(sound.samples.size()) + " samples at " +
                         std::to_string(sound.sampleRate) + " Hz, loudness " + std::to_string(Rms(sound)) + "; ";
              }
              if (!Synthesize("").samples.empty()) odd += "the empty text made a sound";
              return odd;
            }),
            "");
}

TEST(Speech, AMissingLibraryIsNamedAtEveryCall) {
  EXPECT_EQ(InChild([] {
              const SpeechSetup setup{"libespeak-ng-nonexistent.so.1", ""};
              try {
                Synthesize("cat", setup);
              } catch (const FileError&) {
              }
              Play("cat", setup);
              return std::string("no error");
            }).rfind("cannot speak: libespeak-ng-nonexistent.so.1 cannot be loaded (Debian package libespeak-ng1): ", 0),
            0u);
}

TEST(Speech, MissingVoiceDataIsNamed) {
  TempDir empty;
  fs::create_directories(empty.path() / "espeak-ng-data");
  EXPECT_EQ(InChild([&] { return std::to_string(Synthesize("cat", {"libespeak-ng.so.1", empty.path().string()}).Seconds()); }),
            "cannot speak: the eSpeak NG voice data is missing (Debian package espeak-ng-data)");
}

// The voice data without the Russian dictionary: English speaks, Russian is refused.
TEST(Speech, AMissingVoiceIsNamed) {
  TempDir partial;
  const fs::path data = partial.path() / "espeak-ng-data";
  fs::create_directories(data);
  for (const fs::directory_entry& entry : fs::directory_iterator(TROVIK_ESPEAK_DATA))
    if (entry.path().filename() != "ru_dict") fs::create_symlink(entry.path(), data / entry.path().filename());
  const SpeechSetup setup{"libespeak-ng.so.1", partial.path().string()};
  EXPECT_EQ(InChild([&] {
              if (Synthesize("cat", setup).Seconds() < 0.2) return std::string("English made no sound");
              return std::to_string(Synthesize(Utf8ToCp1251("кошка"), setup).Seconds());
            }),
            "cannot speak: the eSpeak NG voice \"ru\" is not installed (Debian package espeak-ng-data)");
}

TEST(Speech, WavFileHoldsTheSamples) {
  TempDir dir;
  const std::string path = (dir.path() / "cat.wav").string();
  WriteWav(path, {{0, 1, -1, 32767, -32768}, 22050});
  const std::string bytes = test::ReadFile(path);
  const std::string header("RIFF\x2E\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0data\x0A\0\0\0", 44);
  EXPECT_EQ(bytes, header + std::string("\0\0\x01\0\xFF\xFF\xFF\x7F\0\x80", 10));

  const std::string nowhere = (dir.path() / "no such folder" / "x.wav").string();
  try {
    WriteWav(nowhere, {});
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), "cannot write " + nowhere + ": No such file or directory");
  }
}

}  // namespace
}  // namespace trovik
