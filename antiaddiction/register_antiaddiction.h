// Registration list of the antiaddiction folder's script classes, called once at start.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_antiaddiction_classes(eng::ClassRegistry& registry);
}
