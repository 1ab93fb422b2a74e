// Bundle loading by name.
#include "engine/assets/bundles.h"

#include "engine/assets/paths.h"
#include "engine/assets/zip_reader.h"

namespace eng {

// Reads bundles from the streaming-assets folder by name and keeps them, with a separate map for
// their states. The other loading methods end in load, which returns a bundle already held or
// reads the file and registers it through add. The streaming-assets folder must be set before the
// first load.
Bundles::Bundles(Engine& engine) : engine_(engine), later_(engine) {}

Bundle* Bundles::load(const std::string& name) {
  if (Bundle* known = get(name)) return known;
  auto file = engine_.service<Paths>().streaming_assets_dir() / name;
  try {
    add(Bundle::read(name, file));
    return get(name);
  } catch (const ZipError& e) {
    // The state is only a record: load does not consult it, so the next call tries the file again.
    states_[name] = BundleState::kMissing;
    engine_.log().error("bundle \"" + name + "\" cannot be loaded: " + e.what());
    return nullptr;
  }
}

Bundle* Bundles::load_if_present(const std::string& name) {
  if (Bundle* known = get(name)) return known;
  std::error_code ec;
  // With the error code exists does not throw, and a failed check counts as absent. A file that
  // exists but is damaged still reaches load and is logged there.
  if (!std::filesystem::exists(engine_.service<Paths>().streaming_assets_dir() / name, ec)) return nullptr;
  return load(name);
}

void Bundles::load_async(const std::string& name, std::function<void(Bundle*)> done) {
  // A loaded bundle keeps its state, so loaded() stays true while the completion waits.
  if (state(name) != BundleState::kLoaded) states_[name] = BundleState::kLoading;
  later_.post([this, name, done = std::move(done)] {
    Bundle* bundle = load(name);
    if (done) done(bundle);
  });
}

BundleState Bundles::state(const std::string& name) const {
  auto it = states_.find(name);
  return it == states_.end() ? BundleState::kNotLoaded : it->second;
}

Bundle* Bundles::get(const std::string& name) const {
  auto it = loaded_.find(name);
  return it == loaded_.end() ? nullptr : it->second.get();
}

void Bundles::add(std::unique_ptr<Bundle> bundle) {
  std::string name = bundle->name();
  // Replacing a bundle destroys the former one, which ends pointers handed out for it.
  loaded_[name] = std::move(bundle);
  states_[name] = BundleState::kLoaded;
}

}  // namespace eng
