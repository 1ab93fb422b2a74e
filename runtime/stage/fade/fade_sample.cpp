// The fader sample script.
#include "runtime/stage/fade/fade_sample.h"

#include "runtime/stage/fade/fade_manager.h"

namespace game {

void FadeSample::FadeScene() {
  FadeManager::Instance(engine()).LoadScene("Scene1", kFadeSeconds);
}

}  // namespace game
