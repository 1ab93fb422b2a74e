// The stage scene's start blocker.
#include "stages/stage/start_blocker.h"

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace game {

void StartBlocker::describe(eng::ClassBuilder<StartBlocker>& c) {
  c.field("ChapterWindow", &StartBlocker::ChapterWindow)
      .field("SerifAreaText", &StartBlocker::SerifAreaText)
      .field("addTime", &StartBlocker::addTime);
}

void StartBlocker::update() {
  if (!ChapterWindow) {
    addTime += static_cast<float>(engine().time().delta_time());
    if (addTime >= kNoCardSeconds) engine().destroy(object());
    return;
  }
  // Characters, not bytes: the dialogue's lines are mostly CJK.
  const eng::Text* text = SerifAreaText.get();
  if (text && eng::utf8_length(text->text) >= kShownCharacters) engine().destroy(object());
}

}  // namespace game
