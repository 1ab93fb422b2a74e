// The stage scene's stage-number label: it shows the director's running stage from its first
// frame on.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "frontend/scenes/stagenum.h"
#include "tests/frontend/fake_director.h"
#include "tests/support/engine_fixture.h"

namespace {

using StagenumTest = testsupport::EngineTest;

TEST_F(StagenumTest, LabelShowsTheDirectorsStageOnItsFirstFrame) {
  fronttest::FakeDirector& director = fronttest::FakeDirector::make(engine, 11);
  eng::SceneObject& label = engine.create_object("Stagenum");
  auto& text = label.add_component<eng::Text>();
  text.text = "STAGE";
  auto& number = label.add_component<game::Stagenum>();
  EXPECT_EQ(text.text, "STAGE");  // nothing before the first frame
  frame();
  EXPECT_EQ(number.cnt, 11);
  EXPECT_EQ(text.text, "11");
  director.StageNo = 12;  // read once, not followed
  frame();
  EXPECT_EQ(text.text, "11");
}

TEST_F(StagenumTest, WithoutADirectorTheLabelShowsZeroAndTheMissingDirectorIsLogged) {
  eng::SceneObject& label = engine.create_object("Stagenum");
  auto& text = label.add_component<eng::Text>();
  label.add_component<game::Stagenum>();
  frame();
  EXPECT_EQ(text.text, "0");
  EXPECT_TRUE(logged("stage director not found: StageNo read as 0"));
}

}  // namespace
