// Stage hooks: the messages that the director and the dialogue send to the stage object "GAME"
// (the stage root and the stage script "Stage" + n).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace eng {
class Engine;
}

namespace game {

// Sends `op` once to every script of the active object "GAME" that has it as a registered public
// operation; no receiver is required and a missing "GAME" sends nothing. A script whose operation
// fails is logged and the send goes on with the next one. Returns how many scripts had `op`.
int send_to_game(eng::Engine& engine, std::string_view op,
                 const std::vector<eng::Value>& args = {});

}  // namespace game
