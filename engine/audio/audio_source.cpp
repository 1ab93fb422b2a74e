// Audio source.
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

namespace eng {

// Keeps the play position itself and passes starts, stops, pauses and volume changes to the
// output, with instance_id() as the voice. play() restarts from zero; advance() moves position_ by
// dt times pitch and stops or wraps at the clip's end. The voice is paused in the output while
// paused_ (set by pause()) or held_ (pitch at or below 0) is true. Disabling or destroying the
// source stops it.
void AudioSource::describe(ClassBuilder<AudioSource>& c) {
  c.field("clip", &AudioSource::clip)
      .field("loop", &AudioSource::loop)
      .field("mute", &AudioSource::mute)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("play_on_awake", &AudioSource::play_on_awake);
}

AudioSystem& AudioSource::system() const {
  return engine().service<AudioSystem>();
}

float AudioSource::output_volume() const {
  return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::play() {
  if (!is_active_and_enabled()) {
    log().warning("cannot play the disabled audio source on " + object().path());
    return;
  }
  if (playing_) system().output().stop(instance_id());
  position_ = 0;
  loops_ = 0;
  paused_ = false;
  held_ = false;
  playing_ = clip != nullptr;
  if (!playing_) return;
  // Lets runs without a sound device (tests, headless play) tell which clip was started.
  log().debug("audio: play \"" + clip->name + "\" on " + object().path());
  sent_volume_ = output_volume();
  system().output().start(instance_id(), *clip, loop, sent_volume_);
  system().track(*this);
}

void AudioSource::stop() {
  if (playing_) system().output().stop(instance_id());
  playing_ = false;
  paused_ = false;
  held_ = false;
  position_ = 0;
}

void AudioSource::pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  // A held voice is already paused in the output. unpause() likewise leaves it so, and advance()
  // resumes it once the pitch is positive.
  if (!held_) system().output().pause(instance_id());
}

void AudioSource::unpause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  if (!held_) system().output().resume(instance_id());
}

void AudioSource::set_time(double seconds) {
  double length = clip ? clip->length : 0;
  // Without a clip the length is 0, so the position stays 0.
  position_ = std::clamp(seconds, 0.0, length);
}

void AudioSource::advance(double dt) {
  if (!is_playing()) return;
  // The output cannot change speed; a pitch of 0 (a game paused for an advert) holds the voice.
  if (const bool hold = pitch <= 0; hold != held_) {
    held_ = hold;
    if (hold) system().output().pause(instance_id());
    else system().output().resume(instance_id());
  }
  if (float v = output_volume(); v != sent_volume_) {
    sent_volume_ = v;
    system().output().set_volume(instance_id(), v);
  }
  double length = clip->length;
  position_ += dt * std::max(0.0f, pitch);
  // Float sums of frame times fall a hair short of the lengths they add up to.
  if (position_ < length - 1e-9) return;
  if (!loop) {
    stop();
    return;
  }
  // Avoids dividing by zero below; a looping clip of no length keeps playing at 0.
  if (length <= 0) {
    position_ = 0;
    return;
  }
  // With length 2.5, position 5.2 gives 2 wraps and leaves 0.2. A position a hair under 2.5 counts
  // as 1 wrap, and the max() below turns the tiny negative rest into 0.
  int wraps = static_cast<int>(std::floor((position_ + 1e-9) / length));
  loops_ += wraps;
  position_ = std::max(0.0, position_ - wraps * length);
}

void AudioSource::on_enable() {
  if (play_on_awake && clip) play();
}

void AudioSource::on_disable() {
  stop();
}

void AudioSource::on_destroy() {
  stop();
}

}  // namespace eng
