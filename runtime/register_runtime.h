// Registration list of the runtime folder's script classes, called once at start.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_runtime_classes(eng::ClassRegistry& registry);
}
