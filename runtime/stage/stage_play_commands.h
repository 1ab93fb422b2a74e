// Play-script commands of the stage runtime: scene changes through the scene fader, dialogue
// blocks played through the director and checks of script properties read by name.
#pragma once

namespace eng {
class PlayCommands;
}

namespace game {

// Adds "fade SCENE" (the fader's `LoadScene` with the 1 s fade every scene button uses),
// "expect property PATH NAME VALUE" (the first script of the object at PATH that has the public
// property NAME; numbers compare as numbers, texts and flags as written, a scene object by its
// name), "serif KEY" (the director's `SerifShow` with the block KEY, called by name on
// "Controller/GameController"), "expect state KEY [STATE]" (the saved state of the object
// row KEY, read through the loaded scenes' `QueryManager`; without STATE the empty state of an
// untouched object; a key without a row fails) and "clear STAGE" (the stage's clear flag set
// through the loaded scenes' `QueryManager`, as a stage clear sets it; a stage without a row
// fails), "stage N" (the stage scene started as stage N through the stage number holder and the
// fader, the earlier stages' progress replayed by the stage root; frames are stepped until the
// scene is on), "state KEY VALUE" (a saved object state written through `UpdObjectData`, as
// the object scripts write it; a key without a row fails) and "give ITEM" (the item put into the
// first empty box of the bar silently, as a stage-start restore puts it; fails when no icon of
// that id went into the bar).
void add_stage_play_commands(eng::PlayCommands& commands);

}  // namespace game
