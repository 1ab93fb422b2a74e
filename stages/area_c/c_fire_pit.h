// `c_fire_pit`: the campfire on screen C. Its two flags carry the fire's phase and choose the
// window its own button opens: cooking once the net lies on it, the burning fire once lit, else
// the unlit fire pit. Its restore sets the phase by stage.
#pragma once

#include <string>

#include "engine/reflect/class_registry.h"
#include "runtime/objects/object_script.h"

namespace game {

class c_fire_pit : public PlainObjectScript {
  ENGINE_CLASS(c_fire_pit, PlainObjectScript)

 public:
  static void describe(eng::ClassBuilder<c_fire_pit>& c);

  bool isFire = false;
  bool isFire2 = false;

  // The window a tap opens now.
  std::string window_for_tap() const;

  // Only the object's own button opens the campfire windows.
  bool CheckExec() { return false; }
  // The net on the fire.
  void Fire2();
  void Fire();
  void HotWater(bool shown);
  void OnShow();

 protected:
  std::vector<Tap> taps() override;
  void restore(const std::string& stat) override;

 private:
  void Check();
};

}  // namespace game
