// The item rule and the stage pictures of the area object scripts.
#include "areas/area_object_script.h"

#include "engine/ui/image.h"

namespace game {

// Checks the selected item before touching anything, so a wrong tap changes no state. On a match
// the icon is consumed, the tap area queued and the script disposed of last.
bool AreaObjectScript::use_item(const std::string& item, const std::string& refusal,
                                const std::string& tap_area) {
  if (selected() != item) {
    if (!refusal.empty()) say(refusal);
    return false;
  }
  consume_carried(item);
  // Without such a child nothing is queued, yet the item still counts as used.
  if (eng::SceneObject* area = own(tap_area)) DeleteObjects.emplace_back(area);
  dispose();
  return true;
}

void AreaObjectScript::set_picture(eng::SceneObject* target, const eng::SpritePtr& sprite) {
  if (!target) return;
  if (auto* image = target->get_component<eng::Image>()) {
    image->sprite = sprite;
  } else {
    log().error(class_name() + ": no picture on " + target->name());
  }
}

}  // namespace game
