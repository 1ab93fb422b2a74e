// A persistent holder of six named music and engine sources of the stage scene, driven by scene
// events: play, stop and volume steps by source name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/reflect/class_registry.h"
#include "runtime/util/singleton.h"

namespace game {

class BgmManager : public Singleton<BgmManager> {
  ENGINE_CLASS(BgmManager, Singleton<BgmManager>)

 public:
  BgmManager() = default;
  static void describe(eng::ClassBuilder<BgmManager>& c);

  // Every audio source of the object in component order: "10_start", "10_loop", "neko",
  // "neko_loop", "car_se", "car_loop".
  std::vector<eng::Ref<eng::AudioSource>> audiosources;
  // The stage director, set by the scene.
  eng::Ref<eng::Component> gameController;
  // The stage-4 music has been started (shared by every holder of the process).
  static inline bool isSt4palying = false;

  // Plays the named source unless the stored mute setting is "ON".
  void PlayBgm(const std::string& name);
  void StopBgm(const std::string& name);
  void BgmVolumeLow(const std::string& name);
  void BgmVolumeUp(const std::string& name);
  void _start();
  // Plays "10_loop" once "10_start" has ended.
  void Call_10();
  // Runs `callback` once "car_se" has ended.
  void CheckingCar(std::function<void()> callback);
  void carStart() {}

 protected:
  void start() override;

 private:
  eng::AudioSource* source(const std::string& name) const;
  eng::AudioSource* source_at(size_t index) const;
  bool muted() const;
  eng::Routine after_start_ends();
  eng::Routine after_car_ends(std::function<void()> callback);
};

}  // namespace game
