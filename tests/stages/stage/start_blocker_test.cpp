// The start blocker on its own: 1.0 s of frame time without a chapter card (also once the card is
// gone), otherwise until the dialogue text has two characters.
#include "stages/stage/start_blocker.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace {

class StartBlockerTest : public testsupport::EngineTest {
 protected:
  StartBlockerTest() {
    auto& dialogue = engine.create_object("Text");
    line = &dialogue.add_component<eng::Text>();
    auto& holder = engine.create_object("StartBlocker");
    blocker = &holder.add_component<game::StartBlocker>();
    blocker->SerifAreaText = line;
    blocker_object = holder;
  }
  bool blocking() const { return static_cast<bool>(blocker_object); }

  eng::Text* line = nullptr;
  game::StartBlocker* blocker = nullptr;
  eng::Ref<eng::SceneObject> blocker_object;
};

TEST_F(StartBlockerTest, WithoutACardItBlocksForOneSecondOfFrameTime) {
  engine.time().set_time_scale(0);
  engine.advance(2.0);
  EXPECT_TRUE(blocking()) << "frame time stands still at time scale 0";
  engine.time().set_time_scale(1);
  engine.advance(0.95);
  EXPECT_TRUE(blocking());
  engine.advance(0.1);
  EXPECT_FALSE(blocking());
}

TEST_F(StartBlockerTest, WithACardItWaitsForTwoCharactersOfTheDialogue) {
  auto& card = engine.create_object("ChapterWindow");
  blocker->ChapterWindow = card;
  struct Step {
    const char* text;
    bool blocking;
  };
  // Characters, not bytes: one CJK character is three bytes.
  for (const Step& step :
       {Step{"", true}, Step{"今", true}, Step{"a", true}, Step{"今天", false}}) {
    line->text = step.text;
    engine.advance(1.5);
    EXPECT_EQ(blocking(), step.blocking) << step.text;
  }
}

TEST_F(StartBlockerTest, OnceTheCardIsGoneTheOneSecondCountStarts) {
  auto& card = engine.create_object("ChapterWindow");
  blocker->ChapterWindow = card;
  engine.advance(3.0);
  ASSERT_TRUE(blocking());
  engine.destroy(card);
  engine.advance(0.9);
  EXPECT_TRUE(blocking());
  engine.advance(0.2);
  EXPECT_FALSE(blocking());
}

}  // namespace
