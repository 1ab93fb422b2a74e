// Stage hooks sent to "GAME".
#include "runtime/stage/controllers/game_hooks.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/reflect/dispatch.h"

namespace game {

namespace {
// Sends a named stage hook to the object GAME through the engine's message dispatch and logs one
// error line per failed call. The caller learns only how many scripts were reached, not which
// failed.
constexpr std::string_view kGameObject = "GAME";
}  // namespace

int send_to_game(eng::Engine& engine, std::string_view op, const std::vector<eng::Value>& args) {
  eng::SendResult sent = eng::send_message(engine, kGameObject, op, args);
  for (const eng::CallResult& failure : sent.failures) {
    engine.log().error("GAME." + std::string(op) + ": " + eng::to_string(failure.status) +
                       (failure.error.empty() ? "" : " (" + failure.error + ")"));
  }
  return sent.reached;
}

}  // namespace game
