// A headless run of the shipped stage scene for the rules that need the game's own classes: the
// engine with every game class registered, the sheets imported into a fresh database in a
// temporary data folder, the sprite catalogue, and the scene "Game" with every prefab.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/tools/content_check/content.h"
#include "engine/core/engine.h"

namespace content_check {

class GameRun {
 public:
  explicit GameRun(const Content& content);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  eng::Engine& engine() { return engine_; }
  // Loads "Game" for `stage` and steps past the stage's start (the replay and the restores).
  void start_stage_scene(int stage = 1);

 private:
  std::filesystem::path data_dir_;
  eng::Engine engine_;
};

// The dialogue events of the stage scripts Stage1 .. Stage13: their public operations, less the
// messages the director and the dialogue send them without a sheet entry.
std::map<int, std::set<std::string>> registered_stage_events();
// The registered classes named like items ("item_" + id).
std::set<std::string> registered_item_scripts();

}  // namespace content_check
