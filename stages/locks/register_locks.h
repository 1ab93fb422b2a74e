// Registration list of the code locks of areas A to C.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_front_area_locks_classes(eng::ClassRegistry& registry);
}
