// The two folders of a run: the persistent data folder (preferences, database, stores) and the
// streaming-assets folder (bundles and packaged files). Set per run from the command line.
#pragma once

#include <filesystem>

#include "engine/core/engine.h"

namespace eng {

class Paths : public EngineService {
 public:
  explicit Paths(Engine& engine);
  ~Paths() override;

  // Defaults to `default_data_dir()`; under tests (TIVU_TEST set) to a fresh temporary folder
  // removed with the engine, so no test writes into the user's home by accident.
  const std::filesystem::path& data_dir() const { return data_dir_; }
  void set_data_dir(std::filesystem::path dir);
  // Empty until set: the executable sets it to the folder the build made.
  const std::filesystem::path& streaming_assets_dir() const { return streaming_assets_dir_; }
  void set_streaming_assets_dir(std::filesystem::path dir) { streaming_assets_dir_ = std::move(dir); }

  // Creates the data folder when missing; false (logged) when it cannot be made.
  bool ensure_data_dir();

  // "$XDG_DATA_HOME/tivu", else "$HOME/.local/share/tivu", else "./tivu-data".
  static std::filesystem::path default_data_dir();

 private:
  Engine& engine_;
  std::filesystem::path data_dir_;
  std::filesystem::path streaming_assets_dir_;
  std::filesystem::path owned_temp_dir_;  // removed on destruction
};

}  // namespace eng
