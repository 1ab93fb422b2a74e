// Registration list of the script classes of area G (the inside of the tent).
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_area_g_classes(eng::ClassRegistry& registry);
}
