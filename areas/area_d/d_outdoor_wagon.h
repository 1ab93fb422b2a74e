// The outdoor wagon in the kitchen. `d_outdoor_wagon`, on the page, opens the wagon's window from
// the wagon or its tap area; once the firewood on it was taken ("AVAILABLE") the stage starts with
// the firewood quietly in the bar and the wagon gone. `w_d_outdoor_wagon`, the window, opens the
// hard case's lock and shows the case open once it is ("OPEN").
#pragma once

#include <string>
#include <vector>

#include "areas/area_object_script.h"
#include "engine/reflect/class_registry.h"

namespace game {

class d_outdoor_wagon : public AreaObjectScript {
  ENGINE_CLASS(d_outdoor_wagon, AreaObjectScript)

 public:
  static constexpr const char* kWindow = "w_d_outdoor_wagon";
  static constexpr const char* kFirewood = "item_firewood2";

  d_outdoor_wagon() = default;
  static void describe(eng::ClassBuilder<d_outdoor_wagon>&) {}

 protected:
  std::vector<Tap> taps() override;
  void start() override;
  void restore(const std::string& stat) override;
};

class w_d_outdoor_wagon : public AreaObjectScript {
  ENGINE_CLASS(w_d_outdoor_wagon, AreaObjectScript)

 public:
  static constexpr const char* kLockWindow = "w_d_hard_case_inputbox";

  w_d_outdoor_wagon() = default;
  static void describe(eng::ClassBuilder<w_d_outdoor_wagon>&) {}

 protected:
  std::vector<Tap> taps() override;
  void restore(const std::string& stat) override;
};

}  // namespace game
