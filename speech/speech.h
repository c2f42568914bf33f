#pragma once
// Speaking a headword with eSpeak NG. The library (libespeak-ng.so.1) and its voice data
// are loaded at the first use, not linked: a program that never speaks pays nothing for
// speech, and one without the library still runs.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file_error.h"

namespace trovik {

/// The eSpeak NG voice of a text: "en" (English) when it has at least as many Latin as
/// Cyrillic letters (the keyboard-layout rule), else "ru" (Russian).
/// Examples: VoiceFor("cat") == "en"; VoiceFor("\xEA\xEE\xF8\xEA\xE0") == "ru" (кошка).
std::string_view VoiceFor(std::string_view cp1251);

/// Spoken sound: 16-bit signed samples, mono.
struct Sound {
  std::vector<std::int16_t> samples;
  int sampleRate = 0;

  double Seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

/// Where eSpeak NG is looked for. The defaults are the system's; tests name others.
struct SpeechSetup {
  std::string library = "libespeak-ng.so.1";
  std::string dataParent;  ///< the folder that holds espeak-ng-data/; empty: eSpeak's own
};

// eSpeak NG keeps one state per process and cannot be started a second time reliably: the
// first call of Synthesize or Play starts it with the setup given then, and it runs until
// the process ends. A start that failed fails again at every later call, with the same
// message. Both functions may be called from any thread, one call at a time.
//
// Every failure throws FileError naming what is missing and the Debian package that has it:
//   "cannot speak: libespeak-ng.so.1 cannot be loaded (Debian package libespeak-ng1): ..."
//   "cannot speak: the eSpeak NG voice data is missing (Debian package espeak-ng-data)"
//   "cannot speak: the eSpeak NG voice "ru" is not installed (Debian package espeak-ng-data)"
//   "cannot speak: no sound device played the sound"

/// The text (Windows-1251) spoken by VoiceFor(text), as samples. Empty text: no samples.
///
///     Synthesize("cat").Seconds()   // about 0.35 at 22050 Hz, English voice
Sound Synthesize(std::string_view cp1251, const SpeechSetup& setup = {});

/// Speaks the text through the sound system and returns when it has been played.
void Play(std::string_view cp1251, const SpeechSetup& setup = {});

/// Writes the sound as a WAV file (PCM, 16 bits, mono); throws FileError when the file
/// cannot be written.
void WriteWav(const std::string& path, const Sound& sound);

}  // namespace trovik
