// Registration list of the script classes of area D (the kitchen).
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_area_d_classes(eng::ClassRegistry& registry);
}
