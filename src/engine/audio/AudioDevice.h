#pragma once
// Opening the sound device. A machine without sound plays on in silence, and says nothing.
//
// On the desktop the host may first ask for a recording of everything the game plays:
//   if (!engine::RecordAudioTo(path, &error)) ...report error...;   // before the device opens
//   auto backend = engine::OpenAudioBackend();
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// What the machine offers for sound output, as far as OpenAL Soft's backends care.
struct SoundOutputProbe {
  bool driversChosen = false;  // the user or a test already set ALSOFT_DRIVERS
  bool soundCard = false;      // an ALSA playback device exists
  bool soundServer = false;    // a PulseAudio (or PipeWire) server is reachable
};

SoundOutputProbe ProbeSoundOutput();

// The driver list to choose before the device opens, or nothing to leave OpenAL Soft its own
// order. Its ALSA backend complains on stderr and gives up when there is no card, so a machine
// with neither card nor server gets the silent driver.
std::optional<std::string> ChooseAudioDriver(const SoundOutputProbe& probe);

// Desktop only: records everything played to a WAV file (float, stereo, 44.1 kHz) through OpenAL
// Soft's wave writer, in real time. Writes a configuration file of our own in the temporary folder
// and points OpenAL Soft at it. Fails, saying why, after the device has opened or in the browser.
bool RecordAudioTo(const std::string& wavPath, std::string* error = nullptr);

// The OpenAL device when one opens, else the null device. Never writes to stderr for a missing card.
std::unique_ptr<AudioBackend> OpenAudioBackend();

}  // namespace engine
