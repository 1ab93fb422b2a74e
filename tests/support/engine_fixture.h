// Test support: a headless engine with a stepped clock, a log capture and a fresh temporary
// folder per test.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace testsupport {

// A fresh folder under the system temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();

  // Steps one frame of 1/60 s (or `dt`).
  void frame(double dt = eng::kDefaultFrameTime) { engine.step(dt); }
  void frames(int n, double dt = eng::kDefaultFrameTime) { engine.step_frames(n, dt); }
  bool logged(const std::string& text) const { return engine.log().contains(text); }

  eng::Engine engine;
  TempDir temp;
};

}  // namespace testsupport
