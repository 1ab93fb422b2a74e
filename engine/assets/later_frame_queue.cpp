// Later-frame completions.
#include "engine/assets/later_frame_queue.h"

#include "engine/core/engine.h"
#include "engine/core/guard.h"

namespace eng {

// Holds work tagged with the frame that posted it and runs it from a frame hook once the frame
// count has moved on. The hook captures this, so the destructor removes it.
LaterFrameQueue::LaterFrameQueue(Engine& engine) : engine_(engine) {
  hook_ = engine_.add_frame_hook(FramePhase::kMainQueue, [this] { run_due(); });
}

LaterFrameQueue::~LaterFrameQueue() { engine_.remove_frame_hook(hook_); }

void LaterFrameQueue::post(std::function<void()> work) {
  pending_.emplace_back(engine_.time().frame_count(), std::move(work));
}

void LaterFrameQueue::run_due() {
  const uint64_t now = engine_.time().frame_count();
  std::vector<std::function<void()>> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // Work posted at count 7 is kept while the count is 7 and runs at 8.
    if (it->first < now) {
      due.push_back(std::move(it->second));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Runs after the scan, because work may call post and so invalidate iterators into pending_.
  for (auto& work : due) guarded(engine_.log(), "asynchronous load", work);
}

}  // namespace eng
