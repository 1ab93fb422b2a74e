// Every shipped scene and prefab file loads: checked against the classes the executable
// registers, with no unknown component, field or dangling reference.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/class_lists.h"
#include "app/game_app.h"
#include "engine/assets/atomic_file.h"
#include "engine/scene/scene_loader.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

class SceneFilesTest : public testsupport::EngineTest {
 protected:
  // Scenes name prefabs by resource path: every shipped prefab is made loadable first.
  SceneFilesTest() {
    tivu::register_game_classes(engine.registry());
    for (auto& [path, label] : files("resources", eng::SceneLoader::kPrefabSuffix)) {
      std::string resource = label.substr(0, label.size() - eng::SceneLoader::kPrefabSuffix.size());
      engine.service<eng::SceneLoader>().add_prefab(resource, label, eng::read_file(path).value_or(""));
    }
  }

  // Files under content/<folder> whose names end in `suffix`, with their path below the folder.
  static std::vector<std::pair<fs::path, std::string>> files(const char* folder, std::string_view suffix) {
    std::vector<std::pair<fs::path, std::string>> out;
    fs::path root = fs::path(TIVU_SOURCE_DIR) / "content" / folder;
    if (!fs::exists(root)) return out;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
      std::string name = entry.path().generic_string();
      if (entry.is_regular_file() && name.ends_with(suffix)) {
        out.emplace_back(entry.path(), fs::relative(entry.path(), root).generic_string());
      }
    }
    return out;
  }
};

TEST_F(SceneFilesTest, EveryShippedSceneLoads) {
  auto& loader = engine.service<eng::SceneLoader>();
  auto scenes = files("scenes", eng::SceneLoader::kSceneSuffix);
  ASSERT_FALSE(scenes.empty());
  for (auto& [path, label] : scenes) {
    std::optional<std::string> text = eng::read_file(path);
    ASSERT_TRUE(text) << path;
    EXPECT_EQ(loader.check_scene(label, *text), std::vector<std::string>{}) << label;
  }
}

TEST_F(SceneFilesTest, EveryShippedPrefabLoads) {
  auto& loader = engine.service<eng::SceneLoader>();
  for (auto& [path, label] : files("resources", eng::SceneLoader::kPrefabSuffix)) {
    std::optional<std::string> text = eng::read_file(path);
    ASSERT_TRUE(text) << path;
    EXPECT_EQ(loader.check_prefab(label, *text), std::vector<std::string>{}) << label;
  }
}

TEST_F(SceneFilesTest, FirstSceneIsTheBootSceneOnceItExists) {
  auto& loader = engine.service<eng::SceneLoader>();
  bool has_boot = fs::exists(fs::path(TIVU_SOURCE_DIR) / "content/scenes/Boot.scene.json");
  for (auto& [path, label] : files("scenes", eng::SceneLoader::kSceneSuffix)) {
    std::string name = path.filename().string();
    loader.add_scene(name.substr(0, name.size() - eng::SceneLoader::kSceneSuffix.size()), label, "{}");
  }
  EXPECT_EQ(tivu::default_first_scene(loader), has_boot ? "Boot" : "Demo");
}

}  // namespace
