// Rules on the dialogue sheet: block shape ("cells", "wait", "block-end", "key-once",
// "inner-key"), the "event:" names of the stage each block plays in ("event") and a block for
// every key the game's code starts ("dialogue-key").
#pragma once

#include "app/tools/content_check/content.h"
#include "app/tools/content_check/fault.h"

namespace content_check {

void check_dialogue(const Content& content, const Tables& tables, Faults& out);

}  // namespace content_check
