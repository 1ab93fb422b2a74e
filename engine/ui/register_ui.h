// Registers the engine's widget classes (UI, layout markers, controls, audio sources) so scene
// files can name them and set their fields. The engine calls it when it is made.
#pragma once

namespace eng {

class ClassRegistry;

void register_ui_classes(ClassRegistry& registry);

}  // namespace eng
