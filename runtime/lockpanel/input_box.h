// `InputBox`: the code-lock panel. Up to nine positions, each a button "input" + k and a display
// "input_disp" + k under the panel's object; a press advances the position, the lock script
// beside the panel re-checks its preconditions, the button sound plays, and 1.0 s of game time
// after an entry that equals the answer the panel sends "_Inputbox_success" to its object.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/button.h"
#include "runtime/lockpanel/condition_map.h"

namespace eng {
class Image;
}

namespace game {

class QueryManager;

class InputBox : public eng::Behaviour {
  ENGINE_CLASS(InputBox, eng::Behaviour)

 public:
  // The kind of button sound a press plays.
  enum class SE_TYPE { MOKUZAI = 0, PANEL = 1, TETU = 2, UI = 3 };

  static constexpr int kPositions = 9;
  static constexpr int kSymbolSlots = 10;
  // Game time from a matching entry to the success message.
  static constexpr double kSuccessDelay = 1.0;

  InputBox() = default;
  static void describe(eng::ClassBuilder<InputBox>& c);

  // The symbol picture of each value (value v shows slot v); the lock script fills it. The number
  // of filled slots is the number of values a position takes.
  std::vector<eng::SpritePtr> AddressSprites;
  // The code, one value per position; positions the lock does not use stay 0.
  std::vector<int> answers;
  SE_TYPE se_type = SE_TYPE::MOKUZAI;
  // Whether the lock's preconditions held at their last check.
  bool isClearconditions = false;

  // The presses of positions 1 to 9.
  void LockNo1() { LockNo(1); }
  void LockNo2() { LockNo(2); }
  void LockNo3() { LockNo(3); }
  void LockNo4() { LockNo(4); }
  void LockNo5() { LockNo(5); }
  void LockNo6() { LockNo(6); }
  void LockNo7() { LockNo(7); }
  void LockNo8() { LockNo(8); }
  void LockNo9() { LockNo(9); }

  // Evaluates the lock's preconditions against the saved states, in the map's order: "none"
  // holds at once; the first key whose state differs fails. A missing or empty map changes
  // nothing.
  void getConditions(const ConditionMap* conditions);

  // Read access for the lock scripts and tests.
  const std::vector<int>& locknums() const { return Locknums; }
  bool success_pending() const { return isadtime; }

 protected:
  // The set-up, run by the creation step; each variant replaces it.
  virtual void Init();

  // Steps of the set-up that every variant shares: fresh arrays, then the positions found among
  // the object's direct children.
  void SetupPositions();
  // The end of every set-up: the lock script beside the panel fills in answers and symbols.
  void SendSetupComplete();
  // Runs `press` on a click of position i + 1's button, while this panel lives; nothing when the
  // position has no button. The forms with a handler run `handler`(i) or `handler`().
  void BindPress(int i, std::function<void(InputBox&)> press);
  template <typename T>
  void BindButton(int i, void (T::*handler)(int)) {
    BindPress(i, [handler, i](InputBox& panel) { (static_cast<T&>(panel).*handler)(i); });
  }
  template <typename T>
  void BindButton(int i, void (T::*handler)()) {
    BindPress(i, [handler](InputBox& panel) { (static_cast<T&>(panel).*handler)(); });
  }

  // The check after every change of the entry.
  void KeyCheck();

  static bool valid_index(int i) { return i >= 0 && i < kPositions; }
  // Entry v of the list, or none when the list is shorter.
  static eng::SpritePtr entry_or_none(const std::vector<eng::SpritePtr>& list, int v) {
    return v >= 0 && static_cast<size_t>(v) < list.size() ? list[v] : nullptr;
  }
  // The image of display i, or null when the display or its image is missing.
  eng::Image* display_image(int i) const;

  eng::Ref<QueryManager> queryManager;
  std::vector<eng::Ref<eng::Button>> input_btns;
  std::vector<eng::Ref<eng::SceneObject>> input_disps;
  std::vector<int> Locknums;

  void awake() override { Init(); }
  void update() override;

 private:
  // Sends a panel message to every script of the window; each failure is logged.
  void send_panel_message(const char* message);
  void LockNo(int k);
  void RecheckConditions();
  void PlayButtonSound();

  double addTime = 0;
  bool isadtime = false;
};

}  // namespace game
