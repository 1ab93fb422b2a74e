// The fixture stage's files load against the fixture executable's classes: every fixture prefab,
// and the shipped stage scene with the fixture's prefabs in place of the shipped ones of the
// same path (so every path the scene names inside them still resolves).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/class_lists.h"
#include "engine/assets/atomic_file.h"
#include "engine/scene/scene_loader.h"
#include "tests/play/fixture/register_fixture.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using Prefabs = std::map<std::string, fs::path>;  // resource path → file

const fs::path kSource = TIVU_SOURCE_DIR;

// The prefab files below `root`, by resource path.
Prefabs prefabs_under(const fs::path& root) {
  Prefabs out;
  if (!fs::exists(root)) return out;
  const std::string suffix(eng::SceneLoader::kPrefabSuffix);
  for (auto& entry : fs::recursive_directory_iterator(root)) {
    std::string label = fs::relative(entry.path(), root).generic_string();
    if (entry.is_regular_file() && label.ends_with(suffix)) {
      out[label.substr(0, label.size() - suffix.size())] = entry.path();
    }
  }
  return out;
}

class FixtureFilesTest : public testsupport::EngineTest {
 protected:
  FixtureFilesTest() {
    tivu::register_game_classes(engine.registry());
    fixture::register_fixture_classes(engine.registry());
    Prefabs all = prefabs_under(kSource / "content/resources");
    for (auto& [path, file] : fixture) all[path] = file;  // the fixture's file wins
    for (auto& [path, file] : all) {
      loader().add_prefab(path, label(file), eng::read_file(file).value_or(""));
    }
  }

  eng::SceneLoader& loader() { return engine.service<eng::SceneLoader>(); }
  static std::string label(const fs::path& file) {
    return fs::relative(file, kSource).generic_string();
  }

  const Prefabs fixture = prefabs_under(kSource / "tests/fixtures/stage/resources");
};

TEST_F(FixtureFilesTest, EveryFixturePrefabLoads) {
  ASSERT_FALSE(fixture.empty());
  for (auto& [path, file] : fixture) {
    std::optional<std::string> text = eng::read_file(file);
    ASSERT_TRUE(text) << file;
    EXPECT_EQ(loader().check_prefab(label(file), *text), std::vector<std::string>{}) << path;
  }
}

TEST_F(FixtureFilesTest, TheStageSceneLoadsWithTheFixturePrefabs) {
  const fs::path scene = kSource / "content/scenes/Game.scene.json";
  std::optional<std::string> text = eng::read_file(scene);
  ASSERT_TRUE(text);
  EXPECT_EQ(loader().check_scene(label(scene), *text), std::vector<std::string>{});
}

TEST_F(FixtureFilesTest, FixtureClassesStandInForTheGameClasses) {
  for (const char* name : {"A", "D", "G", "Stage1", "Stage2"}) {
    const eng::ClassInfo* info = engine.registry().find(name);
    ASSERT_NE(info, nullptr) << name;
    EXPECT_TRUE(info->is_a("FixtureArea") || info->is_a("FixtureStage")) << name;
    EXPECT_TRUE(info->creatable()) << name;
  }
}

}  // namespace
