// Main-thread queue implementation.
#include "engine/core/main_queue.h"

#include "engine/core/guard.h"

namespace eng {

void MainThreadQueue::post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::drain(Log& log) {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  for (auto& work : batch) guarded(log, "main-thread work", work);
}

bool MainThreadQueue::empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace eng
