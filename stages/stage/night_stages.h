// The stage scripts of the night stages 7 to 13. Each is small: a first-frame step, where the
// view starts, and the stage events that the dialogue calls by name (moves under a fade, the
// weak campfire, the tablet, the tent's colour candle, the way to bed and the ending).
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "stages/stage/stage_frame.h"

namespace game {

class GameController;
class ItemController;
class QueryManager;
class ScreenController;
class SerifController;
class UpitemController;
class UpwinController;
class myFade;
class w_c_fire_pit2;

// Stage 7: the campfire's second look (the net on the fire) from the first frame.
class Stage7 : public eng::Behaviour, public StageMessages<Stage7> {
  ENGINE_CLASS(Stage7, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<Stage7>& c);
  eng::Ref<eng::Component> c_fire_pit;
  eng::Ref<SerifController> serifController;
  void End1() {}

 protected:
  void start() override;
};

// Stage 8: the coffee mill's block.
class Stage8 : public eng::Behaviour, public StageMessages<Stage8> {
  ENGINE_CLASS(Stage8, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<Stage8>& c);
  eng::Ref<SerifController> serifController;
  eng::Ref<GameController> gameController;
  void ScreenOffset() {}
  void OyuGet();

 protected:
  void start() override;
};

// Stage 9: to the car and to the memo board under a fade.
class Stage9 : public eng::Behaviour, public StageMessages<Stage9> {
  ENGINE_CLASS(Stage9, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<Stage9>& c);
  eng::Ref<myFade> MyFade;
  eng::Ref<GameController> gameController;
  eng::Ref<UpwinController> upwinController;
  void ScreenOffset();
  void GoToCar();
  void GoToBoard();
  void WatchBoard();
};

// Stage 10: the burning fire's window and its weakening.
class Stage10 : public eng::Behaviour, public StageMessages<Stage10> {
  ENGINE_CLASS(Stage10, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<Stage10>& c);
  eng::Ref<UpwinController> upwinController;
  eng::Ref<GameController> gameController;
  // Found at the first frame: the window "w_c_fire_pit2" of "WinC" and its script.
  eng::Ref<eng::SceneObject> FirePit2Obj;
  eng::Ref<w_c_fire_pit2> FirePit;
  void ScreenOffset();
  void st10Start();
  void st10Fadeout();

 protected:
  void start() override;
};

// Stage 11: the tablet in the driver's-door window, powered and taken.
class Stage11 : public eng::Behaviour, public StageMessages<Stage11> {
  ENGINE_CLASS(Stage11, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<Stage11>& c);
  eng::Ref<UpwinController> upwinController;
  eng::Ref<ItemController> itemController;
  // Found at the first frame: "item_tablet" under "WinB"/"w_b_car_door".
  eng::Ref<eng::SceneObject> TabletObj;
  std::vector<eng::Ref<eng::SceneObject>> DeleteObjects;
  void ScreenOffset() {}
  void powerOn();
  void getTablet();

 protected:
  void start() override;
};

// Stage 12: the book read under a fade.
class Stage12 : public eng::Behaviour, public StageMessages<Stage12> {
  ENGINE_CLASS(Stage12, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<Stage12>& c);
  eng::Ref<myFade> MyFade;
  eng::Ref<GameController> gameController;
  eng::Ref<UpwinController> upwinController;
  eng::Ref<UpitemController> upitemController;
  void ScreenOffset();
  void ReadBook();
};

// Stage 13: the colour candle, the way into the tent, bed and the ending.
class Stage13 : public eng::Behaviour, public StageMessages<Stage13> {
  ENGINE_CLASS(Stage13, eng::Behaviour)

 public:
  static constexpr int kTentSection = 3;
  static void describe(eng::ClassBuilder<Stage13>& c);
  eng::Ref<myFade> MyFade;
  eng::Ref<GameController> gameController;
  eng::Ref<UpwinController> upwinController;
  eng::Ref<QueryManager> queryManager;
  eng::Ref<ScreenController> screenController;
  void ScreenOffset();
  void LightUpOpen();
  void LightUpFire();
  void LightUpClose();
  void AreaCheck();
  void PrepareSleep();
  void End();
};

}  // namespace game
