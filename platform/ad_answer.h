// A scripted answer of the stand-in advert layer to one show: the messages it sends back and
// after how many frames.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Engine objects the advert layer answers to.
inline constexpr const char* kAdResultObject = "VXADEngineMgr";  // show results
inline constexpr const char* kAdPauseObject = "VennixAdMgr";     // pause and live

// A message sent `after_frames` frames after the frame in which an immediate answer arrives.
struct AdStep {
  int after_frames = 0;
  std::string object;
  std::string message;
};

class AdAnswer {
 public:
  // The advert covers the game: "SEND_GAME_PAUSE" at once, then after `frames` frames
  // "onADCloseCallback" followed by "SEND_GAME_LIVE".
  static AdAnswer shown(int frames = 1);
  // The advert cannot be shown: "onShowFailedCallback" at once.
  static AdAnswer failed();
  // No answer at all.
  static AdAnswer silent() { return AdAnswer({}); }
  static AdAnswer of(std::vector<AdStep> steps) { return AdAnswer(std::move(steps)); }

  const std::vector<AdStep>& steps() const { return steps_; }

 private:
  explicit AdAnswer(std::vector<AdStep> steps) : steps_(std::move(steps)) {}
  std::vector<AdStep> steps_;
};

}  // namespace platform
