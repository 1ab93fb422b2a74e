// Main-thread queue implementation.
#include "engine/core/main_queue.h"

#include "engine/core/guard.h"

namespace eng {

// Collects work under a mutex and runs it in posting order with the mutex released.
void MainThreadQueue::post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back({std::move(work), {}, false});
}

void MainThreadQueue::post(Ref<Object> target, std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back({std::move(work), std::move(target), true});
}

void MainThreadQueue::drain(Log& log) {
  {
    std::lock_guard lock(mutex_);
    if (pending_.empty()) return;
    // Work that posts more fills the other buffer, so the loop below never sees its vector grow.
    // The swap also keeps both buffers' capacity for reuse.
    draining_.swap(pending_);
  }
  for (auto& work : draining_) {
    if (work.targeted && !work.target) continue;
    guarded(log, "main-thread work", work.fn);
  }
  draining_.clear();
}

bool MainThreadQueue::empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace eng
