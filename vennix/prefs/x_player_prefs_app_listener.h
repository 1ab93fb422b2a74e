// `XPlayerPrefsAppListener`: the persistent behaviour that loads the typed preferences on its
// first frame and saves them on quit and when focus is lost while the application is paused
// (the engine delivers pause before focus loss on going to the background).
#pragma once

#include "engine/reflect/class_registry.h"
#include "vennix/core/singleton_mono.h"

namespace vennix {

class XPlayerPrefsAppListener : public SingletonMono<XPlayerPrefsAppListener> {
  ENGINE_CLASS(XPlayerPrefsAppListener, eng::Behaviour)
 public:
  void Init();
  void NormalSave();
  void HookListener() {}

  bool isPause = false;
  bool isFocus = false;

 protected:
  void start() override;
  void on_application_quit() override;
  void on_application_pause(bool paused) override;
  void on_application_focus(bool focused) override;
};

}  // namespace vennix
