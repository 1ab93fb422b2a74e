// `ScrollSnap`: the paging component of a screen view. The pages are the direct children of the
// scroll view's content that carry a layout element, laid out in one row of equal grid cells; it
// jumps or slides the content so that one cell fills the view and announces the page it settles
// on (`onRelease`). A fast horizontal flick turns one page.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/input/pointer_event.h"
#include "engine/reflect/class_registry.h"

namespace eng {
class CanvasGroup;
class ScrollRect;
}  // namespace eng

namespace game {

class ScrollSnap : public eng::Behaviour, public eng::PointerHandler {
  ENGINE_CLASS(ScrollSnap, eng::Behaviour)

 public:
  ScrollSnap() = default;
  static void describe(eng::ClassBuilder<ScrollSnap>& c);

  // ---- settings (scene)
  int startingIndex = 0;
  bool wrapAround = false;
  float lerpTimeMilliSeconds = 200;
  // Percent of a cell the content must lie off its cell for a drag to turn the page.
  float triggerPercent = 5;
  // Drag speed (canvas units per millisecond) above which a drag turns the page.
  float triggerAcceleration = 1;

  // Raised when a slide has reached its cell.
  eng::Event<> onLerpComplete;
  // Raised with the cell in view whenever a page is chosen, before any slide moves.
  eng::Event<int> onRelease;

  // Repeats the creation step's set-up (the components are not looked up again).
  void SnapInit();
  // Jumps to cell `index` when it can fill the view; announces the cell in view either way.
  void MoveToIndex(int index);
  // Slides to the next or previous cell (clamped unless wrapping around).
  void SnapToNext();
  void SnapToPrev();
  void SnapToIndex(int index);
  // The logical page modulo the page count, never negative; 0 without pages.
  int CurrentIndex() const;
  // The last cell that can fill the view.
  int CalculateMaxIndex() const;
  int LayoutElementCount() const;
  bool isLerping() const { return isLerping_; }
  int cellIndex() const { return cellIndex_; }

  // Drags on the view.
  void OnDrag(eng::PointerEventData& data);
  void OnEndDrag(eng::PointerEventData& data);
  bool handles_pointer(eng::PointerEventKind kind) const override;
  void on_pointer_event(eng::PointerEventKind kind, eng::PointerEventData& data) override;

 protected:
  void awake() override;
  // The slide, after the frame's updates.
  void late_update() override;

 private:
  void set_content_x(float x);
  float content_x() const;
  float cell_width() const;
  void WrapElementAround();
  void start_slide();

  int actualIndex_ = 0;
  int cellIndex_ = 0;
  eng::Ref<eng::ScrollRect> scrollRect_;
  eng::Ref<eng::CanvasGroup> canvasGroup_;
  eng::Ref<eng::SceneObject> content_;
  eng::Vec2 cellSize_;
  bool indexChangeTriggered_ = false;
  bool isLerping_ = false;
  double lerpStartedAt_ = 0;
  eng::Vec2 releasedPosition_;
  eng::Vec2 targetPosition_;
  // Subscriptions of `WrapElementAround` to `onLerpComplete`, one per wrapping slide.
  std::vector<int> wrapTokens_;
};

}  // namespace game
