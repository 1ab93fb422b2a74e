// Runs a play script: one command per line, blank lines and lines starting with "#" skipped.
// Each failure is printed as "line N: <command>: <reason>"; the run ends with a line
// "P passed, F failed" (P counts the checks that passed, F every failed line). A line
// "include FILE" plays the script FILE in place; its path is taken from the folder of the script
// given to run_file, also inside included scripts.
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
  void run_lines(const std::string& text, const std::string& label, int depth, PlaySummary& summary);
  void run_include(const std::string& name, int depth, PlaySummary& summary, std::string& reason);

  Engine& engine_;
  std::ostream& out_;
  std::filesystem::path base_dir_;  // the folder of the script given to run_file
};

}  // namespace eng
