// Cost of drawing: a 300-object scene (panels in a grid with placeholder names, texts, a few
// turned cards, a fill) painted off screen at the design size, per frame; and the hit test of
// one press on the same scene.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/sprites.h"
#include "engine/core/engine.h"
#include "engine/input/hit_test.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/scene_painter.h"
#include "engine/tween/screen_fill.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr int kObjects = 300;

eng::SceneObject& place(eng::SceneObject& parent, const std::string& name, eng::Rect r) {
  eng::SceneObject& o = parent.engine().create_object(name, &parent);
  o.rect().anchor_min = o.rect().anchor_max = {0, 0};
  o.rect().pivot = {0, 0};
  o.rect().anchored_position = {r.x, r.y};
  o.rect().size_delta = {r.w, r.h};
  return o;
}

// 20 x 15 cells: every third a text, every tenth turned, the rest placeholder panels.
void build_scene(eng::Engine& engine) {
  eng::SceneObject& ui = engine.create_object("UI");
  ui.add_component<eng::Canvas>();
  for (int i = 0; i < kObjects; ++i) {
    float x = static_cast<float>(i % 15) * 42, y = static_cast<float>(i / 15) * 56;
    eng::SceneObject& o = place(ui, "obj_" + std::to_string(i), {x, y, 40, 54});
    if (i % 3 == 0) {
      auto& t = o.add_component<eng::Text>();
      t.text = i % 2 ? "テント" : "篝火 " + std::to_string(i);
      t.font_size = 14;
    } else {
      o.add_component<eng::Image>().sprite =
          engine.service<eng::Sprites>().sprite("sprite_" + std::to_string(i % 40));
    }
    if (i % 10 == 0) o.rect().rotation = 15;
  }
}

void BM_PaintScene300Offscreen(benchmark::State& state) {
  eng::Engine engine;
  build_scene(engine);
  engine.service<eng::ScreenFill>().fill({0, 0, 0, 0.3f});
  eng::OffscreenTarget target(640, 1136, engine.log());
  eng::paint_scene(engine, target.renderer());  // first frame fills the text caches
  for (auto _ : state) eng::paint_scene(engine, target.renderer());
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PaintScene300Offscreen)->Unit(benchmark::kMillisecond);

void BM_HitTest300(benchmark::State& state) {
  eng::Engine engine;
  build_scene(engine);
  for (auto _ : state) benchmark::DoNotOptimize(eng::raycast(engine, {300, 400}));
}
BENCHMARK(BM_HitTest300)->Unit(benchmark::kMicrosecond);

}  // namespace
