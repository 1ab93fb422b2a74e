// The desktop placeholder advert: a full-screen panel counting down in real time while the game
// is paused, then the layer's close and live messages; without fill a show fails at once.
#include "platform/placeholder_advert.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tests/vennix/vennix_fixture.h"
#include "vennix/ads/vennix_vxadsdk_android.h"
#include "vennix/ads/vxadsdk.h"

namespace vennix {
namespace {

class AdsPlaceholderTest : public vennixtest::VennixTest {
 protected:
  eng::Text* countdown() {
    eng::SceneObject* text = engine.find("[PlaceholderAdvert]/Countdown");
    return text ? text->get_component<eng::Text>() : nullptr;
  }
};

TEST_F(AdsPlaceholderTest, CoversTheGameForItsSecondsThenGrantsLikeTheLayer) {
  platform::enable_placeholder_adverts(*side, {3.0, true});
  // The pause and live messages go to the Android plug-in on the manager's object.
  engine.create_object("VennixAdMgr").add_component<VennixVXADSDKAndroid>();
  int granted = 0, failed = 0;
  VXADSDK::Instance(engine).ShowVideoAd([&] { ++granted; }, [&] { ++failed; });
  frame();
  eng::SceneObject* panel = engine.find("[PlaceholderAdvert]");
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(panel->get_component<eng::Canvas>(), nullptr);
  ASSERT_NE(countdown(), nullptr);
  EXPECT_EQ(engine.time().time_scale(), 0.0);

  engine.advance(1.5);
  EXPECT_EQ(countdown()->text, "2 s");
  EXPECT_EQ(granted, 0);
  engine.advance(1.6);
  EXPECT_EQ(engine.find("[PlaceholderAdvert]"), nullptr);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(engine.time().time_scale(), 1.0);
  EXPECT_EQ(side->ad_calls, (std::vector<std::string>{"showVideoAd"}));
}

TEST_F(AdsPlaceholderTest, WithoutFillAShowFailsAtOnce) {
  platform::enable_placeholder_adverts(*side, {3.0, false});
  int granted = 0, failed = 0;
  VXADSDK::Instance(engine).ShowInterstitialAd([&] { ++granted; }, [&] { ++failed; });
  frame();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(granted, 0);
  EXPECT_EQ(engine.find("[PlaceholderAdvert]"), nullptr);
}

}  // namespace
}  // namespace vennix
