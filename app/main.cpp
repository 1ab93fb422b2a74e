// The game executable: a window for people, or headless with a play script.
#include <string>
#include <vector>

#include "app/game_app.h"

int main(int argc, char** argv) {
  return tivu::run_command_line("tivu", std::vector<std::string>(argv + 1, argv + argc));
}
