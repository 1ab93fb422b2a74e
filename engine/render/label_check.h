// The label check: what a player would read on screen must never be an object's name, a
// sprite's name or a clone's name. Paints the scene once through a recording renderer and
// reports every drawn text that is one.
#pragma once

#include <string>
#include <vector>

namespace eng {

class Engine;
class PlayCommands;

// The drawn texts (each once, in draw order) that equal the name of an object of the loaded
// scenes and the kept objects, or the sprite name of one of their images, or name a clone.
std::vector<std::string> internal_names_on_screen(Engine& engine);

// Adds "expect labels": fails listing the drawn texts `internal_names_on_screen` finds.
void add_label_play_commands(PlayCommands& commands);

}  // namespace eng
