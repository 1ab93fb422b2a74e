// The states that carry the tarp chain, read together by the tarp-ground scripts, and the rules
// they decide: what the peg spot accepts, and how the window and the built tarp look.
#pragma once

#include <string>

namespace game::tarp {

struct States {
  std::string peg, hammer, pole;  // "item_peg", "item_hammer", "item_tarp_pole"
};

// Untouched or carried: not yet put into the ground.
inline bool not_set(const std::string& state) {
  return state.empty() || state == "AVAILABLE";
}

// The peg spot's target: the peg while carried, the hammer once the peg is in and the pole
// stands; the two sentinels match no item.
inline std::string peg_target(const States& s) {
  if (s.peg == "AVAILABLE") return "item_peg";
  if (s.peg == "USED" && s.hammer == "AVAILABLE") {
    return s.pole == "USED" ? "item_hammer" : not_set(s.pole) ? "__NOT_USED_POLE__" : "__NONE__";
  }
  return "__NONE__";
}

// The window's pictures and the built tarp of screen C.
struct Look {
  bool pole_parts = false;
  bool peg_in = false;
  bool peg_hammered = false;
  bool built = false;
  int built_sprite = -1;  // -1 keeps the sprite
};

inline Look look(const States& s) {
  Look l;
  l.pole_parts = s.pole == "USED";
  if (s.peg == "USED") {
    l.peg_hammered = s.hammer == "USED";
    l.peg_in = not_set(s.hammer);
  }
  l.built = l.pole_parts;
  if (l.built) l.built_sprite = not_set(s.peg) ? 0 : s.peg == "USED" ? 1 : -1;
  return l;
}

}  // namespace game::tarp
