// The recommendation panel: list request, tiles, showing and closing.
#include "vennix/web/simple_webview.h"

#include <exception>

#include "engine/bridge/bridge.h"
#include "engine/bridge/bridge_handle.h"
#include "engine/core/screen_info.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/animator.h"
#include "vennix/core/android_classes.h"
#include "vennix/core/vx_core_utils.h"
#include "vennix/web/seltro_ad_adc.h"
#include "vennix/web/seltro_ad_msg_parser.h"

namespace vennix {

namespace {

// Opens a full panel of advert tiles, fades it in and reports its closing. ShowWebviewInformation
// creates the panel from a template and ShowWebview requests the list; on_list then builds one
// tile per item and starts show_panel, which enables the taps. Failures after creation go through
// OnCloseButton_Clicked, the same path as a real tap, so the close callback and the destruction
// stay in one place. The flags isClickable and isClicked decide whether that path may run.
void set_canvas_alpha(const eng::Ref<eng::SceneObject>& canvas, float alpha) {
  if (!canvas) return;
  if (auto* group = canvas->get_component<eng::CanvasGroup>()) group->alpha = alpha;
}

}  // namespace

void SimpleWebview::describe(eng::ClassBuilder<SimpleWebview>& c) {
  c.field("Url", &SimpleWebview::Url)
      .field("CloseButton", &SimpleWebview::CloseButton)
      .field("WebviewCanvas", &SimpleWebview::WebviewCanvas)
      .field("ItemSample", &SimpleWebview::ItemSample)
      .field("ItemContents", &SimpleWebview::ItemContents)
      .op("OnCloseButton_Clicked", &SimpleWebview::OnCloseButton_Clicked);
}

eng::Ref<SimpleWebview> SimpleWebview::ShowWebviewInformation(eng::Engine& engine,
                                                              const std::string& packageName,
                                                              const std::string& channelName,
                                                              eng::RuntimePlatform platform,
                                                              std::function<void()> onClose) {
  // The platform comes from the caller and not from the running device; anything but iPhone counts
  // as Android.
  std::string system = platform == eng::RuntimePlatform::kIPhone ? "ios" : "android";
  std::string url =
      SeltroAdAdc::AdsUrl(engine, system, packageName, channelName, CurrentVersionCode);
  return ShowWebviewInformation(engine, url, std::move(onClose));
}

eng::Ref<SimpleWebview> SimpleWebview::ShowWebviewInformation(eng::Engine& engine,
                                                              const std::string& url,
                                                              std::function<void()> onClose) {
  // Each early exit of this function calls onClose before returning null, so a caller that waits
  // for the panel to close can go on even if none appeared.
  if (!VXCoreUtils::GetGameConf(engine).ShowSeltroAd) {
    if (onClose) onClose();
    return nullptr;
  }
  bool landscape = IsLandscape(engine);
  auto& loader = engine.service<eng::SceneLoader>();
  eng::PrefabPtr prefab =
      loader.load_prefab(std::string(kTemplatePath) + (landscape ? "_landscape" : "_portrait"));
  if (!prefab) {
    if (onClose) onClose();
    return nullptr;
  }
  eng::SceneObject& root = engine.create_object(kRootName);
  // The root, and with it the panel below it, has to survive a scene change while the list is
  // loading or showing.
  engine.keep_across_loads(root);
  eng::SceneObject* made = loader.instantiate(*prefab, &root);
  SimpleWebview* panel = made ? made->get_component<SimpleWebview>() : nullptr;
  if (!panel) {
    engine.log().error("[SimpleWebview] the panel template has no SimpleWebview");
    if (made) engine.destroy(*made);
    if (onClose) onClose();
    return nullptr;
  }
  // Must be set before ShowWebview, which closes the panel at once when there is no network and
  // would otherwise find no callback to run.
  panel->onCloseEvent = std::move(onClose);
  panel->ShowWebview(url, landscape);
  return panel;
}

void SimpleWebview::awake() {
  if (CloseButton) CloseButton->on_click.add(this, &SimpleWebview::OnCloseButton_Clicked);
  // The panel stays invisible until the list has arrived and show_panel raises the alpha.
  set_canvas_alpha(WebviewCanvas, 0);
}

void SimpleWebview::ShowWebview(const std::string& url, bool /*landscape*/) {
  viewButtons.clear();
  if (ItemContents) {
    for (const auto& child : ItemContents->children()) engine().destroy(*child);
  }
  if (!engine().service<eng::RuntimeInfo>().network_reachable()) {
    log().error("Application NetworkReachability.NotReachable " + url + " skip loading");
    // OnCloseButton_Clicked ignores calls while isClickable is false, so the flag is raised first
    // to let the panel close itself.
    isClickable = true;
    OnCloseButton_Clicked();
    return;
  }
  // The panel may be destroyed before the reply arrives; the callbacks test this reference before
  // using it.
  eng::Ref<SimpleWebview> self(this);
  SeltroAdAdc::HTTPReqJson(
      engine(), url,
      [self, url](const std::string& text) {
        if (self) self->on_list(url, text);
      },
      [self, url](const std::string&) {
        if (self) self->fail_to_close(url);
      });
}

void SimpleWebview::on_list(const std::string& url, const std::string& text) {
  try {
    // ParseJson throws for text that is no JSON or no list. That and the errors thrown below end
    // in the catch block, which closes the panel even if some tiles were already made.
    WebAdInfo info = SeltroAdMsgParser::ParseJson(text);
    if (!ItemSample || !ItemContents) throw std::runtime_error("the panel has no tile template");
    auto& loader = engine().service<eng::SceneLoader>();
    for (const AdItem& item : info.Items) {
      eng::SceneObject* made = loader.instantiate(ItemSample->object(), ItemContents.get());
      GViewButton* tile = made ? made->get_component<GViewButton>() : nullptr;
      if (!tile) throw std::runtime_error("the tile template cannot be copied");
      made->set_name("[WebBtn]" + item.Link);
      // Tiles start hidden; HttpFetch shows each one when its own picture arrives, so the panel
      // can fade in with some still missing.
      made->set_active(false);
      tile->HttpFetch(item);
      viewButtons.emplace_back(tile);
    }
  } catch (const std::exception& e) {
    log().error(e.what());
    fail_to_close(url);
    return;
  }
  // A valid reply without items is treated like a failed request, so no empty panel is shown.
  if (viewButtons.empty()) {
    fail_to_close(url);
    return;
  }
  // Blocks the close button during the fade-in; show_panel releases it together with the tiles.
  isClickable = false;
  Url = url;
  set_canvas_alpha(WebviewCanvas, 0);
  if (WebviewCanvas) {
    if (auto* animator = WebviewCanvas->get_component<eng::Animator>())
      animator->set_bool(kShowBool, true);
  }
  start_routine(show_panel(), "show_panel");
}

// Our animator draws no animation, so the fade-in the template's "createDialog" stands for is
// run here, in the same real time after which taps count.
eng::Routine SimpleWebview::show_panel() {
  // Unscaled time keeps the fade running while the game's time scale is 0. Halfway through
  // kClickableDelay the alpha is 0.5.
  double begun = engine().time().unscaled_time();
  double elapsed = 0;
  while (elapsed < kClickableDelay) {
    set_canvas_alpha(WebviewCanvas, static_cast<float>(elapsed / kClickableDelay));
    co_await eng::next_frame();
    elapsed = engine().time().unscaled_time() - begun;
  }
  // The loop leaves once the delay is reached, before drawing that last value, so full opacity is
  // set here.
  set_canvas_alpha(WebviewCanvas, 1);
  isClickable = true;
  for (auto& tile : viewButtons) {
    // Every tile still present is enabled, whether or not its picture has arrived.
    if (tile) tile->IsClickable = true;
  }
}

void SimpleWebview::fail_to_close(const std::string& url) {
  log().error("Url is not reachable " + url + " skip loading");
  isClickable = true;
  OnCloseButton_Clicked();
}

void SimpleWebview::OnCloseButton_Clicked() {
  if (!isClickable || isClicked) return;
  // Set before the callback, so a close requested from inside onCloseEvent returns at once and the
  // callback runs only once. The object is destroyed last because its members are still used until
  // then.
  isClicked = true;
  if (onCloseEvent) onCloseEvent();
  isClickable = false;
  engine().destroy(object());
}

void SimpleWebview::openHPLink(eng::Engine& engine, const std::string& url) {
  // In the editor the link is only logged and no bridge call is made.
  if (engine.service<eng::RuntimeInfo>().is_editor()) {
    engine.log().debug("[SimpleWebview] openHPLink: " + url);
    return;
  }
  // A failing bridge call is logged and goes no further, so it cannot break the handling of the
  // tap that led here.
  try {
    eng::BridgeClass(engine, kLinkOpenerClassName).call_static("OpenHpLink", url);
  } catch (const std::exception& e) {
    engine.log().error("[SimpleWebview] openHPLink: call method error.");
    engine.log().error(e.what());
  }
}

bool SimpleWebview::IsLandscape(eng::Engine& engine) {
  const auto& screen = engine.service<eng::ScreenInfo>();
  // A square screen counts as portrait: 1080 by 1080 gives false and selects the "_portrait"
  // template.
  return screen.height() < screen.width();
}

std::string SimpleWebview::GetRuntimePlatform(eng::Engine& engine) {
  // Everything but Android yields "ios" here, whereas SeltroAdAdc::PlatformName yields "android"
  // for everything but iPhone; the two differ on any third platform.
  bool android = engine.service<eng::RuntimeInfo>().platform() == eng::RuntimePlatform::kAndroid;
  return android ? "android" : "ios";
}

}  // namespace vennix
