// `GViewButton`: one tile of the recommendation panel: a downloaded picture that opens its app's
// link when tapped.
#pragma once

#include <limits>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/component.h"
#include "engine/input/pointer_event.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/image.h"
#include "vennix/web/web_ad_info.h"

namespace vennix {

class GViewButton : public eng::Behaviour, public eng::PointerHandler {
  ENGINE_CLASS(GViewButton, eng::Behaviour)

 public:
  // Width of every tile; the height follows the picture's proportions.
  static constexpr int BaseWidth = 800;
  // Game-time seconds in which a second tap of the same tile is ignored.
  static constexpr double invertTime = 0.5;

  GViewButton() = default;
  static void describe(eng::ClassBuilder<GViewButton>& c);

  eng::Ref<eng::Image> webTexture;  // shows the picture
  std::string pUrl;                 // opened on a tap
  std::string textureUrl;
  bool IsClickable = false;  // the panel enables its tiles once it is shown
  // Game time of the last accepted tap; none yet at first.
  double lastTime = -std::numeric_limits<double>::infinity();

  // The picture, BaseWidth wide and proportionally high, and the link.
  void SetWebData(eng::SpritePtr texture, const std::string& link);
  // Downloads the item's picture; once it arrives the tile (if it still exists) shows it.
  // A failed download leaves the tile hidden.
  void HttpFetch(const AdItem& item);

  // Whether a link may leave the game: http, https, store and messenger schemes only.
  static bool IsOpenableLink(const std::string& link);

  bool handles_pointer(eng::PointerEventKind kind) const override;
  void on_pointer_event(eng::PointerEventKind kind, eng::PointerEventData& data) override;

 private:
  void OnPointerClick();
};

}  // namespace vennix
