// `SoundPauseComponents`: silences its audio sources (pitch 0) while the advert layer pauses
// the game (PAUSE_GAME on AUDIO_EVT) and restores them (pitch 1) on LIVE_GAME.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"
#include "vennix/events/on_event.h"

namespace vennix {

class SoundPauseComponents : public eng::Behaviour {
  ENGINE_CLASS(SoundPauseComponents, eng::Behaviour)
 public:
  static void describe(eng::ClassBuilder<SoundPauseComponents>& c);

  // Set in the scene; absent entries are skipped.
  std::vector<eng::Ref<eng::AudioSource>> CAudiosources;

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  void OnGamePause(int32_t key, const EventParams& params);
  void OnGameLive(int32_t key, const EventParams& params);
  void set_pitch(float pitch);
};

}  // namespace vennix
