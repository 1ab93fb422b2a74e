// Audio sources held still while an advert pauses the game.
#include "vennix/events/sound_pause_components.h"

#include "vennix/core/framework_log.h"
#include "vennix/events/game_event_mgr.h"

namespace vennix {

namespace {
// Ties a set of audio sources to the bus for the life of the component: waking subscribes two
// handlers, destruction removes them, and both handlers only pass a pitch to one shared setter.
// Both ends must use the same layer, since it is part of the key.
constexpr auto kAudio = TEventLayer::LayerEnum::AUDIO_EVT;
}  // namespace

void SoundPauseComponents::describe(eng::ClassBuilder<SoundPauseComponents>& c) {
  c.field("CAudiosources", &SoundPauseComponents::CAudiosources);
}

void SoundPauseComponents::awake() {
  engine().service<FrameworkLog::Link>();
  auto& bus = GameEventMgr::Instance();
  bus.Subscribe(TGlobalEvents::PAUSE_GAME, OnEvent::Of(this, &SoundPauseComponents::OnGamePause),
                kAudio);
  bus.Subscribe(TGlobalEvents::LIVE_GAME, OnEvent::Of(this, &SoundPauseComponents::OnGameLive),
                kAudio);
}

void SoundPauseComponents::on_destroy() {
  auto& bus = GameEventMgr::Instance();
  // A freshly built OnEvent matches the subscribed one because the two compare by object and
  // method. The bus holds a plain pointer to this component, so the entries must go before it
  // does.
  bus.Unsubscribe(TGlobalEvents::PAUSE_GAME, OnEvent::Of(this, &SoundPauseComponents::OnGamePause),
                  kAudio);
  bus.Unsubscribe(TGlobalEvents::LIVE_GAME, OnEvent::Of(this, &SoundPauseComponents::OnGameLive),
                  kAudio);
}

void SoundPauseComponents::OnGamePause(int32_t, const EventParams&) {
  log().warning("SoundPauseEvents::SEND_GAME_PAUSE");
  set_pitch(0);
}

void SoundPauseComponents::OnGameLive(int32_t, const EventParams&) {
  log().warning("SoundPauseEvents::SEND_GAME_LIVE");
  // Sets 1 whatever the pitch was before the pause.
  set_pitch(1);
}

void SoundPauseComponents::set_pitch(float pitch) {
  for (auto& source : CAudiosources) {
    if (eng::AudioSource* s = source.get()) s->pitch = pitch;
  }
}

}  // namespace vennix
