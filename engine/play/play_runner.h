// Runs a play script: one command per line, blank lines and lines starting with "#" skipped.
// Each failure is printed as "line N: <command>: <reason>"; the run ends with a line
// "P passed, F failed" (P counts the checks that passed, F every failed line).
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/engine.h"

namespace eng {

struct PlaySummary {
  int passed = 0;
  int failed = 0;
};

class PlayRunner {
 public:
  PlayRunner(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

  PlaySummary run(const std::string& text);
  // nullopt (reported) when the file cannot be read.
  std::optional<PlaySummary> run_file(const std::filesystem::path& file);

 private:
  Engine& engine_;
  std::ostream& out_;
};

}  // namespace eng
