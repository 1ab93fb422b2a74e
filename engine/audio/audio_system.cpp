// Audio system.
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"

namespace eng {

// Keeps the list of sources that are playing or paused and moves them forward once per frame from
// an end-of-frame hook. track adds a source, and advance drops the ended ones before it passes on
// the frame time.
AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), output_(std::make_unique<SilentAudioOutput>()) {
  hook_ = engine.add_frame_hook(FramePhase::kEndOfFrame, [this] { advance(); });
}

AudioSystem::~AudioSystem() {
  engine_.remove_frame_hook(hook_);
}

void AudioSystem::set_output(std::unique_ptr<AudioOutput> output) {
  // A null argument falls back to the silent output, so output() can dereference without a check.
  output_ = output ? std::move(output) : std::make_unique<SilentAudioOutput>();
}

void AudioSystem::track(AudioSource& source) {
  // A second entry for the same source would advance it twice per frame.
  for (auto& s : sources_) {
    if (s.get() == &source) return;
  }
  sources_.emplace_back(&source);
}

size_t AudioSystem::playing_count() const {
  size_t n = 0;
  for (auto& s : sources_) {
    if (AudioSource* src = s.get(); src && src->is_playing()) ++n;
  }
  return n;
}

void AudioSystem::advance() {
  double dt = engine_.time().unscaled_delta_time();
  // Paused sources stay listed. Null refs go first, so the loop below can dereference every entry.
  std::erase_if(sources_, [](auto& s) { return !s || (!s->is_playing() && !s->is_paused()); });
  for (auto& s : sources_) s->advance(dt);
}

}  // namespace eng
