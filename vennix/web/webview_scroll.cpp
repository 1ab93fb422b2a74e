// Stacking and dragging the recommendation list.
#include "vennix/web/webview_scroll.h"

#include <algorithm>

#include "engine/ui/rect_math.h"

namespace vennix {

void WebviewScroll::describe(eng::ClassBuilder<WebviewScroll>& c) {
  c.field("content", &WebviewScroll::content).field("spacing", &WebviewScroll::spacing);
}

void WebviewScroll::layout() {
  if (!content) return;
  float y = 0;
  bool first = true;
  for (const auto& child : content->children()) {
    // Entries about to be destroyed can still be among the children, so they are skipped to leave
    // no gap.
    if (!child->active_self() || child->destroy_pending()) continue;
    if (!first) y += spacing;
    first = false;
    // Read before the anchors change, because a stretched entry's size depends on them; with both
    // anchors on one point, size_delta is the whole size.
    eng::Vec2 size = eng::rect_size(*child);
    eng::RectTransform& rect = child->rect();
    rect.anchor_min = rect.anchor_max = {0.5f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.size_delta = size;
    rect.anchored_position = {0, -y};
    y += size.y;
  }
  // Spacing falls only between entries: heights 100 and 50 with spacing 20 give 170.
  list_height_ = y;
  // Clamped on every pass, since the list may have shrunk since the last one.
  offset_ = std::clamp(offset_, 0.0f, max_offset());
  eng::RectTransform& rect = content->rect();
  rect.anchor_min = rect.anchor_max = {0.5f, 1.0f};
  rect.pivot = {0.5f, 1.0f};
  rect.anchored_position = {0, offset_};
}

float WebviewScroll::max_offset() const {
  float scale = content ? content->rect().scale.y : 1.0f;
  // Scaled to viewport units: height 1000 at scale 0.5 in a 300 window scrolls 200. A list shorter
  // than the window gives 0.
  return std::max(0.0f, list_height_ * scale - eng::rect_size(object()).y);
}

void WebviewScroll::scroll_by(float dy) {
  // May overshoot either end until layout() clamps it.
  offset_ += dy;
  layout();
}

bool WebviewScroll::handles_pointer(eng::PointerEventKind kind) const {
  return kind == eng::PointerEventKind::kBeginDrag || kind == eng::PointerEventKind::kDrag ||
         kind == eng::PointerEventKind::kEndDrag;
}

void WebviewScroll::on_pointer_event(eng::PointerEventKind kind, eng::PointerEventData& data) {
  // Dragging upwards (y grows) pulls the entries further down into view.
  if (kind == eng::PointerEventKind::kDrag) scroll_by(data.delta.y);
}

}  // namespace vennix
