// Play-command table.
#include "engine/play/play_commands.h"

#include "engine/input/ui_play_commands.h"
#include "engine/render/label_check.h"

namespace eng {

// Holds the play commands in a map keyed by full name, filled by the constructor before a lookup
// can happen. Registration goes through add, where a later entry overwrites an earlier one, so the
// order of these three calls decides who wins a shared name.
PlayCommands::PlayCommands(Engine&) {
  add_builtin_play_commands(*this);
  add_ui_play_commands(*this);  // tap through the hit test, drag, screenshot, expect text
  add_label_play_commands(*this);
}

void PlayCommands::add(std::string name, std::string usage, PlayHandler handler, bool check) {
  Command command{name, std::move(usage), check, std::move(handler)};
  commands_[std::move(name)] = std::move(command);
}

const PlayCommands::Command* PlayCommands::find(const std::vector<std::string>& words,
                                                size_t& used) const {
  // "frames 10" misses as a two-word name and falls back to "frames" with `used` 1; on a null
  // result `used` is left untouched.
  if (words.size() >= 2) {
    auto it = commands_.find(words[0] + " " + words[1]);
    if (it != commands_.end()) {
      used = 2;
      return &it->second;
    }
  }
  if (!words.empty()) {
    auto it = commands_.find(words[0]);
    if (it != commands_.end()) {
      used = 1;
      return &it->second;
    }
  }
  return nullptr;
}

std::vector<const PlayCommands::Command*> PlayCommands::all() const {
  std::vector<const Command*> out;
  for (auto& [name, command] : commands_) out.push_back(&command);
  return out;
}

}  // namespace eng
