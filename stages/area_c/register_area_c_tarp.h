// Registration of the tarp-ground scripts and the pick-ups of area C.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_area_c_tarp_classes(eng::ClassRegistry& registry);
}
