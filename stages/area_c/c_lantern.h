// The lantern chain of screen C: the stand's window on which the lantern is hung, filled with
// oil and lit (`w_c_lantern_stand`), the hung lantern on the screen (`c_lantern_light`) and the
// tap area of the lantern decoration (`c_lantern_atari`).
#pragma once

#include <string>

#include "engine/reflect/class_registry.h"
#include "runtime/objects/item_common.h"
#include "runtime/objects/w_item_use_common.h"

namespace game {

// The three states the lantern's pictures follow.
struct LanternStates {
  std::string rantan, fuel, match;

  // The item the stand takes next, or a sentinel that matches no item.
  std::string stand_target() const;
  // 1, 2 or 3: the stand empty, with the unlit lantern, with the lit lantern.
  int stand_picture() const;
  // 0 nothing, 1 the unlit lantern, 2 the lit lantern on screen C.
  int screen_picture() const;
  bool all_used() const { return rantan == "USED" && fuel == "USED" && match == "USED"; }
};

class w_c_lantern_stand : public w_item_use_common {
  ENGINE_CLASS(w_c_lantern_stand, w_item_use_common)

 public:
  static constexpr const char* kHangLater = "__DONTSUSPEND__";
  static constexpr const char* kNone = "__NONE__";

  static void describe(eng::ClassBuilder<w_c_lantern_stand>& c);

  eng::Ref<eng::SceneObject> Stand1, Stand2, Stand3;

  void InitTask(const std::string& stat) override;
  std::string TargetItemName() override { return states().stand_target(); }
  void Select() override;
  void NotSelect() override;
  void Skip() override {}
  void Exception() override {}
  void Dependencies() override {}

 private:
  LanternStates states() const;
};

class c_lantern_light : public item_common {
  ENGINE_CLASS(c_lantern_light, item_common)

 public:
  static void describe(eng::ClassBuilder<c_lantern_light>& c);

  // The hung, unlit lantern; this object is the lit one.
  eng::Ref<eng::SceneObject> LanternNone;

  void InitTask(const std::string& stat) override;
};

class c_lantern_atari : public eng::Behaviour {
  ENGINE_CLASS(c_lantern_atari, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<c_lantern_atari>& c);

  eng::Ref<GameController> gameController;

 protected:
  void start() override;
};

}  // namespace game
