// The typed preferences facade: lazy load, typed access and saving.
#include "vennix/prefs/x_player_prefs.h"

#include <filesystem>
#include <memory>

#include "engine/bridge/bridge.h"
#include "engine/bridge/bridge_handle.h"
#include "vennix/prefs/x_player_prefs_app_listener.h"

namespace vennix {

namespace {

// Holds the load flag and the store for one engine, and routes typed access to them. Reads,
// writes, deletions and saves first pass through a helper that loads the store if needed, then
// work on the model in memory. Plain setters forward to their Try forms, which turn a failed write
// into a logged error, while getters let exceptions through. Changes reach the file only through
// Save.
class Facade : public eng::EngineService {
 public:
  explicit Facade(eng::Engine&) {}
  bool isLoaded = false;
  std::unique_ptr<XPlayerPrefsSaveModel> saveModel;
};

// Init either throws or leaves a model in place, so the dereference is valid. A loaded model is
// not replaced afterwards.
XPlayerPrefsSaveModel& model(eng::Engine& engine) {
  XPlayerPrefs::Init(engine);
  return *engine.service<Facade>().saveModel;
}

// The lazy load comes first: its failure reaches the caller, as with every other operation.
template <typename Fn>
bool try_set(eng::Engine& engine, Fn&& fn) {
  XPlayerPrefsSaveModel& m = model(engine);
  // Only the write is guarded, and only for exceptions derived from std::exception.
  try {
    fn(m);
    return true;
  } catch (const std::exception& e) {
    engine.log().error(e.what());
    return false;
  }
}

}  // namespace

void XPlayerPrefs::Init(eng::Engine& engine) {
  auto& facade = engine.service<Facade>();
  // Makes Init cheap enough to run before each operation.
  if (facade.isLoaded) return;
  XPlayerPrefsAppListener::Instance(engine);
  // Built aside and published only after loading. If finding the folder or loading throws, the
  // flag stays false and the facade has no half-loaded model, so the next operation starts over.
  auto made = std::make_unique<XPlayerPrefsSaveModel>(engine);
  made->LoadFromData(GetSaveDirectory(engine), SaveFileName);
  facade.saveModel = std::move(made);
  facade.isLoaded = true;
}

// Reads the flag without starting a load, unlike saveModel.
bool XPlayerPrefs::isLoaded(eng::Engine& engine) {
  return engine.service<Facade>().isLoaded;
}

XPlayerPrefsSaveModel& XPlayerPrefs::saveModel(eng::Engine& engine) {
  return model(engine);
}

// The result is dropped, so a failed write shows only in the log; a failed first load still throws
// to the caller. The other plain setters behave alike.
void XPlayerPrefs::SetInt(eng::Engine& engine, const std::string& key, int32_t value) {
  TrySetInt(engine, key, value);
}
void XPlayerPrefs::SetFloat(eng::Engine& engine, const std::string& key, float value) {
  TrySetFloat(engine, key, value);
}
void XPlayerPrefs::SetBool(eng::Engine& engine, const std::string& key, bool value) {
  TrySetBool(engine, key, value);
}
void XPlayerPrefs::SetString(eng::Engine& engine, const std::string& key,
                             const std::string& value) {
  TrySetString(engine, key, value);
}
void XPlayerPrefs::SetVector2(eng::Engine& engine, const std::string& key, float x, float y) {
  TrySetVector2(engine, key, x, y);
}
void XPlayerPrefs::SetVector3(eng::Engine& engine, const std::string& key, float x, float y,
                              float z) {
  TrySetVector3(engine, key, x, y, z);
}

bool XPlayerPrefs::TrySetInt(eng::Engine& engine, const std::string& key, int32_t value) {
  return try_set(engine, [&](XPlayerPrefsSaveModel& m) { m.SetInt(key, value); });
}
bool XPlayerPrefs::TrySetFloat(eng::Engine& engine, const std::string& key, float value) {
  return try_set(engine, [&](XPlayerPrefsSaveModel& m) { m.SetFloat(key, value); });
}
bool XPlayerPrefs::TrySetBool(eng::Engine& engine, const std::string& key, bool value) {
  return try_set(engine, [&](XPlayerPrefsSaveModel& m) { m.SetBool(key, value); });
}
bool XPlayerPrefs::TrySetString(eng::Engine& engine, const std::string& key,
                                const std::string& value) {
  return try_set(engine, [&](XPlayerPrefsSaveModel& m) { m.SetString(key, value); });
}
bool XPlayerPrefs::TrySetVector2(eng::Engine& engine, const std::string& key, float x, float y) {
  return try_set(engine, [&](XPlayerPrefsSaveModel& m) { m.SetVector2(key, x, y); });
}
bool XPlayerPrefs::TrySetVector3(eng::Engine& engine, const std::string& key, float x, float y,
                                 float z) {
  return try_set(engine, [&](XPlayerPrefsSaveModel& m) { m.SetVector3(key, x, y, z); });
}

// Getters have no catch: the default is handed to the model, and a load failure is thrown rather
// than answered with that default.
int32_t XPlayerPrefs::GetInt(eng::Engine& engine, const std::string& key, int32_t defaultValue) {
  return model(engine).GetInt(key, defaultValue);
}
float XPlayerPrefs::GetFloat(eng::Engine& engine, const std::string& key, float defaultValue) {
  return model(engine).GetFloat(key, defaultValue);
}
std::string XPlayerPrefs::GetString(eng::Engine& engine, const std::string& key,
                                    const std::string& defaultValue) {
  return model(engine).GetString(key, defaultValue);
}
eng::Vec2 XPlayerPrefs::GetVector2(eng::Engine& engine, const std::string& key, float x, float y) {
  // The two loose defaults become one vector, so they are passed to the model together.
  return model(engine).GetVector2(key, {x, y});
}
eng::Vec3 XPlayerPrefs::GetVector3(eng::Engine& engine, const std::string& key, float x, float y,
                                   float z) {
  return model(engine).GetVector3(key, {x, y, z});
}

bool XPlayerPrefs::HasKey(eng::Engine& engine, const std::string& key) {
  return model(engine).HasKey(key);
}

// Changes memory only; the file keeps the key until the next Save.
void XPlayerPrefs::DeleteKey(eng::Engine& engine, const std::string& key) {
  model(engine).RemoveKey(key);
}

void XPlayerPrefs::DeleteAll(eng::Engine& engine) {
  // Loads the old data first if nothing is loaded yet, then empties it. The Save that follows
  // finds the flag set and writes this same model.
  model(engine).DeleteAll();
  Save(engine);
}

void XPlayerPrefs::Save(eng::Engine& engine) {
  XPlayerPrefsSaveModel& m = model(engine);
  // The folder is asked for again on each save, so a bridge failure here throws before the model's
  // Save is entered. The completion holds the engine by reference, so the engine must still exist
  // when it runs.
  m.Save(GetSaveDirectory(engine), SaveFileName,
         [&engine] { engine.log().debug("XPlayerPref Data saved."); });
}

// Goes through the Java side on each call, with nothing cached: the player class's static
// currentActivity, then getFilesDir, then getCanonicalPath as text.
std::string XPlayerPrefs::GetSaveDirectory(eng::Engine& engine) {
  eng::BridgeClass player(engine, std::string(eng::kPlayerClassName));
  eng::BridgeObject activity = player.get_static<eng::BridgeObject>("currentActivity");
  return activity.call<eng::BridgeObject>("getFilesDir").call<std::string>("getCanonicalPath");
}

std::string XPlayerPrefs::GetSavePath(eng::Engine& engine) {
  // The path join adds the separator, so a folder "/a/files" gives "/a/files/xplayerprefs.sav".
  // The store is not loaded for this.
  return (std::filesystem::path(GetSaveDirectory(engine)) / SaveFileName).string();
}

}  // namespace vennix
