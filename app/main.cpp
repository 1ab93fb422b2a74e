// The game executable: a window for people, or headless with a play script.
#include <iostream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<tivu::Options> options = tivu::parse_options(args, error);
  if (!options) {
    std::cerr << "tivu: " << error << "\n" << tivu::usage_text();
    return 2;
  }
  if (options->help) {
    std::cout << tivu::usage_text();
    return 0;
  }
  return tivu::run_game(*options);
}
