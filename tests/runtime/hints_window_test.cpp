// The hint window over the fixture sheets: the view of the current step with its tabs and
// covers, the unlocks by every reward result, unlocks kept in the database, no video, a hint
// number without a row, and the answer-picture table.
#include <gtest/gtest.h>

#include "engine/assets/paths.h"
#include "engine/bridge/runtime_info.h"
#include "frontend/sound/sound_manager.h"
#include "tests/runtime/director_fixture.h"

namespace directortest {
namespace {

using REWARD = game::VideoAds::REWARD_RESULT;

class HintsTest : public DirectorTest {
 protected:
  // The editor's advert plug-in grants every video at once.
  HintsTest() { engine.service<eng::RuntimeInfo>().set_editor(true); }

  void show(int stage) {
    ready(stage);
    director->HintWindowShow();
  }
  std::string hint_text() const {
    return engine.find("UI/HintWindow/Content", true)->get_component<eng::Text>()->text;
  }
  std::string answer_text() const {
    return engine.find("UI/HintWindow/AnswerView/kotae_text", true)
        ->get_component<eng::Text>()
        ->text;
  }
  std::string answer_picture() const {
    const eng::SpritePtr& sprite = hints->AnswerView->sprite;
    return sprite ? sprite->name : "<none>";
  }
  bool shown(const char* part) const { return active(std::string("UI/HintWindow/") + part); }
  // Taps an unlock button and steps until the result has reached the window.
  void unlock(const char* button) {
    ASSERT_TRUE(tap(std::string("UI/HintWindow/") + button));
    frames(4, kFrame);
  }
  std::string tab_picture(const char* tab) const {
    const eng::SpritePtr& sprite =
        engine.find(std::string("UI/HintWindow/") + tab, true)->get_component<eng::Image>()->sprite;
    return sprite ? sprite->name : "<none>";
  }
};

TEST_F(HintsTest, PictureAnswerStepUnlocksHintThenAnswerWithTabsAndCovers) {
  show(1);
  EXPECT_EQ(hints->hint_no, 1);
  EXPECT_EQ(hint_text(), "看看桌子。");
  EXPECT_EQ(answer_picture(), "answer0");
  EXPECT_TRUE(shown("box"));
  EXPECT_FALSE(shown("Front"));
  EXPECT_FALSE(shown("box_kotae"));
  EXPECT_FALSE(shown("HintTabBtn")) << "no tabs while the hint is locked";
  EXPECT_FALSE(shown("KotaeTabBtn"));

  unlock("MiruBtn");
  EXPECT_TRUE(logged("REWARD_RESULT === SUCESS"));
  EXPECT_TRUE(logged("FireLog RewardCall"));
  EXPECT_EQ(query->GetProgressHint(1), 1);
  EXPECT_EQ(query->GetProgressAnswer(1), 9);
  EXPECT_TRUE(shown("Front"));
  EXPECT_FALSE(shown("box"));
  EXPECT_FALSE(shown("AnswerView"));
  EXPECT_TRUE(shown("KotaeTabBtn")) << "the answer tab is offered";

  // The answer tab: locked answer behind its cover.
  ASSERT_TRUE(tap("UI/HintWindow/KotaeTabBtn"));
  EXPECT_FALSE(hints->isnowshow_hint);
  EXPECT_EQ(tab_picture("KotaeTabBtn"), "tab shown");
  EXPECT_EQ(tab_picture("HintTabBtn"), "tab other");
  EXPECT_TRUE(shown("box_kotae"));
  EXPECT_FALSE(shown("Front"));

  unlock("KotaeBtn");
  EXPECT_EQ(query->GetProgressAnswer(1), 1);
  EXPECT_TRUE(shown("Front"));
  EXPECT_FALSE(shown("box_kotae"));
  EXPECT_TRUE(shown("AnswerView"));

  // Back to the hint tab, then reopened: both stay unlocked and both tabs are offered.
  ASSERT_TRUE(tap("UI/HintWindow/HintTabBtn"));
  EXPECT_EQ(tab_picture("HintTabBtn"), "tab shown");
  EXPECT_FALSE(shown("AnswerView"));
  EXPECT_TRUE(shown("Front"));
  director->HintWindowClose();
  director->HintWindowShow();
  EXPECT_TRUE(shown("HintTabBtn"));
  EXPECT_TRUE(shown("KotaeTabBtn"));
  EXPECT_FALSE(shown("box"));
}

TEST_F(HintsTest, TextAnswerShowsItsTextWhenUnlocked) {
  query->UpdObjectData("lamp", "ON");
  show(1);
  EXPECT_EQ(hints->hint_no, 2);
  EXPECT_EQ(answer_text(), "钥匙在后备箱。");
  EXPECT_EQ(answer_picture(), "<none>");
  unlock("MiruBtn");
  ASSERT_TRUE(tap("UI/HintWindow/KotaeTabBtn"));
  unlock("KotaeBtn");
  EXPECT_TRUE(shown("AnswerView/kotae_text"));
  EXPECT_EQ(query->GetProgressAnswer(2), 1);
}

TEST_F(HintsTest, StepWithoutAnswerOffersNoTabsEvenWhenUnlocked) {
  query->UpdObjectData("lamp", "ON");
  query->UpdObjectData("box", "OPEN");
  show(1);
  EXPECT_EQ(hint_text(), "只有提示。");
  unlock("MiruBtn");
  EXPECT_FALSE(shown("HintTabBtn"));
  EXPECT_FALSE(shown("KotaeTabBtn"));
  EXPECT_TRUE(shown("Front"));
}

TEST_F(HintsTest, AnswerRowsPickTheirPictureOrTheirText) {
  // Stage 2's steps: hint 1 again (already unlocked in stage 1 counts), hint 4 with both cells
  // (the text wins), hint 5 with a number outside the table (picture 0).
  query->UpdProgressHint(1);
  show(2);
  EXPECT_EQ(hints->hint_no, 1);
  EXPECT_FALSE(shown("box")) << "a hint unlocked once is unlocked wherever its number is used";
  EXPECT_TRUE(shown("KotaeTabBtn"));

  query->UpdObjectData("chest", "OPEN");
  director->HintWindowShow();
  EXPECT_EQ(hints->hint_no, 4);
  EXPECT_EQ(answer_text(), "文字胜出。");
  EXPECT_EQ(answer_picture(), "<none>");
  EXPECT_TRUE(hints->isTextKotaeReward);

  query->UpdObjectData("door", "OPEN");
  director->HintWindowShow();
  EXPECT_EQ(hints->hint_no, 5);
  EXPECT_EQ(answer_picture(), "answer0");
  EXPECT_EQ(answer_text(), "");

  const std::pair<const char*, int> table[] = {{"4", 0},    {"7", 1},   {"13", 5},  {"17", 6},
                                               {"33", 11},  {"37", 12}, {"76", 18}, {"80", 19},
                                               {"117", 27}, {"5", 0},   {"", 0},    {"04", 0}};
  for (auto [number, picture] : table)
    EXPECT_EQ(game::HintController::AnswerPictureIndex(number), picture) << number;
}

TEST_F(HintsTest, EveryRewardResultUnlocks) {
  show(1);
  auto& ads = game::VideoAds::Instance(engine);
  for (REWARD result : {REWARD::STOP, REWARD::FAILED}) {
    db().run(R"(UPDATE "ProgressDataSource" SET "is_hint" = 9)");
    director->HintWindowShow();
    ASSERT_TRUE(shown("box"));
    engine.log().clear_capture();
    // The facade answers this video with `result` before its own reward arrives.
    ASSERT_TRUE(tap("UI/HintWindow/MiruBtn"));
    ads.onRewardHandler.raise(&ads, result);
    frames(4, kFrame);
    EXPECT_TRUE(
        logged(std::string("REWARD_RESULT === ") + (result == REWARD::STOP ? "STOP" : "FAILED")));
    EXPECT_EQ(engine.log().count("REWARD_RESULT"), 1) << "one result per video shown";
    EXPECT_EQ(query->GetProgressHint(1), 1);
    EXPECT_TRUE(shown("Front"));
    EXPECT_FALSE(shown("box"));
  }
}

TEST_F(HintsTest, UnlocksAreKeptForANewLaunch) {
  show(1);
  unlock("MiruBtn");
  ASSERT_TRUE(tap("UI/HintWindow/KotaeTabBtn"));
  unlock("KotaeBtn");

  // A new launch: another engine on the same data folder reads the flags back.
  eng::Engine next;
  next.service<eng::Paths>().set_data_dir(temp.path());
  eng::SceneObject& holder_object = next.create_object("Database");
  auto& manager = holder_object.add_component<game::DbManager>();
  auto& later = holder_object.add_component<game::QueryManager>();
  later.dbManager = manager;
  EXPECT_EQ(later.GetProgressHint(1), 1);
  EXPECT_EQ(later.GetProgressAnswer(1), 1);
  EXPECT_EQ(later.GetProgressHint(2), 9);
}

TEST_F(HintsTest, NoVideoShowsTheErrorWindowAndUnlocksNothing) {
  engine.service<eng::RuntimeInfo>().set_editor(false);  // no advert configuration: no video
  show(1);
  ASSERT_TRUE(tap("UI/HintWindow/MiruBtn"));
  EXPECT_FALSE(shown("HintErrWindow")) << "shown from the main-thread queue";
  frame(kFrame);
  EXPECT_TRUE(shown("HintErrWindow"));
  frames(4, kFrame);
  EXPECT_EQ(query->GetProgressHint(1), 9);
  EXPECT_TRUE(shown("box"));
  hints->HintErrWindowClose();
  EXPECT_FALSE(shown("HintErrWindow"));
  EXPECT_TRUE(game::SoundManager::Instance(engine).countDic.count("keyboard1"));
}

TEST_F(HintsTest, NoPendingStepShowsRowZeroAndAMissingRowShowsEmpty) {
  for (const char* object : {"lamp", "box", "key"}) query->UpdObjectData(object, "ON");
  query->UpdObjectData("box", "OPEN");
  query->UpdObjectData("key", "AVAILABLE");
  show(1);
  EXPECT_EQ(hints->hint_no, 0);
  EXPECT_EQ(hint_text(), "现在没有提示。");

  engine.log().clear_capture();
  holder->stageno = 3;  // stage 3's step has hint number 7, which the sheet lacks
  director->HintWindowShow();
  EXPECT_EQ(hints->hint_no, 7);
  EXPECT_EQ(hint_text(), "");
  EXPECT_FALSE(shown("HintTabBtn"));
  EXPECT_TRUE(logged("the hint sheet has no row 7"));
}

}  // namespace
}  // namespace directortest
