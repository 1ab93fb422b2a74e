// Registration of the containers and the tent light.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_containers_classes(eng::ClassRegistry& registry);
}
