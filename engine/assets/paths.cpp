// Per-run folders.
#include "engine/assets/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

namespace eng {

namespace {
// Chooses the data folder when the service is constructed: a new temporary folder under TIVU_TEST,
// otherwise one derived from the environment. The destructor deletes only the temporary folder
// made here, never one given through set_data_dir.
std::filesystem::path make_temp_dir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto dir = base / ("tivu-data-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    // create_directories returns false when the folder already exists, so a name collision draws
    // another number.
    if (std::filesystem::create_directories(dir)) return dir;
  }
}
}  // namespace

Paths::Paths(Engine& engine) : engine_(engine) {
  if (std::getenv("TIVU_TEST")) {
    owned_temp_dir_ = make_temp_dir();
    data_dir_ = owned_temp_dir_;
  } else {
    data_dir_ = default_data_dir();
  }
}

Paths::~Paths() {
  if (owned_temp_dir_.empty()) return;
  std::error_code ec;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(owned_temp_dir_, ec);
}

void Paths::set_data_dir(std::filesystem::path dir) { data_dir_ = std::move(dir); }

bool Paths::ensure_data_dir() {
  std::error_code ec;
  // A folder that already exists is not an error, so repeated calls succeed.
  std::filesystem::create_directories(data_dir_, ec);
  if (ec) {
    engine_.log().error("cannot create the data folder " + data_dir_.string() + ": " + ec.message());
    return false;
  }
  return true;
}

std::filesystem::path Paths::default_data_dir() {
  // An empty variable counts as unset and falls through to the next choice.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "tivu";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "tivu";
  }
  return std::filesystem::path("tivu-data");
}

}  // namespace eng
