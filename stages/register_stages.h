// Registration list of the stages folder's script classes, called once at start.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_stages_classes(eng::ClassRegistry& registry);
}
