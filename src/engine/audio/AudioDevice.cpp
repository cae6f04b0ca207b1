/*
 * Chooses how OpenAL Soft will play by setting its environment variables, then opens the device,
 * with a null backend as the fallback. A probe of the machine feeds the driver choice, and the
 * choice goes into the environment just before the open. A recording request works through the
 * same variables plus a configuration file, so it has to come first. Two globals link the steps:
 * one marks the device as opened, the other holds the file to delete afterwards.
 */
#include "engine/audio/AudioDevice.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"

#ifndef __EMSCRIPTEN__
#include <unistd.h>
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

bool g_deviceOpened = false;
std::string g_recordingConfig;  // our configuration file, read once when the device opens

// A variable set to the empty string counts as not set.
const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// ALSA names playback devices /dev/snd/pcmC<card>D<device>p.
bool HasAlsaPlayback() {
  std::error_code ec;
  // With the error_code overload a missing folder gives an empty range, so the answer is simply
  // false.
  for (const auto& entry : fs::directory_iterator("/dev/snd", ec)) {
    const std::string name = entry.path().filename().string();
    // pcmC0D0p passes; pcmC0D0c, a capture device, does not. The prefix match also ensures the
    // name is not empty before back().
    if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
  }
  return false;
}

bool HasSoundServer() {
  if (Env("PULSE_SERVER")) return true;
  const char* runtime = Env("XDG_RUNTIME_DIR");
  std::error_code ec;
  return runtime && fs::exists(fs::path(runtime) / "pulse" / "native", ec);
}

}  // namespace

SoundOutputProbe ProbeSoundOutput() {
  SoundOutputProbe probe;
  probe.driversChosen = Env("ALSOFT_DRIVERS") != nullptr;
  probe.soundCard = HasAlsaPlayback();
  probe.soundServer = HasSoundServer();
  return probe;
}

std::optional<std::string> ChooseAudioDriver(const SoundOutputProbe& probe) {
  if (probe.driversChosen || probe.soundCard || probe.soundServer) return std::nullopt;
  return std::string("null");
}

bool RecordAudioTo(const std::string& wavPath, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
#ifdef __EMSCRIPTEN__
  return fail("recording sound is a desktop feature");
#else
  if (g_deviceOpened) return fail("the sound device is already open: ask for the recording first");
  std::error_code ec;
  const fs::path target = fs::absolute(wavPath, ec);
  if (ec) return fail(fmt::format("cannot resolve {}: {}", wavPath, ec.message()));
  const fs::path folder = target.parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) return fail(fmt::format("no folder {}", folder.string()));

  // Our own file in the temporary folder: a configuration beside the binary would be read by
  // every later run too.
  const fs::path conf = fs::temp_directory_path(ec) / fmt::format("arrowfall-audio-{}.conf", getpid());
  std::ofstream out(conf, std::ios::trunc);
  out << "[general]\ndrivers = wave\n[wave]\nfile = " << target.string() << "\n";
  // Flushing here brings out a failed open or write before any variable has been changed.
  if (!out.flush()) return fail(fmt::format("cannot write {}", conf.string()));

  g_recordingConfig = conf.string();
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);  // the environment wins over the file; ours must say wave
  return true;
#endif
}

std::unique_ptr<AudioBackend> OpenAudioBackend() {
#ifndef __EMSCRIPTEN__
  // After RecordAudioTo the probe finds ALSOFT_DRIVERS set, so nothing is chosen and "wave" stays.
  if (auto driver = ChooseAudioDriver(ProbeSoundOutput())) setenv("ALSOFT_DRIVERS", driver->c_str(), 0);
#endif
  g_deviceOpened = true;
  std::unique_ptr<AudioBackend> device = OpenAlBackend::Open();
  if (!g_recordingConfig.empty()) {
    std::error_code ec;
    fs::remove(g_recordingConfig, ec);  // read by now; leave nothing behind
    g_recordingConfig.clear();
  }
  // Callers get a usable backend even when the open fails.
  if (!device) device = std::make_unique<NullAudioBackend>();
  return device;
}

}  // namespace engine
