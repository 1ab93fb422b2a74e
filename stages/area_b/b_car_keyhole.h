// The engine keyhole: `b_car_keyhole` on the page keeps its window shut once the engine runs;
// `w_b_car_keyhole` in the window takes the engine key, starts the engine (the brake lamp of
// area A lights) and is gone from then on.
#pragma once

#include "runtime/objects/object_script.h"
#include "runtime/objects/w_item_use_common.h"

namespace game {

class b_car_keyhole : public ObjectScript {
  ENGINE_CLASS(b_car_keyhole, ObjectScript)

 public:
  static void describe(eng::ClassBuilder<b_car_keyhole>& c);
  void PrepareTask();
  bool CheckExec();

 private:
  bool engine_running() const { return state("item_car_key2") == "USED"; }
};

class w_b_car_keyhole : public w_item_use_common {
  ENGINE_CLASS(w_b_car_keyhole, w_item_use_common)

 public:
  static constexpr const char* kRunning = "START";

  void InitTask(const std::string& stat) override;
  std::string TargetItemName() override { return "item_car_key2"; }
  void Skip() override {}
  void Select() override;
  void NotSelect() override {}
  void Exception() override {}
  void Dependencies() override {}
};

}  // namespace game
