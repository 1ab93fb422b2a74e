// Main-thread queue: work posted from callbacks and other threads, run once per frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/object.h"

namespace eng {

class Log;

class MainThreadQueue {
 public:
  // Thread-safe. Work posted while the queue drains waits for the next frame.
  void post(std::function<void()> work);
  // Work for one object: skipped when the target is gone by the time the queue drains. The
  // reference is resolved on the main thread only; another thread merely copies it.
  void post(Ref<Object> target, std::function<void()> work);
  // Runs what was queued before the call; each item is isolated (an exception is logged).
  void drain(Log& log);
  bool empty() const;

 private:
  struct Work {
    std::function<void()> fn;
    Ref<Object> target;
    bool targeted = false;
  };
  mutable std::mutex mutex_;
  std::vector<Work> pending_;
  std::vector<Work> draining_;  // reused buffer: the frame loop allocates nothing when idle
};

}  // namespace eng
