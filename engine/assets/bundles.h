// The bundles of a run, loaded by name from the streaming-assets folder (the file is named like
// the bundle, without extension). Each bundle is loaded once and kept to the end of the run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/assets/later_frame_queue.h"
#include "engine/core/engine.h"

namespace eng {

enum class BundleState { kNotLoaded, kLoading, kLoaded, kMissing };

class Bundles : public EngineService {
 public:
  explicit Bundles(Engine& engine);

  // Loads the bundle now unless it is loaded; null (error logged) when its file is missing or
  // damaged. A missing bundle is looked for again at the next load.
  Bundle* load(const std::string& name);
  // As `load`, but a bundle without a file is no error: null, and nothing logged.
  Bundle* load_if_present(const std::string& name);
  // Loads the bundle on a later frame; `done` then gets it, or null when it could not be read.
  // The state is kLoading in between. Asking for a loaded bundle also completes on a later frame.
  void load_async(const std::string& name, std::function<void(Bundle*)> done = {});

  BundleState state(const std::string& name) const;
  bool loaded(const std::string& name) const { return state(name) == BundleState::kLoaded; }
  // The loaded bundle; null otherwise.
  Bundle* get(const std::string& name) const;
  // Makes a bundle available without a file (tests, tools); replaces one of the same name.
  void add(std::unique_ptr<Bundle> bundle);

 private:
  Engine& engine_;
  LaterFrameQueue later_;
  std::map<std::string, std::unique_ptr<Bundle>> loaded_;
  std::map<std::string, BundleState> states_;
};

}  // namespace eng
