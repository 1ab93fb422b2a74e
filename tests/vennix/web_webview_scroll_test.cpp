// The recommendation list: entries stacked top down, scrolling kept within the list.
#include "vennix/web/webview_scroll.h"

#include "engine/ui/rect_math.h"
#include "tests/support/engine_fixture.h"

namespace vennix {
namespace {

// Builds a window 100 wide and 200 high over a list of four entries, the second of them hidden,
// and checks where layout and scrolling put things. The visible heights and two gaps of 10 add up
// to 100 + 10 + 100 + 10 + 100 = 320. Laying out happens in a frame or through layout(), and
// scrolling moves the content object by the offset.
class WebviewScrollTest : public testsupport::EngineTest {
 protected:
  WebviewScrollTest() {
    viewport.rect().size_delta = {100, 200};
    scroll = &viewport.add_component<WebviewScroll>();
    scroll->content = &content;
    scroll->spacing = 10;
    for (float height : {100.0f, 50.0f, 100.0f, 100.0f}) {
      eng::SceneObject& entry =
          engine.create_object("entry" + std::to_string(entries.size()), &content);
      entry.rect().size_delta = {80, height};
      entries.push_back(&entry);
    }
    entries[1]->set_active(false);  // a hidden entry takes no room
  }

  eng::SceneObject& viewport = engine.create_object("List");
  eng::SceneObject& content = engine.create_object("Contents", &viewport);
  WebviewScroll* scroll;
  std::vector<eng::SceneObject*> entries;
};

TEST_F(WebviewScrollTest, ActiveEntriesAreStackedTopDown) {
  frame();
  EXPECT_EQ(entries[0]->rect().anchored_position.y, 0);
  // Positions fall below zero going down: 100 + 10 gives -110. Once the hidden entry of 50 is
  // shown, its height and gap are added, 100 + 10 + 50 + 10, which gives -170.
  EXPECT_EQ(entries[2]->rect().anchored_position.y, -110);
  EXPECT_EQ(entries[3]->rect().anchored_position.y, -220);
  EXPECT_EQ(eng::rect_size(*entries[3]).y, 100);

  entries[1]->set_active(true);
  frame();
  EXPECT_EQ(entries[2]->rect().anchored_position.y, -170);
}

TEST_F(WebviewScrollTest, ScrollingStopsAtBothEndsAndFollowsTheContentScale) {
  // The greatest offset is the scaled list height less the window, and at least 0. Scale 1 gives
  // 320 - 200 = 120, scale 2 gives 640 - 200 = 440, and scale 0.5 gives 160, which fits the
  // window, so nothing scrolls.
  struct Case {
    float scale, by, offset;
  };
  // The list is 320 high; the window shows 200 of it.
  for (const Case& c : {Case{1, 50, 50}, Case{1, 500, 120}, Case{1, -500, 0}, Case{0.5f, 500, 0},
                        Case{2, 1000, 440}}) {
    SCOPED_TRACE(c.scale);
    content.rect().scale = {c.scale, c.scale};
    // The cases share one list, so each starts by going back to the top. No frame runs in between:
    // scroll_by itself must take the new scale into account.
    scroll->scroll_by(-10000);
    scroll->scroll_by(c.by);
    EXPECT_EQ(scroll->offset(), c.offset);
    EXPECT_EQ(content.rect().anchored_position.y, c.offset);
  }
}

TEST_F(WebviewScrollTest, DraggingUpShowsLaterEntries) {
  scroll->layout();
  eng::PointerEventData drag;
  drag.delta = {0, 30};
  scroll->on_pointer_event(eng::PointerEventKind::kDrag, drag);
  EXPECT_EQ(scroll->offset(), 30);
  EXPECT_TRUE(scroll->handles_pointer(eng::PointerEventKind::kBeginDrag));
  EXPECT_FALSE(scroll->handles_pointer(eng::PointerEventKind::kPointerClick));
}

}  // namespace
}  // namespace vennix
