// `WebviewScroll`: the scrolling list of the recommendation panel. It stacks the active children
// of its content top down, in sibling order, and moves the content when the list is dragged up
// or down, never past either end.
#pragma once

#include "engine/core/component.h"
#include "engine/input/pointer_event.h"
#include "engine/reflect/class_registry.h"

namespace vennix {

class WebviewScroll : public eng::Behaviour, public eng::PointerHandler {
  ENGINE_CLASS(WebviewScroll, eng::Behaviour)

 public:
  WebviewScroll() = default;
  static void describe(eng::ClassBuilder<WebviewScroll>& c);

  // The object whose children are the list's entries; this object is the visible window.
  eng::Ref<eng::SceneObject> content;
  float spacing = 20;

  // Places the entries and keeps the scroll offset within the list (also done every frame).
  void layout();
  // How far the list is scrolled (viewport units, 0 at the top).
  float offset() const { return offset_; }
  // Scrolls by `dy` viewport units (positive shows entries further down).
  void scroll_by(float dy);

  bool handles_pointer(eng::PointerEventKind kind) const override;
  void on_pointer_event(eng::PointerEventKind kind, eng::PointerEventData& data) override;

 protected:
  void late_update() override { layout(); }

 private:
  float max_offset() const;

  float offset_ = 0;
  float list_height_ = 0;  // content units
};

}  // namespace vennix
