// The code locks of the tent (area G): the bag, the full-moon box, the sleeping bag and the
// duralumin case with its power button.
#pragma once

#include "runtime/objects/code_lock.h"

namespace game {

class w_g_bag_inputbox : public CodeLock {
  ENGINE_CLASS(w_g_bag_inputbox, CodeLock)

 public:
  static void describe(eng::ClassBuilder<w_g_bag_inputbox>& c);
  void _Inputbox_setup_complete() override;
  void _Inputbox_success() override;

  // The dial's symbols, value 0 first, copied into the panel.
  std::vector<eng::SpritePtr> DialSprites;

 protected:
  Rule rule() const override;
};

TIVU_CODE_LOCK(w_g_mangetsu_obj_box_inputbox)
TIVU_CODE_LOCK(w_g_sleepingbag_inputbox)

// Dark until its power button is pressed: the displays fade in with input blocked, then the
// buttons appear. Dark again at every stage start while the case is shut.
class w_g_duralumin_inputbox : public CodeLock {
  ENGINE_CLASS(w_g_duralumin_inputbox, CodeLock)

 public:
  static constexpr double kFadeSeconds = 0.3;

  static void describe(eng::ClassBuilder<w_g_duralumin_inputbox>& c);
  void _Inputbox_success() override;
  void InitTask(const std::string& stat) override;

  std::string PowerCheck() const;
  void OnPowerClick();

  eng::Ref<eng::SceneObject> PowerButton;
  eng::Ref<eng::SceneObject> DenyScreen;

 protected:
  Rule rule() const override;

 private:
  // Direct children whose names contain `part`, in child order.
  std::vector<eng::SceneObject*> children_with(const std::string& part) const;
  void show_all(const std::string& part, bool shown);
  void powered();

  bool power_bound_ = false;
};

}  // namespace game
