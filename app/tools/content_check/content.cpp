// Loading the content texts and the checker's tables.
#include "app/tools/content_check/content.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace content_check {

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are, line ends included. A file that can't be opened gives
// an empty string, so callers can't tell it from an empty file.
std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Every file below `root` whose name ends in `suffix`, keyed by its path below `root` without it.
std::map<std::string, std::string> files_below(const fs::path& root, const std::string& suffix) {
  std::map<std::string, std::string> out;
  // The directory iterator throws on a missing root, so the test comes first and a missing folder
  // gives an empty map.
  if (!fs::exists(root)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // The generic form has forward slashes on every platform, so keys stay the same:
    // "areas/WinA.prefab.json" below the root becomes "areas/WinA".
    const std::string rel = fs::relative(entry.path(), root).generic_string();
    if (entry.is_regular_file() && rel.ends_with(suffix))
      out[rel.substr(0, rel.size() - suffix.size())] = read(entry.path());
  }
  return out;
}

// The lines of a table file that hold something: comments after "#" and blank lines dropped.
std::vector<std::pair<int, std::string>> table_lines(const fs::path& file) {
  std::ifstream in(file);
  // Unlike the content files, a table that can't be read stops the load, since an empty table
  // would change what the checks report.
  if (!in) throw std::runtime_error("cannot read the table " + file.string());
  std::vector<std::pair<int, std::string>> out;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    // A "#" cuts the line wherever it stands, so no table entry can contain one. The number was
    // already counted, which keeps messages in step with the file.
    if (size_t hash = text.find('#'); hash != std::string::npos) text.resize(hash);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
      text.pop_back();
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    out.emplace_back(number, text.substr(start));
  }
  return out;
}

}  // namespace

Content load_content(const fs::path& dir) {
  Content content;
  // Takes the last part of the path. A path that ends in a slash has an empty last part, and
  // messages would then start with "/".
  content.folder = dir.filename().string();
  // Each of the five sheets gets an entry even when its file is missing, so the checks can call
  // sheets.at() without a throw.
  for (const char* sheet : {"SAVEDATA", "OBJECTDATA", "PROGRESS", "STAGE", "HINT"})
    content.sheets[sheet] = read(dir / "sheets" / (std::string(sheet) + ".csv"));
  content.prefabs = files_below(dir / "resources", ".prefab.json");
  content.scenes = files_below(dir / "scenes", ".scene.json");
  content.sprites = read(dir / "sprites" / "sprites.json");
  content.readme = read(dir / "README.md");
  return content;
}

// Fills the three sets of entries that come from files and leaves item_scripts and stage_events
// empty. The caller must fill stage_events before the check, or check_dialogue finds no event in
// any stage.
Tables load_tables(const fs::path& dir) {
  Tables tables;
  const fs::path keys = dir / "dialogue_keys.txt";
  for (const auto& [number, text] : table_lines(keys)) {
    // table_lines has removed leading blanks, so the text before the first blank is the stage and
    // the rest is the key: "3 STAGE3_x" gives "3" and "STAGE3_x". A line with one word has no key
    // and throws.
    const size_t space = text.find_first_of(" \t");
    const std::string stage = text.substr(0, space);
    const size_t start = space == std::string::npos ? space : text.find_first_not_of(" \t", space);
    if (start == std::string::npos)
      throw std::runtime_error(keys.string() + ":" + std::to_string(number) + ": no key");
    DialogueKey key{text.substr(start), 0, number};
    if (stage != "any") {
      // stoi throws both for text that is no number and for one too large. Both become -1, so the
      // range test below gives one message for all. A written 0 is refused too, since 0 is how
      // "any" is stored.
      try {
        key.stage = std::stoi(stage);
      } catch (const std::exception&) {
        key.stage = -1;
      }
      if (key.stage < 1 || key.stage > 13)
        throw std::runtime_error(keys.string() + ":" + std::to_string(number) +
                                 ": the stage is 1 to 13 or \"any\"");
    }
    tables.dialogue_keys.push_back(std::move(key));
  }
  for (const auto& [number, text] : table_lines(dir / "lost_items.txt"))
    tables.lost_items.insert(text);
  for (const auto& [number, text] : table_lines(dir / "state_keys.txt"))
    tables.state_keys.insert(text);
  return tables;
}

// These three build paths for messages, not for reading. They put back the folder and suffix that
// load_content strips from the keys.
std::string sheet_file(const Content& content, const std::string& sheet) {
  return content.folder + "/sheets/" + sheet + ".csv";
}
std::string prefab_file(const Content& content, const std::string& prefab) {
  return content.folder + "/resources/" + prefab + ".prefab.json";
}
std::string scene_file(const Content& content, const std::string& scene) {
  return content.folder + "/scenes/" + scene + ".scene.json";
}

}  // namespace content_check
