// The command table of play scripts. The engine's commands are registered here, in one place
// (the built-in ones and those of the pointer and drawing layers); the game's folders add theirs
// by name, or replace one of the same name.
//
// A command's name is one or two words ("frames", "expect active"); the rest of the line is its
// argument text. A check (every "expect ...") counts as passed or failed; any other command only
// counts when it fails.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

namespace eng {

struct PlayOutcome {
  bool ok = true;
  std::string reason;  // why it failed
  static PlayOutcome pass() { return {}; }
  static PlayOutcome failure(std::string reason) { return {false, std::move(reason)}; }
};

struct PlayCall {
  Engine& engine;
  std::ostream& out;
  int line = 0;
  std::vector<std::string> args;  // the words after the command's name
  std::string rest;               // the text after the command's name, trimmed
};

using PlayHandler = std::function<PlayOutcome(PlayCall&)>;

class PlayCommands : public EngineService {
 public:
  struct Command {
    std::string name;
    std::string usage;  // "frames N"
    bool check = false;
    PlayHandler handler;
  };

  // Registers the built-in commands and those of the pointer and drawing layers.
  explicit PlayCommands(Engine& engine);

  // Adds a command, or replaces the one of the same name.
  void add(std::string name, std::string usage, PlayHandler handler, bool check = false);
  // The command that the line's first words name (two-word names first); `used` tells how many
  // words the name took.
  const Command* find(const std::vector<std::string>& words, size_t& used) const;
  std::vector<const Command*> all() const;

 private:
  std::map<std::string, Command> commands_;
};

// Registers "frames", "wait", "load", "expect active", "expect inactive", "expect scene",
// "expect log", "expect pref", "dump" and "memory" (prints the resident memory).
void add_builtin_play_commands(PlayCommands& commands);
// Prints the tree of the loaded scenes and the kept objects with active flags and components.
void dump_tree(Engine& engine, std::ostream& out);

}  // namespace eng
