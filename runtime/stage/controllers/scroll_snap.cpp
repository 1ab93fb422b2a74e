// The paging component: cells, jumps, linear slides, wrap-around and flicks.
#include "runtime/stage/controllers/scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/scroll_rect.h"
#include "engine/ui/rect_math.h"

namespace game {

namespace {

// `value` limited to min and max, testing min first, so that a range whose max lies below its
// min (no pages) gives min for values below it and max otherwise.
int clamp_index(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

// Collects the direct children that carry a layout element, in sibling order, so the front is the
// leftmost page and the back the rightmost. The list is rebuilt on each call and therefore follows
// the reordering done by `WrapElementAround`.
std::vector<eng::SceneObject*> pages_of(const eng::SceneObject* content) {
  std::vector<eng::SceneObject*> pages;
  if (!content) return pages;
  for (auto& child : content->children()) {
    if (child->get_component<eng::LayoutElement>()) pages.push_back(child.get());
  }
  return pages;
}

}  // namespace

void ScrollSnap::describe(eng::ClassBuilder<ScrollSnap>& c) {
  c.field("startingIndex", &ScrollSnap::startingIndex)
      .field("wrapAround", &ScrollSnap::wrapAround)
      .field("lerpTimeMilliSeconds", &ScrollSnap::lerpTimeMilliSeconds)
      .field("triggerPercent", &ScrollSnap::triggerPercent)
      .field("triggerAcceleration", &ScrollSnap::triggerAcceleration)
      .property("CurrentIndex", &ScrollSnap::CurrentIndex)
      .op("SnapInit", &ScrollSnap::SnapInit)
      .op("MoveToIndex", &ScrollSnap::MoveToIndex)
      .op("SnapToNext", &ScrollSnap::SnapToNext)
      .op("SnapToPrev", &ScrollSnap::SnapToPrev);
}

void ScrollSnap::awake() {
  scrollRect_ = get_component<eng::ScrollRect>();
  canvasGroup_ = get_component<eng::CanvasGroup>();
  // The content must be known before `SnapInit`, which reads the grid from it.
  content_ = scrollRect_ ? scrollRect_->content : nullptr;
  SnapInit();
}

void ScrollSnap::SnapInit() {
  // `cellIndex_` is the place in the row and `actualIndex_` the logical page. They start equal and
  // drift apart once `WrapElementAround` shifts only the cell.
  actualIndex_ = cellIndex_ = startingIndex;
  eng::SceneObject* content = content_.get();
  auto* grid = content ? content->get_component<eng::GridLayoutGroup>() : nullptr;
  if (!grid) {
    log().error("ScrollSnap on \"" + object().path() + "\": no scroll content with a grid layout");
    return;
  }
  cellSize_ = grid->cell_size;
  // Content moves left as the index grows: cell 2 of width 300 puts it at x = -600.
  set_content_x(-cellSize_.x * static_cast<float>(cellIndex_));
  const int count = LayoutElementCount();
  eng::set_rect_size(*content,
                     {cellSize_.x * static_cast<float>(count), eng::rect_size(*content).y});
  // This repeats the positioning but also raises `onRelease`, so listeners hear of the first page.
  // A starting index past the last page raises nothing.
  if (startingIndex < count) MoveToIndex(startingIndex);
}

int ScrollSnap::LayoutElementCount() const {
  return static_cast<int>(pages_of(content_.get()).size());
}

// Takes the cells that fit whole in the view from the page count. With five pages of width 300, a
// view of 300 gives 5 - 1 = 4 and a view of 650 gives 5 - 2 = 3. Without pages the result falls
// below zero.
int ScrollSnap::CalculateMaxIndex() const {
  // A cell of no width is taken to fill the view alone.
  const float width = cell_width();
  const int fitting =
      width > 0 ? static_cast<int>(std::floor(eng::rect_size(object()).x / width)) : 1;
  return LayoutElementCount() - fitting;
}

int ScrollSnap::CurrentIndex() const {
  const int count = LayoutElementCount();
  if (count == 0) return 0;
  // The remainder keeps the sign of `actualIndex_`, which goes negative when wrapping backwards:
  // -1 with five pages gives -1, and adding 5 makes it page 4.
  const int index = actualIndex_ % count;
  return index < 0 ? index + count : index;
}

void ScrollSnap::MoveToIndex(int index) {
  if (index >= 0 && index <= CalculateMaxIndex()) {
    // The logical page moves by the same step as the cell, which keeps the offset built up by
    // wrapping. At cell 3 with logical page 4, a jump to cell 1 gives logical page 2.
    actualIndex_ += index - cellIndex_;
    cellIndex_ = index;
  }
  onRelease.raise(cellIndex_);
  set_content_x(-cell_width() * static_cast<float>(cellIndex_));
}

void ScrollSnap::SnapToNext() {
  SnapToIndex(cellIndex_ + 1);
}
void ScrollSnap::SnapToPrev() {
  SnapToIndex(cellIndex_ - 1);
}

void ScrollSnap::SnapToIndex(int index) {
  const int max = CalculateMaxIndex();
  // With wrap-around the index is not clamped; the subscription added below makes
  // `WrapElementAround` run when the slide ends. With fewer than two reachable cells there is
  // nothing to wrap, so the index is clamped as usual.
  if (!wrapAround || max < 1) {
    index = clamp_index(index, 0, max);
  } else {
    // The event is this script's own member, so the handler cannot outlive it.
    wrapTokens_.push_back(onLerpComplete.add([this] { WrapElementAround(); }));
  }
  // A step of 0 is normal here: a short drag calls this with the current cell, and the slide
  // merely brings the content back.
  actualIndex_ += index - cellIndex_;
  cellIndex_ = index;
  onRelease.raise(cellIndex_);
  start_slide();
}

void ScrollSnap::start_slide() {
  eng::SceneObject* content = content_.get();
  if (!content) return;
  // Starting from where the content is now, not from its old cell, lets a slide continue smoothly
  // from a drag or from an unfinished slide.
  releasedPosition_ = content->rect().anchored_position;
  targetPosition_ = {-cell_width() * static_cast<float>(cellIndex_), releasedPosition_.y};
  lerpStartedAt_ = engine().time().time();
  // The pages take no pointer hits while they move; `late_update` turns the hits on again when the
  // slide ends.
  if (eng::CanvasGroup* group = canvasGroup_.get()) group->blocks_raycasts = false;
  isLerping_ = true;
}

void ScrollSnap::late_update() {
  if (!isLerping_) return;
  const double elapsed_ms = (engine().time().time() - lerpStartedAt_) * 1000.0;
  // A duration of zero or less counts as finished at once, which also avoids the division.
  // Otherwise 50 ms of 200 gives t = 0.25, and a slide from -300 to -600 stands at -375.
  const double t =
      lerpTimeMilliSeconds > 0 ? std::clamp(elapsed_ms / lerpTimeMilliSeconds, 0.0, 1.0) : 1.0;
  const float x =
      releasedPosition_.x + static_cast<float>(t) * (targetPosition_.x - releasedPosition_.x);
  set_content_x(x);
  if (std::fabs(x - targetPosition_.x) >= 0.001f) return;
  // The flag and the raycasts are reset before the event, so a listener that starts another slide
  // does not have them overwritten afterwards.
  isLerping_ = false;
  if (eng::CanvasGroup* group = canvasGroup_.get()) group->blocks_raycasts = true;
  onLerpComplete.raise();
  // The raise above is what runs the wrap, so a subscription can be removed only after it. Clamped
  // slides add none, hence the test.
  if (!wrapTokens_.empty()) {
    onLerpComplete.remove(wrapTokens_.back());
    wrapTokens_.pop_back();
  }
}

// At either end of the row, moves the page from the far end next to the one in view and shifts the
// content by one cell, so the picture stays still. With five cells of 300, cell 4 at x = -1200
// becomes cell 3 at x = -900. `actualIndex_` is left alone because the logical page has not
// changed.
void ScrollSnap::WrapElementAround() {
  std::vector<eng::SceneObject*> pages = pages_of(content_.get());
  if (pages.empty()) return;
  if (cellIndex_ <= 0) {
    pages.back()->set_as_first_sibling();
    cellIndex_ += 1;
    set_content_x(content_x() - cell_width());
  } else if (cellIndex_ >= CalculateMaxIndex()) {
    pages.front()->set_as_last_sibling();
    cellIndex_ -= 1;
    set_content_x(content_x() + cell_width());
  }
}

// ---- drags

bool ScrollSnap::handles_pointer(eng::PointerEventKind kind) const {
  return kind == eng::PointerEventKind::kDrag || kind == eng::PointerEventKind::kEndDrag;
}

void ScrollSnap::on_pointer_event(eng::PointerEventKind kind, eng::PointerEventData& data) {
  if (kind == eng::PointerEventKind::kDrag) OnDrag(data);
  if (kind == eng::PointerEventKind::kEndDrag) OnEndDrag(data);
}

void ScrollSnap::OnDrag(eng::PointerEventData& data) {
  // Canvas units per millisecond of this frame; a frozen frame gives no finite speed.
  const double speed = std::fabs(data.delta.x / (engine().time().delta_time() * 1000.0));
  // One fast frame is enough: the flag stays set through slower frames until `OnEndDrag` clears
  // it.
  if (std::isfinite(speed) && speed > triggerAcceleration) indexChangeTriggered_ = true;
}

void ScrollSnap::OnEndDrag(eng::PointerEventData& data) {
  const float width = cell_width();
  // Distance between the content and the resting place of its cell: at cell 2 of width 300, x =
  // -750 gives 150, or half a cell.
  const float off = std::fabs(content_x() + width * static_cast<float>(cellIndex_));
  const float cells = width > 0 ? off / width : 0.0f;
  const bool far = cells * 100.0f > triggerPercent;
  if (!indexChangeTriggered_ && !far) {
    SnapToIndex(cellIndex_);
    return;
  }
  indexChangeTriggered_ = false;
  // Whole cells count fully and the remainder counts as one more when it exceeds `triggerPercent`.
  // At 5 percent, a drag of 1.1 cells turns two pages and one of 1.02 turns one.
  const int whole = static_cast<int>(std::floor(cells));
  const bool rest_counts = (cells - static_cast<float>(whole)) * 100.0f > triggerPercent;
  // A flick can end with the content hardly moved, so at least one page is turned.
  const int amount = std::max(1, whole + (rest_counts ? 1 : 0));
  // Releasing to the left of the press point pulls the next page in.
  const int direction = data.position.x < data.press_position.x ? 1 : -1;
  SnapToIndex(cellIndex_ + direction * amount);
}

// ---- content

float ScrollSnap::cell_width() const {
  return cellSize_.x;
}

float ScrollSnap::content_x() const {
  eng::SceneObject* content = content_.get();
  return content ? content->rect().anchored_position.x : 0.0f;
}

void ScrollSnap::set_content_x(float x) {
  // Only x is written, so the content keeps its vertical position.
  if (eng::SceneObject* content = content_.get()) content->rect().anchored_position.x = x;
}

}  // namespace game
