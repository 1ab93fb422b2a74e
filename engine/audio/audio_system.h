// Audio system: one per engine. Tracks the sources that play, advances their positions at the
// end of every frame by the real frame time, and forwards their changes to the output (silent
// unless the window installs the SDL2 mixer output).
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"

namespace eng {

class AudioSource;

class AudioSystem : public EngineService {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  AudioOutput& output() { return *output_; }
  // Replaces the output; sources already playing go on silently until they start again.
  void set_output(std::unique_ptr<AudioOutput> output);

  // Source use: a source that plays is advanced every frame until it stops.
  void track(AudioSource& source);
  size_t playing_count() const;

 private:
  void advance();

  Engine& engine_;
  int hook_ = 0;
  std::unique_ptr<AudioOutput> output_;
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace eng
