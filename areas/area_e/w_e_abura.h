// The oil stain at the hand-wash place: only the soapy sponge cleans it (the stain goes, in the
// window and on the page, and the window takes no more taps); the dry sponge, the detergent and
// anything else each get their own line.
#pragma once

#include <string>
#include <vector>

#include "areas/area_object_script.h"
#include "engine/reflect/class_registry.h"

namespace game {

class w_e_abura : public AreaObjectScript {
  ENGINE_CLASS(w_e_abura, AreaObjectScript)

 public:
  static constexpr const char* kSoapySponge = "item_sponge2";
  static constexpr const char* kStain = "yogore";
  static constexpr const char* kCleanBlock = "STAGE7_油汚れクリーン";
  static constexpr const char* kDefaultBlock = "手洗い場_油汚れ";

  w_e_abura() = default;
  static void describe(eng::ClassBuilder<w_e_abura>& c);

  void Check();

  // The line for a selection that does not clean the stain.
  static const char* refusal_for(const std::string& selected);

 protected:
  std::vector<Tap> taps() override;
};

}  // namespace game
