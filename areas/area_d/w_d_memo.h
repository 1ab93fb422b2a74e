// The memo board's window in the kitchen: the point memo pinned to it from the bar stays there,
// in the window and on the page, in this and every later stage ("USED").
#pragma once

#include <string>
#include <vector>

#include "areas/area_object_script.h"
#include "engine/reflect/class_registry.h"

namespace game {

class w_d_memo : public AreaObjectScript {
  ENGINE_CLASS(w_d_memo, AreaObjectScript)

 public:
  static constexpr const char* kMemo = "item_point_memo";
  static constexpr const char* kBoardKey = "d_memo";

  w_d_memo() = default;
  static void describe(eng::ClassBuilder<w_d_memo>& c);

  void Check();

 protected:
  std::vector<Tap> taps() override;
  void restore(const std::string& stat) override;
};

}  // namespace game
