// Registration list of the script classes of area E (the sink and hand-wash place).
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_area_e_classes(eng::ClassRegistry& registry);
}
