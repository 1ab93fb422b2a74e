// What the checker reads: the shipped sheets, scene and prefab files, the sprite catalogue and
// the content README, as texts (tests build broken copies in memory), and the checker's own
// tables of what the game's code starts and restores.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace content_check {

struct Content {
  std::string folder = "content";              // the name that file paths in messages start with
  std::map<std::string, std::string> sheets;   // "STAGE" → the text of sheets/STAGE.csv
  std::map<std::string, std::string> prefabs;  // "areas/WinA" → resources/areas/WinA.prefab.json
  std::map<std::string, std::string> scenes;   // "Game" → scenes/Game.scene.json
  std::string sprites;                         // sprites/sprites.json
  std::string readme;                          // README.md
};

// Reads every file the checker looks at below `dir`; a missing file reads as empty.
Content load_content(const std::filesystem::path& dir);

struct DialogueKey {
  std::string key;
  int stage = 0;  // 1..13, or 0 for a key not bound to a stage
  int line = 0;   // its line in the table file
};

struct Tables {
  // Every block key the game's code starts.
  std::vector<DialogueKey> dialogue_keys;
  // Items that no stage-start restore gives back while "AVAILABLE".
  std::set<std::string> lost_items;
  // Object rows that hold a state only and have no object in the scene.
  std::set<std::string> state_keys;
  // The item scripts the game has, by class name ("item_car_key"): each belongs on the close-up
  // view of its item, where the stage start hands it the item's state.
  std::set<std::string> item_scripts;
  // The dialogue events of each stage script ("event:" names), stage 1..13.
  std::map<int, std::set<std::string>> stage_events;
};

// The table files of a folder: dialogue_keys.txt, lost_items.txt, state_keys.txt (item scripts
// and stage events come from the class registry). Throws std::runtime_error naming a bad line.
Tables load_tables(const std::filesystem::path& dir);

// The path of a content file in messages ("content/sheets/STAGE.csv").
std::string sheet_file(const Content& content, const std::string& sheet);
std::string prefab_file(const Content& content, const std::string& prefab);
std::string scene_file(const Content& content, const std::string& scene);

}  // namespace content_check
