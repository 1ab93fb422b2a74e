// Raises the stage director's input blocker (its `bloker`) before the pager and
// the zoom-window stack move something.
#pragma once

namespace game {

class GameController;

// Shows the blocker of `director`; nothing when there is no director or it has no blocker.
void show_director_blocker(GameController* director);

}  // namespace game
