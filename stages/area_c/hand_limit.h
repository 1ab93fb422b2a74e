// The carry limit of the item bar as area C's pick-ups check it: ten icons fill the bar.
#pragma once

#include <cstddef>

#include "runtime/stage/controllers/item_controller.h"

namespace game {

// The icons in all ten boxes.
inline size_t carried_icons(const ItemController& items) {
  size_t carried = 0;
  for (const auto& box : items.ItemBoxs) carried += box ? box->child_count() : 0;
  return carried;
}

inline bool hand_full(const ItemController& items) {
  return carried_icons(items) >= static_cast<size_t>(ItemController::kBoxCount);
}

}  // namespace game
