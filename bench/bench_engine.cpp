// Cost of the engine's frame loop: one frame with 10,000 objects and 1,000 behaviours, an empty
// frame, and one routine resume. Each also reports the heap allocations made per frame, which
// the loop avoids on its normal path.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/engine.h"

namespace {

// Counts every heap allocation of the process, so a benchmark can report those made per frame.
std::atomic<long> g_allocations{0};

}  // namespace

// Replacing the global allocation functions with malloc and free is valid; GCC cannot see that
// both sides are replaced together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace {

class Spinner : public eng::Behaviour {
  ENGINE_CLASS(Spinner, eng::Behaviour)
 public:
  long turns = 0;

 protected:
  void update() override { ++turns; }
  void late_update() override { ++turns; }
};

class Host : public eng::Behaviour {
  ENGINE_CLASS(Host, eng::Behaviour)
 public:
  eng::Routine spin(long* resumes) {
    for (;;) {
      co_await eng::next_frame();
      ++*resumes;
    }
  }
};

// 100 roots of 99 children each plus 100 more roots: 10,000 objects; every tenth object holds
// a behaviour.
void build_scene(eng::Engine& engine, int objects, int behaviours) {
  int made = 0;
  int every = objects / behaviours;
  auto place = [&](eng::SceneObject& o) {
    if (made++ % every == 0) o.add_component<Spinner>();
  };
  while (made < objects) {
    auto& root = engine.create_object("root");
    place(root);
    for (int i = 0; i < 99 && made < objects; ++i) place(engine.create_object("child", &root));
  }
}

void report_allocations(benchmark::State& state, long before) {
  long per_frame = (g_allocations.load() - before) / static_cast<long>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(per_frame);
}

void BM_frame_10000_objects_1000_behaviours(benchmark::State& state) {
  eng::Engine engine;
  engine.log().set_enabled(false);
  build_scene(engine, 10000, 1000);
  engine.step();  // first frame: the start steps
  long before = g_allocations.load();
  for (auto _ : state) engine.step();
  report_allocations(state, before);
  state.counters["objects"] = 10000;
  state.counters["behaviours"] = static_cast<double>(engine.find_components<Spinner>().size());
}
BENCHMARK(BM_frame_10000_objects_1000_behaviours);

void BM_frame_empty(benchmark::State& state) {
  eng::Engine engine;
  engine.log().set_enabled(false);
  long before = g_allocations.load();
  for (auto _ : state) engine.step();
  report_allocations(state, before);
}
BENCHMARK(BM_frame_empty);

// 1,000 routines that resume every frame; the figure per resume is the frame time over 1,000
// (the frame's own fixed cost is the empty frame's, a few tens of nanoseconds).
void BM_routine_resume(benchmark::State& state) {
  constexpr int kRoutines = 1000;
  eng::Engine engine;
  engine.log().set_enabled(false);
  auto& host = engine.create_object("host").add_component<Host>();
  long resumes = 0;
  for (int i = 0; i < kRoutines; ++i) host.start_routine(host.spin(&resumes));
  engine.step();
  long before = g_allocations.load();
  for (auto _ : state) engine.step();
  report_allocations(state, before);
  state.counters["per_resume"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRoutines,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_routine_resume);

}  // namespace
