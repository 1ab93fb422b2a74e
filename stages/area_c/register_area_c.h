// Registration list of area C's script classes.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_area_c_classes(eng::ClassRegistry& registry);
}
