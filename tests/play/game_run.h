// Runs the real game executable headless on a data folder with a play script: the tests that
// need a process of their own (a restart, damaged data folders) start the game this way.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace playtest {

struct GameRun {
  bool passed = false;  // the game exited with success: every line of the script held
  std::string output;
};

// The script `lines` is written as `name`.play beside the data folder, which is also the working
// folder of the run (where screenshots go).
inline GameRun run_game(const std::filesystem::path& data, const std::string& name,
                        const std::vector<std::string>& lines) {
  const std::filesystem::path folder = data.parent_path();
  const std::filesystem::path script = folder / (name + ".play");
  std::ofstream out(script, std::ios::trunc);
  for (const std::string& line : lines) out << line << "\n";
  out.close();
  const std::string command = "cd '" + folder.string() + "' && TIVU_TEST=1 '" + TIVU_EXE +
                              "' --headless --data-dir '" + data.string() + "' --play '" +
                              script.string() + "' 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char chunk[4096];
  while (size_t n = fread(chunk, 1, sizeof chunk, pipe)) run.output.append(chunk, n);
  run.passed = pclose(pipe) == 0;
  return run;
}

}  // namespace playtest
