// Draw order of the UI.
#include "engine/ui/ui_tree.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/grid_layout_group.h"

namespace eng {

namespace {

// Lists the enabled graphics in draw order. collect_ui applies the layouts before the walk
// computes frames from the rects, and gives each root a bucket; Walk then goes depth first,
// handing frame, bucket, group alpha and press blocking down by value. Canvases that sort for
// themselves open further buckets, and the stable sort keeps tree order among buckets of equal
// layer and order.
struct Bucket {
  int layer;
  int order;
  std::vector<UiGraphic> graphics;
};

struct Walk {
  std::vector<Bucket>& buckets;

  void visit(const SceneObject& object, const RectFrame& parent, size_t bucket, float alpha,
             bool blocks, bool under_canvas) {
    if (!object.active_in_hierarchy()) return;
    Canvas* canvas = object.get_component<Canvas>();
    if (canvas && !canvas->enabled()) return;
    bool screen_canvas = canvas && !under_canvas;
    RectFrame frame = child_frame(object, parent, screen_canvas);
    if (canvas && (screen_canvas || canvas->override_sorting)) {
      buckets.push_back({canvas->sorting_layer, canvas->sorting_order, {}});
      // Kept as an index because push_back may move the buckets. The change reaches this object
      // and its children, not its siblings.
      bucket = buckets.size() - 1;
    }
    // Groups are read in a pass of their own, so they also affect graphics listed before them on
    // the same object. Two nested groups of 0.5 give 0.25.
    for (auto& c : object.components()) {
      if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled()) {
        alpha *= group->alpha;
        blocks = blocks && group->blocks_raycasts;
      }
    }
    for (auto& c : object.components()) {
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) {
        buckets[bucket].graphics.push_back({g, frame, alpha, blocks && g->raycast_target});
      }
    }
    for (auto& child : object.children()) {
      visit(*child, frame, bucket, alpha, blocks, under_canvas || canvas);
    }
  }
};

}  // namespace

std::vector<UiGraphic> collect_ui(Engine& engine) {
  apply_layouts(engine);
  std::vector<Bucket> buckets;
  Walk walk{buckets};
  RectFrame screen = screen_frame();
  for (SceneObject* root : engine.roots()) {
    buckets.push_back({0, 0, {}});
    walk.visit(*root, screen, buckets.size() - 1, 1.0f, true, false);
  }
  std::stable_sort(buckets.begin(), buckets.end(), [](const Bucket& a, const Bucket& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  std::vector<UiGraphic> out;
  for (auto& b : buckets) out.insert(out.end(), b.graphics.begin(), b.graphics.end());
  return out;
}

}  // namespace eng
