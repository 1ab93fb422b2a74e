// Registration list of the script classes of the campsite's people.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_characters_classes(eng::ClassRegistry& registry);
}
