// `G`: the screen of the inside of the tent (section 3). The back button leads three sections back
// to the front area and switches the rain on as the player steps out; the "next" button leads to
// the kitchen. The tent candle picks the dark or the lit picture (`Dark`, `Torch`).
#pragma once

#include "engine/assets/sprite.h"
#include "engine/reflect/class_registry.h"
#include "runtime/objects/abcdefg.h"

namespace game {

class G : public ABCDEFG {
  ENGINE_CLASS(G, ABCDEFG)

 public:
  G() = default;
  static void describe(eng::ClassBuilder<G>& c);

  eng::SpritePtr DarkSprite;
  eng::SpritePtr TorchSprite;

  void OnShowScreen() override;
  int NextSection() override { return 0; }
  int NextRow() override { return 3; }
  bool OnBackEvent() override;
  void Torch();
  void Dark();
};

}  // namespace game
