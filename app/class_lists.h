// Everything the executable registers at start: the game's class lists (the engine registers
// its own classes) and the play commands of the game's folders.
#pragma once

namespace eng {
class ClassRegistry;
class PlayCommands;
}  // namespace eng

namespace tivu {

// The six subsystems' lists and the demo scene's classes.
void register_game_classes(eng::ClassRegistry& registry);
// Play commands that the game's folders add to the built-in ones (one line per folder).
void add_game_play_commands(eng::PlayCommands& commands);

}  // namespace tivu
