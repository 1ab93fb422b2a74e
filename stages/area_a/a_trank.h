// `a_trank`: the trunk's inside. A tap opens its inner part once the lever has been turned with
// the rebar, else the window with the lever.
#pragma once

#include "runtime/objects/object_script.h"

namespace game {

class a_trank : public ObjectScript {
  ENGINE_CLASS(a_trank, ObjectScript)

 public:
  // The window a tap opens for the rebar's state.
  static const char* window_for(const std::string& rebar_state) {
    return rebar_state == "USED" ? "w_a_trank_open" : "w_a_trank";
  }

 protected:
  std::vector<Tap> taps() override {
    return {{"", [this] { push(window_for(state("item_rebar"))); }}};
  }
};

}  // namespace game
