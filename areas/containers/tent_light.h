// The tent's light: the candle window lit with the lighter, the full-moon picture that shows
// only in the light, and the coloured candle of the last night.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "runtime/objects/item_common.h"
#include "runtime/objects/w_item_use_common.h"

namespace game {

// The candle window. The lighter lights it; lit or dark, it tells the full-moon picture, the
// tent screen and itself by calling `Torch` or `Dark` on each of their scripts.
class w_g_rousoku : public w_item_use_common {
  ENGINE_CLASS(w_g_rousoku, w_item_use_common)

 public:
  static constexpr double kFlameFrame = 0.1;

  static void describe(eng::ClassBuilder<w_g_rousoku>& c);

  eng::SpritePtr DarkSprite;
  eng::SpritePtr TorchSprite;
  std::vector<eng::SpritePtr> AnimSprites;
  eng::Ref<eng::SceneObject> Animation;
  eng::Ref<eng::SceneObject> w_g_mangetsu_image;
  bool IsTorch = false;
  double dt = 0;
  int toggle = 0;

  void InitTask(const std::string& stat) override;
  std::string TargetItemName() override { return "item_lighter"; }
  void Skip() override {}
  void Select() override;
  void NotSelect() override {}
  void Exception() override {}
  void Dependencies() override {}

  void Torch();
  void Dark();

 protected:
  void start() override;
  void update() override;
};

// The full-moon picture's window: its picture follows the tent light.
class w_g_mangetsu_image : public eng::Behaviour {
  ENGINE_CLASS(w_g_mangetsu_image, eng::Behaviour)

 public:
  static constexpr const char* kDarkBlock = "STAGE12_満月イラスト暗";

  static void describe(eng::ClassBuilder<w_g_mangetsu_image>& c);

  eng::Ref<GameController> gameController;
  eng::SpritePtr DarkSprite;
  eng::SpritePtr TorchSprite;
  bool IsTorch = false;

  void Torch();
  void Dark();
  void OnShow();
};

// The coloured candle shown in the tent in the last stage; the stage script lights it.
class w_g_color_candle : public item_common {
  ENGINE_CLASS(w_g_color_candle, item_common)

 public:
  static constexpr double kFrame = 0.2;

  static void describe(eng::ClassBuilder<w_g_color_candle>& c);

  std::vector<eng::SpritePtr> CandleSprites;
  double dt = 0;
  int toggle = 0;
  bool IsTorch = false;

  void InitTask(const std::string& stat) override;
  void Torch() { IsTorch = true; }

 protected:
  void start() override { IsTorch = false; }
  void update() override;
};

}  // namespace game
