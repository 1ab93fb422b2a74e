// Stand-in of the publisher's advert layer `EngineBridge`: records every call and answers each
// interstitial or video show with its scripted answer, by engine messages on later frames.
#include <string>

#include "platform/android_side.h"
#include "platform/stand_in.h"

namespace platform {

namespace {

// The layer's methods; all instances share the Android side's state, as the real shared
// object does.
std::shared_ptr<StandInObject> make_layer_object(AndroidSide& side) {
  auto o = std::make_shared<StandInObject>(side, kAdLayerClass);
  AndroidSide* s = &side;
  for (const char* name :
       {"initialize", "showBannerAd", "hideBannerAd", "enableDebugOutput", "showTestPanel"}) {
    o->method(name, [s, name](const Args& a) -> eng::BridgeValue {
      expect_arity(a, 0);
      s->ad_calls.push_back(name);
      return {};
    });
  }
  for (const char* name :
       {"showInterstitialAd", "showVideoAd", "showInterstitialAdWithTimeInterval"}) {
    o->method(name, [s, name](const Args& a) -> eng::BridgeValue {
      expect_arity(a, 0);
      s->ad_calls.push_back(name);
      s->answer_show();
      return {};
    });
  }
  o->method("setBannerLayoutGravity", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 1);
    s->ad_calls.push_back("setBannerLayoutGravity(" + std::to_string(arg<int32_t>(a, 0)) + ")");
    return {};
  });
  o->method("reportCustomEvent", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 2);
    s->ad_calls.push_back("reportCustomEvent");
    s->custom_events.push_back({arg<std::string>(a, 0), arg<std::string>(a, 1)});
    return {};
  });
  return o;
}

}  // namespace

std::shared_ptr<StandInClass> make_ad_layer_class(AndroidSide& side) {
  auto c = std::make_shared<StandInClass>(side, kAdLayerClass);
  auto shared = make_layer_object(side);
  AndroidSide* s = &side;
  c->constructor([s] { return make_layer_object(*s); });
  c->static_method("GetInstance", [shared](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 0);
    return eng::BridgeInstancePtr(shared);
  });
  return c;
}

}  // namespace platform
