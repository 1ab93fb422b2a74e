// The director's input blocker.
#include "runtime/stage/controllers/director_blocker.h"

#include "runtime/stage/controllers/game_controller.h"
#include "runtime/util/bloker.h"

namespace game {

// Reads the blocker only after the director pointer tests non-null, so the order of the
// conditional matters.
void show_director_blocker(GameController* director) {
  if (Bloker* blocker = director ? director->bloker.get() : nullptr) blocker->BlokerShow();
}

}  // namespace game
