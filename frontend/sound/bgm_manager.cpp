// Music holder of the stage scene.
#include "frontend/sound/bgm_manager.h"

#include <array>
#include <string_view>

#include "engine/assets/preferences.h"
#include "frontend/scenes/director_link.h"
#include "frontend/sound/sound_manager.h"

namespace game {

namespace {
// Plays, stops and sets the level of the stage's music and engine sources, which callers pick by
// name. The position of a name in this table is the index of its audio source in component order,
// so the table and the object's components must stay in step. Starting a source checks the stored
// mute setting first, while stops and volume steps ignore it. Two routines poll a source frame by
// frame and act when it has ended.
constexpr std::array<std::string_view, 6> kSourceNames = {"10_start",  "10_loop", "neko",
                                                          "neko_loop", "car_se",  "car_loop"};
// Indexes into the table above: 0 is "10_start" and 4 is "car_se". They must move with the names.
constexpr size_t kStartSource = 0;
constexpr size_t kCarSource = 4;
}  // namespace

void BgmManager::describe(eng::ClassBuilder<BgmManager>& c) {
  c.field("gameController", &BgmManager::gameController)
      .op("PlayBgm", &BgmManager::PlayBgm)
      .op("StopBgm", &BgmManager::StopBgm)
      .op("BgmVolumeLow", &BgmManager::BgmVolumeLow)
      .op("BgmVolumeUp", &BgmManager::BgmVolumeUp)
      .op("_start", &BgmManager::_start)
      .op("Call_10", &BgmManager::Call_10)
      .op("carStart", &BgmManager::carStart);
}

void BgmManager::start() {
  // Clearing first keeps the indexes aligned with the names if the list already had entries.
  audiosources.clear();
  for (auto* s : object().get_components<eng::AudioSource>()) audiosources.emplace_back(s);
}

eng::AudioSource* BgmManager::source_at(size_t index) const {
  // Fewer components than names gives null for the surplus names, which the callers treat as
  // nothing to do.
  return index < audiosources.size() ? audiosources[index].get() : nullptr;
}

eng::AudioSource* BgmManager::source(const std::string& name) const {
  for (size_t i = 0; i < kSourceNames.size(); ++i) {
    if (kSourceNames[i] == name) return source_at(i);
  }
  return nullptr;
}

bool BgmManager::muted() const {
  // Read from the preferences on each call, so a changed setting counts from the next play
  // request; an unset one means sound on.
  return engine().service<eng::Preferences>().get_string(SoundManager::kMuteSettingKey, "OFF") ==
         "ON";
}

void BgmManager::PlayBgm(const std::string& name) {
  if (muted()) return;
  if (eng::AudioSource* s = source(name)) s->play();
}

void BgmManager::StopBgm(const std::string& name) {
  if (eng::AudioSource* s = source(name)) s->stop();
}

void BgmManager::BgmVolumeLow(const std::string& name) {
  if (eng::AudioSource* s = source(name)) s->volume = 0.15f;
  // The names ending in 2 are not in the table, so the lookup above finds nothing for them. They
  // select a lower level, 0.1 instead of 0.15, for sources 0 and 1.
  if (name == "10_start2") {
    if (eng::AudioSource* s = source_at(0)) s->volume = 0.1f;
  } else if (name == "10_loop2") {
    if (eng::AudioSource* s = source_at(1)) s->volume = 0.1f;
  }
}

void BgmManager::BgmVolumeUp(const std::string& name) {
  eng::AudioSource* s = source(name);
  if (!s) return;
  if (name == "10_start" || name == "10_loop") s->volume = 0.4f;
  if (name == "neko" || name == "neko_loop") s->volume = 0.2f;
}

void BgmManager::_start() {
  // Stage 5 is the first to pass. The flag keeps this from starting the loop once Call_10 has
  // taken charge of it.
  if (director_link::stage_no(engine(), gameController) > 4 && !isSt4palying) {
    BgmVolumeLow("10_start");
    BgmVolumeLow("10_loop2");
    PlayBgm("10_loop");
  }
}

void BgmManager::Call_10() {
  isSt4palying = true;
  start_routine(after_start_ends(), "Call_10");
}

eng::Routine BgmManager::after_start_ends() {
  // At least one frame passes before the first check. A missing source counts as ended.
  do {
    co_await eng::next_frame();
  } while (source_at(kStartSource) && source_at(kStartSource)->is_playing());
  if (muted()) co_return;
  log().debug("END");
  PlayBgm("10_loop");
}

void BgmManager::CheckingCar(std::function<void()> callback) {
  start_routine(after_car_ends(std::move(callback)), "CheckingCar");
}

eng::Routine BgmManager::after_car_ends(std::function<void()> callback) {
  do {
    co_await eng::next_frame();
  } while (source_at(kCarSource) && source_at(kCarSource)->is_playing());
  // Also reached when there is no car source, so a caller waiting for the callback is not left
  // hanging.
  if (callback) callback();
}

}  // namespace game
