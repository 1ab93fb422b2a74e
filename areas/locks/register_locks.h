// Registration of the code locks, the special locks of the tent and their guards.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_back_area_locks_classes(eng::ClassRegistry& registry);
}
