// The pointer and drawing commands of play scripts: tap through the hit test with its report,
// drag, screenshot, expect text, expect sprite and expect scale.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/play/play_runner.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_fixture.h"

namespace {

// Sits on View beside the ScrollRect and counts drag steps, which tells a drag spread over frames
// from a single jump.
class DragCounter : public eng::Component, public eng::PointerHandler {
  ENGINE_CLASS(DragCounter, eng::Component)

 public:
  bool handles_pointer(eng::PointerEventKind k) const override {
    return k == eng::PointerEventKind::kDrag || k == eng::PointerEventKind::kEndDrag;
  }
  void on_pointer_event(eng::PointerEventKind k, eng::PointerEventData& d) override {
    // Two kinds arrive here, so whatever is not the end of the drag counts as a step. The end
    // stores the whole way from the press: a drag by -300 leaves {-300, 0}.
    if (k == eng::PointerEventKind::kEndDrag)
      moved = d.position - d.press_position;
    else
      ++drags;
  }
  int drags = 0;
  eng::Vec2 moved;
};

class PlayUi : public testsupport::EngineTest {
 protected:
  // Start (y 50 to 130), View (200 to 800) and Label (900 to 1000) do not overlap, so a tap on one
  // of them cannot meet another.
  PlayUi() {
    eng::SceneObject& ui = uitest::canvas(engine, "UI");
    eng::SceneObject& view = uitest::box(ui, "View", {0, 200, 640, 600});
    view.add_component<eng::ScrollRect>();
    // Borrowed from the scene: the pointer is good only while View and its component exist.
    counter = &view.add_component<DragCounter>();
    uitest::image(view, "Page", {0, 0, 640, 600});
    auto& start = uitest::image(ui, "Start", {220, 50, 200, 80});
    start.object().add_component<eng::Button>().on_click.add([this] {
      // The size tag is part of the stored text, while the script expects the bare word: expect
      // text compares what is shown, not the markup.
      engine.find("UI/Label")->get_component<eng::Text>()->text = "<size=30>开始</size>";
    });
    uitest::box(ui, "Label", {0, 900, 640, 100}).add_component<eng::Text>().text = "Title";
    // The last child of UI, so it covers the others once it is active. It starts inactive to leave
    // them within reach.
    uitest::full_screen(ui, "Cover").object().set_active(false);
  }
  // Each call makes a new runner on the same engine, so scene changes last from one run to the
  // next and the printed lines add up in out.
  eng::PlaySummary run(const std::string& script) {
    eng::PlayRunner runner(engine, out);
    return runner.run(script);
  }
  DragCounter* counter;
  std::ostringstream out;
};

TEST_F(PlayUi, TapReportsTheHitAndExpectTextReadsTheShownText) {
  auto summary = run("expect text UI/Label Title\ntap UI/Start\nexpect text UI/Label 开始\n");
  EXPECT_EQ(summary.failed, 0) << out.str();
  // Two and not three: a tap that succeeds does not count as passed, the expect lines do.
  EXPECT_EQ(summary.passed, 2);
  EXPECT_NE(out.str().find("hit UI/Start, pointer-down to UI/Start, click to UI/Start"),
            std::string::npos)
      << out.str();
}

TEST_F(PlayUi, TapGoesThroughTheRealHitTestSoACoverSwallowsIt) {
  // The second argument makes find return inactive objects too; without it Cover could not be
  // found here.
  engine.find("UI/Cover", true)->set_active(true);
  // The label still reads Title because the tap aimed at Start ended on Cover. That line passes,
  // and the third one fails.
  auto summary = run("tap UI/Start\nexpect text UI/Label Title\ntap UI/Nowhere\n");
  EXPECT_EQ(summary.failed, 1) << out.str();  // the missing object
  EXPECT_NE(out.str().find("hit UI/Cover, pointer-down to nothing, click to nothing"),
            std::string::npos)
      << out.str();
}

TEST_F(PlayUi, TapPressesWhereTheObjectIsDrawnAfterItsGridHasChanged) {
  // A pager's content: two cells in a row, the second one moved in since the last drawing and
  // not laid out yet.
  eng::SceneObject& row = uitest::box(*engine.find("UI"), "Row", {0, 300, 400, 100});
  auto& grid = row.add_component<eng::GridLayoutGroup>();
  grid.cell_size = {200, 100};
  uitest::box(row, "First", {0, 0, 200, 100}).add_component<eng::LayoutElement>();
  // Built under UI at x 0 and moved into Row further down. Until the grid lays it out again its
  // rect is that of the first cell, so a tap aimed there would miss the button.
  eng::SceneObject& second = uitest::box(*engine.find("UI"), "Second", {0, 0, 200, 100});
  second.add_component<eng::LayoutElement>();
  second.add_component<eng::Button>().on_click.add([this] {
    engine.find("UI/Label")->get_component<eng::Text>()->text = "第二格";
  });
  // Face is what the hit test finds; the button sits on its parent, so the click goes up from Face
  // to Second.
  uitest::image(second, "Face", {0, 0, 200, 100});
  second.set_parent(&row);
  auto summary = run("tap UI/Row/Second/Face\nexpect text UI/Label 第二格\n");
  EXPECT_EQ(summary.failed, 0) << out.str();
}

TEST_F(PlayUi, DragMovesThePointerOverFrames) {
  // The second line must fail before it moves the pointer, or the end of its drag would overwrite
  // moved.
  auto summary = run("drag UI/View/Page -300 0\ndrag UI/View/Page x 0\n");
  EXPECT_EQ(summary.failed, 1) << out.str();  // the second line's bad number
  EXPECT_GT(counter->drags, 5);
  EXPECT_EQ(counter->moved, (eng::Vec2{-300, 0}));
}

TEST_F(PlayUi, ScreenshotWritesTheFileAndPrintsItsPath) {
  std::string file = (temp.path() / "shot.png").string();
  auto summary = run("screenshot " + file + "\n");
  EXPECT_EQ(summary.failed, 0) << out.str();
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_NE(out.str().find("screenshot: " + file), std::string::npos);
}

TEST_F(PlayUi, ExpectSpriteAndScaleReadThePictureAndTheScale) {
  auto* page = engine.find("UI/View/Page");
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = "night";
  page->get_component<eng::Image>()->sprite = sprite;
  page->rect().scale = {0, 0};
  // The first three lines match the scene: night, an image without a sprite (none) and scale 0.
  // The last three do not: the sprite is not day, the scale is not 1, and Label has a text but no
  // image.
  auto summary = run(
      "expect sprite UI/View/Page night\nexpect sprite UI/Start none\nexpect scale UI/View/Page 0 0\n"
      "expect sprite UI/View/Page day\nexpect scale UI/View/Page 1 1\nexpect sprite UI/Label x\n");
  EXPECT_EQ(summary.passed, 3) << out.str();
  EXPECT_EQ(summary.failed, 3) << out.str();
  EXPECT_NE(out.str().find("the picture is \"night\""), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("has no image"), std::string::npos) << out.str();
}

}  // namespace
