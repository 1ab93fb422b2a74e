// Test support implementation.
#include "tests/support/engine_fixture.h"

#include <atomic>
#include <random>
#include <unistd.h>

namespace testsupport {

// Gives each test a folder of its own and an engine whose log is captured without being echoed.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("tivu-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                    "-" + std::to_string(rd() % 100000));
    // `create_directories` returns false for a folder that already exists, so a name clash draws
    // another name.
    if (std::filesystem::create_directories(path_)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

EngineTest::EngineTest() {
  engine.log().set_enabled(true);
  engine.log().set_echo(false);
  engine.log().start_capture();
}

}  // namespace testsupport
