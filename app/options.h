// Command-line options of the game executable.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tivu {

struct Options {
  bool headless = false;
  std::optional<std::filesystem::path> data_dir;    // default: the XDG data folder
  std::optional<std::filesystem::path> assets_dir;  // default: the folder the build made
  std::string scene;                                // empty: the game's first scene
  std::optional<std::filesystem::path> play;        // a play script to run
  // The device region the region plug-in stand-in answers (default "JP"; also TIVU_REGION).
  std::string region;
  bool help = false;
};

// nullopt with `error` set when the arguments do not parse.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);
const char* usage_text();

}  // namespace tivu
