// Sound through SDL2 mixer, for the window. Clips without sound data, or with data the mixer
// cannot decode, stay silent (logged once per clip); a device that cannot be opened leaves the
// whole output silent.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio_output.h"

struct Mix_Chunk;

namespace eng {

class Log;

class SdlMixerOutput : public AudioOutput {
 public:
  explicit SdlMixerOutput(Log& log);
  ~SdlMixerOutput() override;
  SdlMixerOutput(const SdlMixerOutput&) = delete;
  SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

  // False when no audio device could be opened.
  bool opened() const { return opened_; }
  // Whether the mixer is playing the voice's sound now.
  bool playing(int voice) const { return channel_of(voice) >= 0; }

  void start(int voice, const AudioClip& clip, bool loop, float volume) override;
  void stop(int voice) override;
  void pause(int voice) override;
  void resume(int voice) override;
  void set_volume(int voice, float volume) override;

 private:
  struct Decoded {
    const char* data = nullptr;  // the clip data it was decoded from
    Mix_Chunk* chunk = nullptr;  // null when it cannot be decoded
  };
  struct Playing {
    int channel;
    Mix_Chunk* chunk;
  };
  Mix_Chunk* chunk_for(const AudioClip& clip);
  // The voice's channel while the mixer still plays its chunk there; -1 otherwise (a channel
  // that finished may have been given to another sound since).
  int channel_of(int voice) const;

  Log& log_;
  bool opened_ = false;
  std::map<std::string, Decoded> chunks_;  // by clip name
  std::map<int, Playing> voices_;
  std::set<std::string> reported_;
};

}  // namespace eng
