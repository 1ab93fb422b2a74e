// The director's input blocker, read by name.
#include "runtime/stage/controllers/director_blocker.h"

#include "engine/reflect/dispatch.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/util/bloker.h"

namespace game {

void show_director_blocker(GameController* director) {
  if (!director) return;
  eng::CallResult read = eng::read_property(*director, "bloker");
  if (!read.done()) return;
  auto blocker = read.value.as<eng::Ref<Bloker>>();
  if (blocker && *blocker) (*blocker)->BlokerShow();
}

}  // namespace game
