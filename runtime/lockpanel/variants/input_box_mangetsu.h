// `InputBoxMangetsu`: the panel of three picture wheels (left, middle, right), each with its
// own picture list; all three wrap at the middle wheel's list.
#pragma once

#include "runtime/lockpanel/input_box.h"

namespace game {

class InputBoxMangetsu : public InputBox {
  ENGINE_CLASS(InputBoxMangetsu, InputBox)

 public:
  InputBoxMangetsu() = default;
  static void describe(eng::ClassBuilder<InputBoxMangetsu>& c);

  std::vector<eng::SpritePtr> LeftSprites;
  std::vector<eng::SpritePtr> MidSprites;
  std::vector<eng::SpritePtr> RightSprites;

 protected:
  void Init() override;

 private:
  void Left();
  void Mid();
  void Right();
  void Common(int i, const std::vector<eng::SpritePtr>& list);
};

}  // namespace game
