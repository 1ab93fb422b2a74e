// The dirt on the car.
#include "stages/area_b/b_yogore.h"

#include "engine/ui/image.h"

namespace game {

// Takes the dirt off the page and out of its window from the same stage limit, which also chooses
// the line Gimmick speaks.
void b_yogore::restore(const std::string&) {
  if (stage() < kDirtGoneFromStage) return;
  if (auto* image = object().get_component<eng::Image>()) {
    image->sprite = nullptr;
    // Zero alpha keeps the image invisible even with no sprite set.
    image->set_alpha(0.0f);
  }
}

void w_b_yogore::describe(eng::ClassBuilder<w_b_yogore>& c) {
  c.op("Gimmick", &w_b_yogore::Gimmick);
}

void w_b_yogore::Gimmick() {
  say(stage() >= kDirtGoneFromStage ? "STAGE3_泥落ち" : "車の泥共通");
}

void w_b_yogore::restore(const std::string&) {
  if (stage() >= kDirtGoneFromStage) show(own("on"), false);
}

}  // namespace game
