// Recommendation tiles: picture sizing, the tap interval and which links may be opened.
#include "vennix/web/gview_button.h"

#include "engine/bridge/bridge.h"
#include "engine/bridge/runtime_info.h"
#include "engine/ui/rect_math.h"
#include "tests/vennix/vennix_fixture.h"
#include "vennix/core/android_classes.h"

namespace vennix {
namespace {

class GViewButtonTest : public vennixtest::VennixTest {
 protected:
  GViewButtonTest() {
    image = &tile.add_component<eng::Image>();
    button = &tile.add_component<GViewButton>();
    button->webTexture = image;
    // Taps count game time; start well past the first interval.
    engine.advance(1.0);
  }

  // Calls the handler directly, so the position of the tile plays no part in a tap.
  void tap() {
    eng::PointerEventData data;
    button->on_pointer_event(eng::PointerEventKind::kPointerClick, data);
  }
  // A tap needs both: a link without the flag, or the flag with an empty link, opens nothing.
  void clickable(const std::string& link) {
    button->pUrl = link;
    button->IsClickable = true;
  }

  // Initialised before the constructor body runs, which adds its components to this tile.
  eng::SceneObject& tile = engine.create_object("[WebBtn]");
  eng::Image* image;
  GViewButton* button;
};

TEST_F(GViewButtonTest, PictureIsShownEightHundredWideInProportion) {
  struct Case {
    int width, height, shown_height;
  };
  // The height is scaled by 800 / width: 400 x 200 doubles to 800 x 400, 333 x 100 gives 240.24
  // and is shown as 240, and 800 x 1600 stays as it is.
  for (const Case& c : {Case{400, 200, 400}, Case{333, 100, 240}, Case{800, 1600, 1600}}) {
    SCOPED_TRACE(c.width);
    auto picture = std::make_shared<eng::Sprite>();
    picture->width = c.width;
    picture->height = c.height;
    button->SetWebData(picture, "https://store/app");
    EXPECT_EQ(image->sprite, picture);
    EXPECT_EQ(eng::rect_size(tile), eng::Vec2(800, static_cast<float>(c.shown_height)));
    EXPECT_EQ(button->pUrl, "https://store/app");
  }
}

TEST_F(GViewButtonTest, SecondTapWithinHalfASecondIsIgnored) {
  clickable("https://store/app");
  tap();
  // The ignored tap must not restart the interval: the third tap comes 0.3 s after it but 0.6 s
  // after the accepted one, and is opened.
  engine.advance(0.3);
  tap();
  EXPECT_EQ(side->links.size(), 1u);
  engine.advance(0.3);  // 0.6 s after the accepted tap
  tap();
  EXPECT_EQ(side->links.size(), 2u);
}

TEST_F(GViewButtonTest, OnlyWebStoreAndMessengerLinksAreOpened) {
  struct Case {
    const char* link;
    bool opened;
  };
  // The scheme is compared without regard to case and as a whole, so "HTTPS" and "Weixin" pass
  // while "httpx" does not. The link is handed on with its case unchanged.
  for (const Case& c : {Case{"http://a.example/x", true}, Case{"HTTPS://A.example/x", true},
                        Case{"market://details?id=x", true}, Case{"itms-apps://app/1", true},
                        Case{"itms://app/2", true}, Case{"Weixin://dl/x", true},
                        Case{"ftp://a.example/x", false}, Case{"javascript:alert(1)", false},
                        Case{"file:///etc/passwd", false}, Case{"httpx://a", false}}) {
    SCOPED_TRACE(c.link);
    side->links.clear();
    clickable(c.link);
    // Puts every tap outside the interval, so a link that stays closed was refused for its scheme.
    engine.advance(1.0);
    tap();
    EXPECT_EQ(side->links.size(), c.opened ? 1u : 0u);
    // EXPECT_EQ lets the test go on after a mismatch, so the list is checked before its first
    // entry is read.
    if (c.opened && !side->links.empty()) {
      EXPECT_EQ(side->links[0], c.link);
    }
  }
}

TEST_F(GViewButtonTest, TapOnAnUnclickableOrEmptyTileIsLoggedOnly) {
  button->pUrl = "https://store/app";
  tap();
  EXPECT_TRUE(
      logged("Open http Url OnPointerClick, args:pUrl->https://store/app, IsClickable->False"));
  clickable("");
  engine.advance(1.0);
  tap();
  EXPECT_TRUE(logged("Open http Url OnPointerClick, args:pUrl->, IsClickable->True"));
  EXPECT_TRUE(side->links.empty());
}

TEST_F(GViewButtonTest, LinkOpenerFailureIsLoggedAndTheEditorOnlyLogs) {
  clickable("https://store/app");
  engine.service<eng::RuntimeInfo>().set_editor(true);
  tap();
  EXPECT_TRUE(side->links.empty());

  engine.service<eng::RuntimeInfo>().set_editor(false);
  // Without the class the bridge call fails; the tap turns that into a log line and returns
  // normally.
  engine.service<eng::Bridge>().unregister_class(kLinkOpenerClassName);
  engine.advance(1.0);
  tap();
  EXPECT_TRUE(logged("[SimpleWebview] openHPLink: call method error."));
}

}  // namespace
}  // namespace vennix
