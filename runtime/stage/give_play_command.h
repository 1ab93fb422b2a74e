// Play-script command that hands the player an item, standing in for a pick-up whose script or
// place is not on the way of a script.
#pragma once

namespace eng {
class PlayCommands;
}

namespace game {

// Adds "give ITEM": the item enters the item bar through `ItemController.ItemGet` without its
// close-up, as a silent pick-up does (its state becomes "AVAILABLE" when it has a row); fails
// without an item bar or when no box took the item.
void add_give_play_command(eng::PlayCommands& commands);

}  // namespace game
