// Where sound goes: the audio system tells its output which voices (one per playing source)
// start, pause, resume, stop and how loud they are. The play position is kept by the sources
// themselves, so timing is the same with any output. The silent output is the default (tests and
// headless runs); the window uses the SDL2 mixer output.
#pragma once

#include "engine/audio/audio_clip.h"

namespace eng {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts `clip` on `voice` from its beginning; `volume` 0..1 (0 while muted).
  virtual void start(int voice, const AudioClip& clip, bool loop, float volume) = 0;
  virtual void stop(int voice) = 0;
  virtual void pause(int voice) = 0;
  virtual void resume(int voice) = 0;
  virtual void set_volume(int voice, float volume) = 0;
};

class SilentAudioOutput : public AudioOutput {
 public:
  void start(int, const AudioClip&, bool, float) override {}
  void stop(int) override {}
  void pause(int) override {}
  void resume(int) override {}
  void set_volume(int, float) override {}
};

}  // namespace eng
