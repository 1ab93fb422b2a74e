// Advert-area fitting.
#include "frontend/ui/fitting/ad_area.h"

#include "engine/reflect/class_info.h"

namespace game {

void AdArea::describe(eng::ClassBuilder<AdArea>& c) {
  c.field("Margin", &AdArea::Margin)
      .op("SetRatio", &AdArea::SetRatio)
      .op("SetMargin", &AdArea::SetMargin);
}

void AdArea::SetRatio(float ratio) {
  eng::Component* fitter = object().get_component("AspectRatioFitter");
  if (!fitter) return;
  if (const eng::Property* p = fitter->class_info().find_property("aspect_ratio"); p && p->set) {
    p->set(*fitter, eng::Value(ratio));
  }
}

void AdArea::SetMargin(float m) {
  // Offsets in terms of the anchored position and size: min = pos - size * pivot and
  // max = pos + size * (1 - pivot).
  eng::RectTransform& rect = object().rect();
  float left = m;
  float right = -m;
  rect.size_delta.x = right - left;
  rect.anchored_position.x = left + rect.size_delta.x * rect.pivot.x;
}

}  // namespace game
