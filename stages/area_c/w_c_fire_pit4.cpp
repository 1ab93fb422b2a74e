// The weak fire of stage 10.
#include "stages/area_c/w_c_fire_pit4.h"

#include "engine/ui/image.h"
#include "stages/area_c/c_fire_pit.h"
#include "stages/area_c/w_c_fire_pit2.h"

namespace game {

// Lets the weak fire take over from the strong one and give way again. FirePit4_FadeIn, called
// from the strong fire's st10FadeOut, brings it up; a tap with the wood selected runs Check, which
// starts its fade-out and the strong fire's fade-in together. isShow tells w_c_fire_pit2 which
// fire to animate.
void w_c_fire_pit4::describe(eng::ClassBuilder<w_c_fire_pit4>& c) {
  c.inject("c_fire_pit", &w_c_fire_pit4::firePit)
      .inject("bgmManager", &w_c_fire_pit4::bgmManager)
      .field("pit2", &w_c_fire_pit4::pit2)
      .field("sprites", &w_c_fire_pit4::sprites)
      .field("w_c_fire_pit2_obj", &w_c_fire_pit4::w_c_fire_pit2_obj)
      .field("firesprite", &w_c_fire_pit4::firesprite)
      .property("isShow", &w_c_fire_pit4::isShow)
      .op("FirePit4_FadeIn", &w_c_fire_pit4::FirePit4_FadeIn)
      .op("FirePit4_FadeOut", &w_c_fire_pit4::FirePit4_FadeOut)
      .op("StartFireAnimation", &w_c_fire_pit4::StartFireAnimation)
      .op("StopFireAnimation", &w_c_fire_pit4::StopFireAnimation);
}

std::vector<ObjectScript::Tap> w_c_fire_pit4::taps() {
  return {{"atari", [this] { Check(); }}};
}

void w_c_fire_pit4::Check() {
  // With no item or a wrong one selected, the tap only earns the hint and the spot stays usable.
  if (!selected_is(kWood)) {
    say("STAGE10_焚き火弱い");
    return;
  }
  consume_carried(kWood);
  if (eng::SceneObject* atari = own("atari")) DeleteObjects.emplace_back(atari);
  dispose();
  say("STAGE10_薪を足した");
  FirePit4_FadeOut();
  if (pit2) pit2->st10FadeIn();
  write(kWood, "USED");
}

void w_c_fire_pit4::FirePit4_FadeIn() {
  isShow = true;
  object().set_active(true);
  StartFireAnimation();
  // Alpha is cleared so that the fade starts from an invisible fire, although the object is
  // already active and animated.
  if (auto* image = get_component<eng::Image>()) image->color.a = 0;
  eng::Ref<w_c_fire_pit4> self(this);
  flame_frames::fade(object(), true, [self] {
    if (self) self->log().debug("st10FadeIn");
  });
}

void w_c_fire_pit4::FirePit4_FadeOut() {
  // The flag drops at once, not at the end of the fade, so w_c_fire_pit2 already treats the weak
  // fire as gone while it is still fading.
  isShow = false;
  eng::Ref<w_c_fire_pit4> self(this);
  flame_frames::fade(object(), false, [self] {
    // The fade may end after this script is gone. Hiding and stopping wait for this callback, so
    // the flames keep moving until they have faded.
    if (!self) return;
    self->object().set_active(false);
    self->StopFireAnimation();
  });
}

void w_c_fire_pit4::StartFireAnimation() {
  flame_frames::start(
      *this, [this]() -> const flame_frames::Sprites& { return sprites; }, 6);
}

void w_c_fire_pit4::StopFireAnimation() {
  flame_frames::stop(*this);
}

}  // namespace game
