#include "speech.h"

#include <dlfcn.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <filesystem>
#include <memory>
#include <mutex>

#include "cp1251.h"
#include "keyboard.h"

namespace trovik {
namespace {

FileError CannotSpeak(const std::string& why) { return FileError("cannot speak: " + why); }

// eSpeak hands the samples over in pieces; `user_data` of the first event is the Sound
// being filled (none while the sound goes to the device).
int CollectSamples(short* wav, int count, espeak_EVENT* events) {
  auto* sound = events ? static_cast<Sound*>(events->user_data) : nullptr;
  if (sound && wav && count > 0) sound->samples.insert(sound->samples.end(), wav, wav + count);
  return 0;
}

// The functions of the library that are called, found by name once it is loaded.
struct Library {
  decltype(&espeak_Initialize) Initialize = nullptr;
  decltype(&espeak_ng_InitializeOutput) InitializeOutput = nullptr;
  decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
  decltype(&espeak_SetVoiceByName) SetVoiceByName = nullptr;
  decltype(&espeak_Info) Info = nullptr;
  decltype(&espeak_Synth) Synth = nullptr;
  decltype(&espeak_Synchronize) Synchronize = nullptr;

  // Loaded for good: eSpeak is never stopped (see speech.h).
  explicit Library(const std::string& name) {
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      throw CannotSpeak(name + " cannot be loaded (Debian package libespeak-ng1)" +
                        (why ? std::string(": ") + why : std::string()));
    }
    const auto find = [&](auto& function, const char* symbol) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, symbol));
      if (!function) throw CannotSpeak(name + " has no " + symbol + ": it is not eSpeak NG");
    };
    find(Initialize, "espeak_Initialize");
    find(InitializeOutput, "espeak_ng_InitializeOutput");
    find(SetSynthCallback, "espeak_SetSynthCallback");
    find(SetVoiceByName, "espeak_SetVoiceByName");
    find(Info, "espeak_Info");
    find(Synth, "espeak_Synth");
    find(Synchronize, "espeak_Synchronize");
  }
};

// The process's eSpeak: started once, its output switched between samples and device.
class Session {
 public:
  // Starts eSpeak at the first call; sends what Speak makes to the device or not.
  void Start(const SpeechSetup& setup, bool toDevice) {
    if (!failure_.empty()) throw FileError(failure_);
    if (!lib_) {
      try {
        Begin(setup);
      } catch (const FileError& error) {
        failure_ = error.what();
        throw;
      }
    }
    if (toDevice == toDevice_) return;
    const espeak_ng_OUTPUT_MODE mode = toDevice ? espeak_ng_OUTPUT_MODE(ENOUTPUT_MODE_SYNCHRONOUS | ENOUTPUT_MODE_SPEAK_AUDIO)
                                                : ENOUTPUT_MODE_SYNCHRONOUS;
    if (lib_->InitializeOutput(mode, 0, nullptr) != ENS_OK)
      throw CannotSpeak(toDevice ? "no sound device could be opened" : "eSpeak NG could not start");
    toDevice_ = toDevice;
  }

  int SampleRate() const { return sampleRate_; }

  // Speaks the text in its voice; the samples go to `sound`, or to the device when null.
  void Speak(std::string_view cp1251, Sound* sound) {
    UseVoice(VoiceFor(cp1251));
    // Plain text: no SSML tags and no phoneme codes are read from it.
    const std::string utf8 = Cp1251ToUtf8(cp1251);
    if (lib_->Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, sound) == EE_OK &&
        lib_->Synchronize() == EE_OK)
      return;
    throw CannotSpeak(toDevice_ ? "no sound device played the sound" : "eSpeak NG could not make the sound");
  }

 private:
  void Begin(const SpeechSetup& setup) {
    auto lib = std::make_unique<Library>(setup.library);
    // DONT_EXIT: without it eSpeak ends the whole process when its data is missing.
    sampleRate_ = lib->Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0,
                                  setup.dataParent.empty() ? nullptr : setup.dataParent.c_str(),
                                  espeakINITIALIZE_DONT_EXIT);
    if (sampleRate_ <= 0) throw CannotSpeak("the eSpeak NG voice data is missing (Debian package espeak-ng-data)");
    lib->SetSynthCallback(CollectSamples);
    lib_ = std::move(lib);
    toDevice_ = false;
  }

  void UseVoice(std::string_view voice) {
    if (voice_ == voice) return;
    // eSpeak takes a voice whose pronunciation dictionary is missing and then speaks next
    // to nothing: the dictionary is looked for here.
    const char* data = nullptr;
    lib_->Info(&data);
    std::error_code error;
    if (lib_->SetVoiceByName(std::string(voice).c_str()) != EE_OK || !data ||
        !std::filesystem::is_regular_file(std::filesystem::path(data) / (std::string(voice) + "_dict"), error))
      throw CannotSpeak("the eSpeak NG voice \"" + std::string(voice) +
                        "\" is not installed (Debian package espeak-ng-data)");
    voice_ = voice;
  }

  std::unique_ptr<Library> lib_;
  std::string failure_;  // the message of a start that failed, for every later call
  int sampleRate_ = 0;
  bool toDevice_ = false;
  std::string voice_;
};

std::mutex sessionMutex;

Session& TheSession() {
  static Session session;
  return session;
}

}  // namespace

std::string_view VoiceFor(std::string_view cp1251) { return IsMostlyLatin(cp1251) ? "en" : "ru"; }

Sound Synthesize(std::string_view cp1251, const SpeechSetup& setup) {
  Sound sound;
  if (cp1251.empty()) return sound;
  const std::lock_guard lock(sessionMutex);
  Session& session = TheSession();
  session.Start(setup, false);
  sound.sampleRate = session.SampleRate();
  session.Speak(cp1251, &sound);
  return sound;
}

void Play(std::string_view cp1251, const SpeechSetup& setup) {
  if (cp1251.empty()) return;
  const std::lock_guard lock(sessionMutex);
  Session& session = TheSession();
  session.Start(setup, true);
  session.Speak(cp1251, nullptr);
}

}  // namespace trovik
