// Registration of the tarp chain's item scripts.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_tarp_item_classes(eng::ClassRegistry& registry);
}
