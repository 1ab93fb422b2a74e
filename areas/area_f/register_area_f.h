// Registration list of the script classes of area F (the management building).
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_area_f_classes(eng::ClassRegistry& registry);
}
