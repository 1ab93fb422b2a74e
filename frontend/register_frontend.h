// Registration list of the frontend folder's script classes, called once at start.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
void register_frontend_classes(eng::ClassRegistry& registry);
}
