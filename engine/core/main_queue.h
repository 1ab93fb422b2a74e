// Main-thread queue: work posted from callbacks and other threads, run once per frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class Log;

class MainThreadQueue {
 public:
  // Thread-safe. Work posted while the queue drains waits for the next frame.
  void post(std::function<void()> work);
  // Runs what was queued before the call; each item is isolated (an exception is logged).
  void drain(Log& log);
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace eng
