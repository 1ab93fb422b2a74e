// The placeholder advert panel and the advert layer class that shows it.
#include "platform/placeholder_advert.h"

#include <cmath>
#include <string>

#include "engine/bridge/bridge.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "platform/android_side.h"
#include "platform/stand_in.h"

namespace platform {

namespace {

// Shows a full-screen panel with a countdown instead of sending scripted advert answers.
// PlaceholderLayerClass wraps the ordinary advert layer class, and the objects it returns send the
// three show methods to the Placeholder service and pass other calls to the inner object. show
// sends the pause message and builds the panel; tick, run each frame, counts down, removes the
// panel and sends the close and live messages.
constexpr const char* kPanelName = "[PlaceholderAdvert]";

bool is_show(std::string_view method) {
  return method == "showInterstitialAd" || method == "showVideoAd" ||
         method == "showInterstitialAdWithTimeInterval";
}

// The panel on screen and its countdown, one per engine.
class Placeholder : public eng::EngineService {
 public:
  explicit Placeholder(eng::Engine& engine) : engine_(engine) {
    hook_ = engine_.add_frame_hook(eng::FramePhase::kUpdate, [this] { tick(); });
  }
  ~Placeholder() override { engine_.remove_frame_hook(hook_); }

  PlaceholderAdvertSettings settings;

  void show() {
    auto& bridge = engine_.service<eng::Bridge>();
    // panel_ doubles as the busy flag, so a second show during an advert is refused. A refused
    // show sends no pause, so no live message has to follow.
    if (!settings.fill || panel_) {
      bridge.send_message(kAdResultObject, "onShowFailedCallback", "no fill");
      return;
    }
    bridge.send_message(kAdPauseObject, "SEND_GAME_PAUSE", "");
    // Must be set before build_panel, which writes the first countdown text from it.
    remaining_ = settings.seconds;
    build_panel();
  }

 private:
  void build_panel() {
    eng::SceneObject& root = engine_.create_object(kPanelName);
    // Carries the panel through a scene load, so that the countdown can run out and send its
    // closing messages.
    engine_.keep_across_loads(root);
    auto& canvas = root.add_component<eng::Canvas>();
    canvas.sorting_order = 32767;  // in front of every game canvas
    eng::SceneObject& cover = engine_.create_object("Cover", &root);
    eng::stretch_to_parent(cover);
    cover.add_component<eng::Image>().color = {0.05f, 0.05f, 0.08f, 0.95f};  // takes every tap
    eng::SceneObject& title = engine_.create_object("Title", &root);
    title.rect().size_delta = {560, 80};
    title.rect().anchored_position = {0, 80};
    auto& title_text = title.add_component<eng::Text>();
    title_text.text = "ADVERT";
    title_text.font_size = 48;
    title_text.alignment = eng::TextAlignment::kMiddleCenter;
    eng::SceneObject& count = engine_.create_object("Countdown", &root);
    count.rect().size_delta = {560, 80};
    count.rect().anchored_position = {0, -20};
    auto& count_text = count.add_component<eng::Text>();
    count_text.font_size = 36;
    count_text.alignment = eng::TextAlignment::kMiddleCenter;
    // Both references must be set before show_countdown, which writes through countdown_.
    panel_ = root;
    countdown_ = count_text;
    show_countdown();
  }

  void show_countdown() {
    if (eng::Text* text = countdown_.get()) {
      // Rounds up, so 2.3 seconds left reads "3 s", and "1 s" stays until the time is used up.
      text->text = std::to_string(static_cast<int>(std::ceil(remaining_))) + " s";
    }
  }

  // Counts real time: the game's time scale is 0 while the advert covers it.
  void tick() {
    if (!panel_) return;
    remaining_ -= engine_.time().unscaled_delta_time();
    show_countdown();
    // Landing exactly on zero is not needed: with 0.01 left, a frame of 0.02 seconds gives -0.01
    // and closes the advert.
    if (remaining_ > 0) return;
    panel_->destroy();
    // Emptied before the messages go out, so a show made in reply to them is not refused, and
    // later ticks return at once instead of sending them again.
    panel_ = nullptr;
    auto& bridge = engine_.service<eng::Bridge>();
    // Close goes before live, the same order as in AdAnswer::shown.
    bridge.send_message(kAdResultObject, "onADCloseCallback", "");
    bridge.send_message(kAdPauseObject, "SEND_GAME_LIVE", "");
  }

  eng::Engine& engine_;
  int hook_ = 0;
  double remaining_ = 0;
  eng::Ref<eng::SceneObject> panel_;
  eng::Ref<eng::Text> countdown_;
};

// The advert layer's object with its shows taken over by the placeholder.
class PlaceholderLayerObject : public eng::BridgeInstance {
 public:
  PlaceholderLayerObject(AndroidSide& side, eng::BridgeInstancePtr inner)
      : side_(side), inner_(std::move(inner)) {}
  const std::string& class_name() const override { return inner_->class_name(); }
  eng::BridgeValue call(std::string_view method, const Args& args) override {
    if (!is_show(method)) return inner_->call(method, args);
    // The inner object does not see a show, so the injected failure, the argument count and the
    // call record are handled here. A failure throws before anything is recorded or shown.
    side_.check(method);
    expect_arity(args, 0);
    side_.ad_calls.emplace_back(method);
    side_.engine().service<Placeholder>().show();
    return {};
  }

 private:
  AndroidSide& side_;
  eng::BridgeInstancePtr inner_;
};

class PlaceholderLayerClass : public eng::BridgeClassImpl {
 public:
  PlaceholderLayerClass(AndroidSide& side, std::shared_ptr<eng::BridgeClassImpl> inner)
      : side_(side), inner_(std::move(inner)) {}
  const std::string& class_name() const override { return inner_->class_name(); }
  eng::BridgeValue call_static(std::string_view method, const Args& args) override {
    eng::BridgeValue result = inner_->call_static(method, args);
    if (method != "GetInstance") return result;
    // Wrapped on the first GetInstance and then reused, so callers keep getting one shared object,
    // as they do from the inner class.
    if (!shared_) shared_ = wrap(std::get<eng::BridgeInstancePtr>(result));
    return shared_;
  }
  eng::BridgeValue get_static(std::string_view field) override { return inner_->get_static(field); }
  // Each constructed object gets its own wrapper, yet all of them reach the same Placeholder
  // service, so there is still one panel per engine.
  eng::BridgeInstancePtr construct(const Args& args) override { return wrap(inner_->construct(args)); }

 private:
  eng::BridgeInstancePtr wrap(eng::BridgeInstancePtr inner) {
    return std::make_shared<PlaceholderLayerObject>(side_, std::move(inner));
  }
  AndroidSide& side_;
  std::shared_ptr<eng::BridgeClassImpl> inner_;
  eng::BridgeInstancePtr shared_;
};

}  // namespace

void enable_placeholder_adverts(AndroidSide& side, PlaceholderAdvertSettings settings) {
  // show copies the seconds when an advert starts, so new settings leave a running countdown alone
  // and apply from the next show.
  side.engine().service<Placeholder>().settings = settings;
  auto& bridge = side.engine().service<eng::Bridge>();
  // The inner layer is built afresh but records into the same AndroidSide, so calls that are not
  // shows still appear in its recorders.
  bridge.register_class(std::make_shared<PlaceholderLayerClass>(side, make_ad_layer_class(side)));
}

}  // namespace platform
