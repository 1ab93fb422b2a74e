// Audio source: plays one clip at a time on its object, once or looping, with volume, mute and
// pitch. The play position advances with the real (unscaled) frame time times the pitch at the
// end of every frame, so a clip of length L started before a frame ends after L seconds of
// frames; a looping clip wraps and counts its loops. Pausing keeps the position; while paused
// the source is not playing. Disabling the source or its object stops it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace eng {

class AudioSystem;

class AudioSource : public Component {
  ENGINE_CLASS(AudioSource, Component)

 public:
  AudioSource() = default;
  static void describe(ClassBuilder<AudioSource>& c);

  ClipPtr clip;
  bool loop = false;
  bool mute = false;
  float volume = 1;
  float pitch = 1;
  // Starts playing when the source is enabled with a clip.
  bool play_on_awake = false;

  // Plays the clip from its start (a paused source starts over).
  void play();
  void stop();
  // Holds the position; nothing when not playing.
  void pause();
  // Goes on from the held position; nothing when not paused.
  void unpause();
  bool is_playing() const { return playing_ && !paused_; }
  bool is_paused() const { return playing_ && paused_; }
  // Play position in seconds within the clip.
  double time() const { return position_; }
  void set_time(double seconds);
  // Whole loops completed since the last play.
  int loops_completed() const { return loops_; }

  // Audio system use: advances the position by `dt` seconds of real time.
  void advance(double dt);

 protected:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  AudioSystem& system() const;
  float output_volume() const;

  bool playing_ = false;
  bool paused_ = false;
  // Held in the output while the pitch is 0: the play position stands still, so must the sound.
  bool held_ = false;
  double position_ = 0;
  int loops_ = 0;
  float sent_volume_ = -1;
};

}  // namespace eng
