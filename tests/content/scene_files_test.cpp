// Every shipped scene and prefab file loads: checked against the classes the executable
// registers, with no unknown component, field or dangling reference.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/class_lists.h"
#include "app/game_app.h"
#include "engine/assets/atomic_file.h"
#include "engine/scene/scene_loader.h"
#include "tests/fixtures/shipped_content.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs the scene loader's checks over the shipped scene and prefab files and expects an empty list
// of problems for each. The fixture's constructor registers the game's classes and the shipped
// prefabs before a test body runs, so the tests only fetch the loader and hand it a label and the
// file's text. The last test instead registers scenes by name with empty bodies and asks which one
// the game would start with.
class SceneFilesTest : public testsupport::EngineTest {
 protected:
  // Scenes name prefabs by resource path: every shipped prefab is made loadable first.
  SceneFilesTest() {
    tivu::register_game_classes(engine.registry());
    testsupport::add_shipped_prefabs(engine.service<eng::SceneLoader>());
  }
};

TEST_F(SceneFilesTest, EveryShippedSceneLoads) {
  auto& loader = engine.service<eng::SceneLoader>();
  auto scenes = testsupport::content_files("scenes", eng::SceneLoader::kSceneSuffix);
  // With no scenes found the loop below would pass without checking anything, so an empty list
  // fails here.
  ASSERT_FALSE(scenes.empty());
  for (auto& [path, label] : scenes) {
    std::optional<std::string> text = eng::read_file(path);
    ASSERT_TRUE(text) << path;
    EXPECT_EQ(loader.check_scene(label, *text), std::vector<std::string>{}) << label;
  }
}

TEST_F(SceneFilesTest, EveryShippedPrefabLoads) {
  auto& loader = engine.service<eng::SceneLoader>();
  for (auto& [path, label] :
       testsupport::content_files("resources", eng::SceneLoader::kPrefabSuffix)) {
    std::optional<std::string> text = eng::read_file(path);
    ASSERT_TRUE(text) << path;
    EXPECT_EQ(loader.check_prefab(label, *text), std::vector<std::string>{}) << label;
  }
}

TEST_F(SceneFilesTest, FirstSceneIsTheBootSceneOnceItExists) {
  auto& loader = engine.service<eng::SceneLoader>();
  bool has_boot = fs::exists(fs::path(TIVU_SOURCE_DIR) / "content/scenes/Boot.scene.json");
  for (auto& [path, label] : testsupport::content_files("scenes", eng::SceneLoader::kSceneSuffix)) {
    std::string name = path.filename().string();
    // The suffix is cut off so that Boot.scene.json is registered as Boot, the form the
    // expectation below compares.
    loader.add_scene(name.substr(0, name.size() - eng::SceneLoader::kSceneSuffix.size()), label,
                     "{}");
  }
  EXPECT_EQ(tivu::default_first_scene(loader), has_boot ? "Boot" : "Demo");
}

}  // namespace
