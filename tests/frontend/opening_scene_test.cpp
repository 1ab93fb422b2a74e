// The shipped opening scene with the shipped sheets: the director offers its card once the
// dialogue has read the sheet, the tap plays the opening story line by line, and its clear leads
// into the stage scene as stage 1 without recording a clear or showing a result.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/pointer_input.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "frontend/scenes/opening.h"
#include "frontend/scenes/stage_manager.h"
#include "runtime/data/csv_reader.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/serif_controller.h"
#include "tests/fixtures/shipped_game_fixture.h"

namespace {

constexpr const char* kStoryKey = "OPENING_ノベル";

class OpeningSceneTest : public testsupport::ShippedGameTest {
 protected:
  OpeningSceneTest() {
    std::map<std::string, std::string> sheets = shipped_sheets();
    story = block_texts(sheets["sheets/STAGE.csv"]);
    install_shipped_game(std::move(sheets));
    testsupport::add_shipped_scene(engine.service<eng::SceneLoader>(), "OpeningScene");
  }

  // The text lines of the story's block in the sheet, its clear row left out.
  static std::vector<std::string> block_texts(const std::string& sheet) {
    std::vector<std::string> texts;
    bool inside = false;
    for (const auto& row : game::CSVReader::ParseCSV(sheet)) {
      if (row.empty()) continue;
      if (row[0] == kStoryKey) inside = true;
      if (!inside) continue;
      if (row[0] == "ステージクリア" || row[0] == "終了") break;
      texts.push_back(row.size() > 6 ? row[6] : "");
    }
    return texts;
  }

  void open() {
    engine.load_scene("OpeningScene");
    frame();
    ASSERT_EQ(engine.active_scene_name(), "OpeningScene");
    director = engine.find_component<game::GameController>(true);
    ASSERT_NE(director, nullptr);
  }
  eng::SceneObject* find(const std::string& path) { return engine.find(path, true); }
  void tap(const std::string& path) {
    eng::SceneObject* target = find(path);
    ASSERT_NE(target, nullptr) << path;
    engine.service<eng::PointerInput>().tap(eng::world_center(*target));
    frame();
  }
  std::string shown_line() { return find("UI/SerifArea/Text")->get_component<eng::Text>()->text; }

  std::vector<std::string> story;
  game::GameController* director = nullptr;
};

TEST_F(OpeningSceneTest, TheCardIsOfferedOnceTheSheetIsRead) {
  ASSERT_GE(story.size(), 3u) << "the sheet holds the opening story";
  open();
  EXPECT_EQ(director->StageName, game::Opening::kStoryName);
  EXPECT_EQ(director->StageNo, 0);
  EXPECT_TRUE(logged("loadSerif === 0"));
  frames(7);  // the director's next 0.1 s check
  EXPECT_TRUE(logged("CompleteSuccess"));
  EXPECT_TRUE(find("UI/ChapterWindow/Tap_area")->active_in_hierarchy());
  EXPECT_FALSE(logged("Opening: no director"));
}

TEST_F(OpeningSceneTest, TheStoryPlaysLineByLineAndItsClearStartsStageOne) {
  game::StageManager::Instance(engine).stageno = 5;  // as a stage chosen earlier leaves it
  open();
  frames(7);
  tap("UI/ChapterWindow/Tap_area");
  engine.advance(1.6);  // the card fades out over 1 s, then 0.5 s
  EXPECT_EQ(find("UI/ChapterWindow"), nullptr);
  EXPECT_TRUE(logged("ChapterStartOPENING"));
  for (size_t i = 0; i < story.size(); ++i) {
    ASSERT_TRUE(find("UI/SerifArea")->active_in_hierarchy()) << i;
    engine.advance(2.0);  // typed to its end
    EXPECT_EQ(shown_line(), story[i]) << i;
    tap("UI/SerifArea/Tap_area");
    engine.advance(0.3);
  }
  // The clear: the area stays open, no result, and the stage scene loads as stage 1.
  EXPECT_TRUE(find("UI/SerifArea")->active_in_hierarchy());
  EXPECT_TRUE(logged("OnStageClearEvent"));
  EXPECT_EQ(engine.active_scene_name(), "OpeningScene");
  engine.advance(1.5);
  EXPECT_EQ(engine.active_scene_name(), "Game");
  EXPECT_EQ(game::StageManager::Instance(engine).stageno, 1);
  EXPECT_EQ(query->GetStageClearFlg(1), 9) << "the story is no stage";
  EXPECT_FALSE(logged("FireLog stage_"));
}

}  // namespace
