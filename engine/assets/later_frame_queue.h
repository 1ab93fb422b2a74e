// Work that completes on a later frame than the one that asked for it: asynchronous loads finish
// this way, at the main-thread-queue phase, so completions never run inside the caller's frame.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Engine;

class LaterFrameQueue {
 public:
  explicit LaterFrameQueue(Engine& engine);
  ~LaterFrameQueue();
  LaterFrameQueue(const LaterFrameQueue&) = delete;
  LaterFrameQueue& operator=(const LaterFrameQueue&) = delete;

  // Runs `work` at the main-thread-queue phase of the next frame (of the frame after this one
  // when called during a frame). Each item is isolated: an exception is logged.
  void post(std::function<void()> work);
  bool empty() const { return pending_.empty(); }

 private:
  void run_due();

  Engine& engine_;
  int hook_ = 0;
  std::vector<std::pair<uint64_t, std::function<void()>>> pending_;
};

}  // namespace eng
