// Registration list of the areas folder's script classes, called once at start.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_areas_classes(eng::ClassRegistry& registry);
}
