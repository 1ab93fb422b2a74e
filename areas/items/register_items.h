// Registration list of the item scripts: pick-ups, restores, uses and combinations.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {

void register_items_classes(eng::ClassRegistry& registry);

}  // namespace game
