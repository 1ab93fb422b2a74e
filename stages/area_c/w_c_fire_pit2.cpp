// The burning campfire's window.
#include "stages/area_c/w_c_fire_pit2.h"

#include "engine/ui/controls/button.h"
#include "frontend/sound/sound_manager.h"
#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/game.h"
#include "stages/area_c/c_fire_pit.h"
#include "stages/area_c/w_c_fire_pit4.h"

namespace game {

namespace {
// Shows the burning fire, with its sound and flame cycle tied to OnShow and OnHidden, and turns it
// into the cooking place when the net is laid. isNight selects the frame list, and the isShow flag
// of the weak fire decides which of the two fires is animated in stage 10. st10FadeOut hands over
// to the weak fire, which calls st10FadeIn when wood is added.
constexpr const char* kFireSound = "takibi";
constexpr int kFireSoundLoops = 99;
// Any state other than empty or "AVAILABLE" counts, not just "USED".
bool laid(const std::string& state) {
  return !state.empty() && state != "AVAILABLE";
}
}  // namespace

void w_c_fire_pit2::describe(eng::ClassBuilder<w_c_fire_pit2>& c) {
  c.inject("c_fire_pit", &w_c_fire_pit2::firePit)
      .inject("bgmManager", &w_c_fire_pit2::bgmManager)
      .field("sprites", &w_c_fire_pit2::sprites)
      .field("spritesnight", &w_c_fire_pit2::spritesnight)
      .field("firepit4", &w_c_fire_pit2::firepit4)
      .field("firesprite", &w_c_fire_pit2::firesprite)
      .property("isNight", &w_c_fire_pit2::isNight)
      .op("OnShow", &w_c_fire_pit2::OnShow)
      .op("OnHidden", &w_c_fire_pit2::OnHidden)
      .op("st10FadeOut", &w_c_fire_pit2::st10FadeOut)
      .op("st10FadeIn", &w_c_fire_pit2::st10FadeIn)
      .op("StartFireAnimation", &w_c_fire_pit2::StartFireAnimation)
      .op("StopFireAnimation", &w_c_fire_pit2::StopFireAnimation)
      .op("FireAnimationStart", &w_c_fire_pit2::FireAnimationStart);
}

void w_c_fire_pit2::start() {
  if (eng::SceneObject* root = engine().find("GAME")) game = root->get_component<Game>();
  PlainObjectScript::start();
}

std::vector<ObjectScript::Tap> w_c_fire_pit2::taps() {
  // Only an "atari" that carries a button takes the net.
  eng::SceneObject* atari = object().find_child("atari");
  if (!atari || !atari->get_component<eng::Button>()) return {};
  return {{"atari", [this] { ItemCheck(); }}};
}

void w_c_fire_pit2::restore(const std::string&) {
  // Both flags are only ever raised here: stage 6 leaves isNight as it was, stage 7 sets it. The
  // page's fire is lit again only when both the firewood and the burner have been laid.
  if (stage() >= 7) isNight = true;
  if (firePit && laid(state("item_firewood2")) && laid(state("item_gas_burner")))
    firePit->isFire = true;
}

w_c_fire_pit4* w_c_fire_pit2::weak_fire() const {
  return firepit4 ? firepit4->get_component<w_c_fire_pit4>() : nullptr;
}

void w_c_fire_pit2::OnShow() {
  log().debug("OnShow");
  SoundManager& sound = SoundManager::Instance(engine());
  if (stage() == 4) {
    sound.volumeBGM.vol = 0.3f;
    sound.playFadeBGM("10_loop", 4);
  }
  w_c_fire_pit4* weak = weak_fire();
  // In stage 10 the weak fire is animated only while its isShow is set; before it appears and
  // after wood is added, the strong fire runs again.
  if (stage() == 10 && weak && weak->isShow)
    weak->StartFireAnimation();
  else
    StartFireAnimation();
  sound.volumeSE.vol = 1;
  sound.playSE(kFireSound, kFireSoundLoops);
}

void w_c_fire_pit2::OnHidden() {
  SoundManager::Instance(engine()).stopSE(kFireSound);
  log().debug("OnHidden");
  if (stage() != 10) {
    StopFireAnimation();
    return;
  }
  w_c_fire_pit4* weak = weak_fire();
  if (weak && weak->isShow) weak->StopFireAnimation();
}

// With another item selected the tap does nothing. Otherwise the net is stored as used, the page's
// pit is told through Fire2(), and this window is popped before the cooking window is pushed, so
// that one takes its place.
void w_c_fire_pit2::ItemCheck() {
  if (!selected_is(kNet)) return;
  write(kNet, "USED");
  object_scripts::safety_item_use(itemController.get(), kNet);
  if (firePit) firePit->Fire2();
  pop();
  push("w_c_fire_pit3");
}

void w_c_fire_pit2::st10FadeOut() {
  eng::Ref<w_c_fire_pit2> self(this);
  flame_frames::fade(object(), false, [self] {
    if (self) self->log().debug("st10FadeOut");
  });
  // The weak fire's fade-in starts at once rather than in the callback above, so the two fires
  // overlap as a cross-fade.
  if (w_c_fire_pit4* weak = weak_fire()) weak->FirePit4_FadeIn();
}

void w_c_fire_pit2::st10FadeIn() {
  // The flames are started before the fade, so the fire is already moving as it comes into view.
  StartFireAnimation();
  eng::Ref<w_c_fire_pit2> self(this);
  flame_frames::fade(object(), true, [self] {
    if (self) self->log().debug("st10FadeIn");
  });
}

void w_c_fire_pit2::StartFireAnimation() {
  // The frames are passed as a function, not as a fixed list, so isNight is read whenever
  // flame_frames asks for them. Both lists are members, so the returned reference stays valid as
  // long as this script lives.
  flame_frames::start(
      *this, [this]() -> const flame_frames::Sprites& { return isNight ? spritesnight : sprites; },
      6);
}

void w_c_fire_pit2::StopFireAnimation() {
  flame_frames::stop(*this);
}

}  // namespace game
