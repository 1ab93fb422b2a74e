// The code locks of area C: the tent entrance (stage 11, from the screen's "next"), the
// accessory box on the table (with `c_accessory_box_inputbox`, which keeps its window shut once
// open) and the cooler box.
#pragma once

#include "runtime/objects/item_common.h"
#include "runtime/objects/code_lock.h"

namespace game {

class GameController;

class w_c_tent_entrance_key_inputbox : public CodeLock {
  ENGINE_CLASS(w_c_tent_entrance_key_inputbox, CodeLock)

 public:
  static void describe(eng::ClassBuilder<w_c_tent_entrance_key_inputbox>& c);

  eng::Ref<GameController> gameController;

  void InitTask(const std::string& stat) override;
  void _Inputbox_success() override;

 protected:
  Rule rule() const override;
};

class w_c_accessory_box_inputbox : public CodeLock {
  ENGINE_CLASS(w_c_accessory_box_inputbox, CodeLock)

 public:
  static void describe(eng::ClassBuilder<w_c_accessory_box_inputbox>& c);

  // The panel's symbols, value v showing entry v (at most 10).
  std::vector<eng::SpritePtr> Sprites;

  void InitTask(const std::string&) override {}
  void _Inputbox_success() override;

 protected:
  Rule rule() const override;
  std::vector<eng::SpritePtr> own_symbols() const override { return Sprites; }
};

class w_c_cooler_box_inputbox : public CodeLock {
  ENGINE_CLASS(w_c_cooler_box_inputbox, CodeLock)

 public:
  static void describe(eng::ClassBuilder<w_c_cooler_box_inputbox>&) {}

  void InitTask(const std::string& stat) override;
  void _Inputbox_success() override;

 protected:
  Rule rule() const override;

 private:
  static constexpr const char* TargetBox = "w_c_table";
};

class c_accessory_box_inputbox : public item_common {
  ENGINE_CLASS(c_accessory_box_inputbox, item_common)

 public:
  static void describe(eng::ClassBuilder<c_accessory_box_inputbox>& c);

  // False once the box is open: its window stays shut.
  bool CheckExec() { return StateCheck() != "OPEN"; }
  std::string StateCheck();
  void InitTask(const std::string&) override {}
};

}  // namespace game
