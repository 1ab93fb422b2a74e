// Registration of the area-B script classes.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_area_b_classes(eng::ClassRegistry& registry);
}
