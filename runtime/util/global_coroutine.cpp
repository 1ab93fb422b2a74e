// Global routine runner.
#include "runtime/util/global_coroutine.h"

#include <exception>
#include <string>

namespace game {

eng::Ref<GlobalCoroutine> GlobalCoroutine::Go(eng::Engine& engine, eng::Routine routine) {
  eng::SceneObject& host_object = engine.create_object("GlobalCoroutine");
  auto& host = host_object.add_component<GlobalCoroutine>();
  // Taken before the start, because a routine that ends in its first step has already asked for
  // its host's destruction when start_routine returns.
  eng::Ref<GlobalCoroutine> alive(host);
  host.start_routine(host.drive(std::move(routine)), "GlobalCoroutine");
  return alive;
}

eng::Routine GlobalCoroutine::drive(eng::Routine routine) {
  for (;;) {
    // Reset on each pass, so a step that throws leaves it false and ends the loop as a finished
    // routine does.
    bool running = false;
    try {
      running = routine.step();
    } catch (const std::exception& e) {
      log().exception(std::string("GlobalCoroutine: ") + e.what());
    }
    if (!running) break;
    co_await eng::next_frame();
  }
  engine().destroy(object());
}

}  // namespace game
