// Play-script commands of the typed preferences file:
//   xpref KEY N               stores the whole number N under KEY and saves the file
//   expect xpref KEY N        KEY holds the whole number N
#pragma once

namespace eng {
class PlayCommands;
}

namespace vennix {

void add_xpref_play_commands(eng::PlayCommands& commands);

}  // namespace vennix
