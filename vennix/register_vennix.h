// Registration list of the vennix folder's script classes, called once at start.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_vennix_classes(eng::ClassRegistry& registry);
}
