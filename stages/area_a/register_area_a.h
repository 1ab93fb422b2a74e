// Registration of the area-A script classes.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_area_a_classes(eng::ClassRegistry& registry);
}
