// The Android side's state, test controls and the delivery of scripted advert answers.
#include "platform/android_side.h"

#include "engine/assets/paths.h"
#include "engine/bridge/bridge.h"
#include "engine/bridge/runtime_info.h"
#include "platform/analytics_sdk.h"
#include "platform/stand_in.h"

namespace platform {

std::filesystem::path default_assets_dir() {
  return TIVU_PLATFORM_ASSETS_DIR;
}
std::filesystem::path default_package_path() {
  return TIVU_APK_PATH;
}

AndroidSide::AndroidSide(eng::Engine& engine) : engine_(engine) {
  register_all();
  // The advert layer answers on later frames, as the real one does from its own thread.
  hook_ = engine_.add_frame_hook(eng::FramePhase::kNoticesAndInput,
                                 [this] { deliver_due(engine_.time().frame_count()); });
}

AndroidSide::~AndroidSide() {
  // The hook's lambda captures this, so it must not stay registered once the object is gone.
  engine_.remove_frame_hook(hook_);
}

void AndroidSide::register_all() {
  classes_ = {make_utility_class(*this),       make_apk_utility_class(*this),
              make_ad_layer_class(*this),      make_link_opener_class(*this),
              make_region_plugin_class(*this), make_player_class(*this),
              make_analytics_class(*this),     make_attribution_class(*this)};
  auto& bridge = engine_.service<eng::Bridge>();
  for (auto& c : classes_) bridge.register_class(c);
}

void AndroidSide::fail(std::string method, std::string message) {
  failures_[std::move(method)] = std::move(message);
}

void AndroidSide::clear_failure(std::string_view method) {
  if (auto it = failures_.find(method); it != failures_.end()) failures_.erase(it);
}

void AndroidSide::check(std::string_view method) const {
  auto it = failures_.find(method);
  if (it != failures_.end()) throw AndroidException("java.lang.RuntimeException: " + it->second);
}

void AndroidSide::set_class_present(std::string_view name, bool present) {
  auto& bridge = engine_.service<eng::Bridge>();
  if (!present) {
    bridge.unregister_class(name);
    return;
  }
  // classes_ keeps a class alive while it is off the bridge, so the same object comes back. A name
  // that matches none of them changes nothing.
  for (auto& c : classes_) {
    if (c->class_name() == name) bridge.register_class(c);
  }
}

void AndroidSide::answer_show() {
  AdAnswer answer = settings_.default_ad_answer;
  if (!ad_answers_.empty()) {
    answer = std::move(ad_answers_.front());
    ad_answers_.pop_front();
  }
  // Frames count from the one in which an answer sent now arrives: this frame while its
  // main-thread queue has not drained yet, else the next.
  auto phase = engine_.phase();
  // In frame 10, a show made before the main-queue phase gets arrival 10; one made in that phase,
  // later, or while idle gets 11. With arrival 10, AdAnswer::shown(1) has its pause due at 10 and
  // its close and live at 11.
  bool before_drain = phase != eng::FramePhase::kIdle && phase < eng::FramePhase::kMainQueue;
  uint64_t arrival = engine_.time().frame_count() + (before_drain ? 0 : 1);
  for (const AdStep& step : answer.steps()) {
    pending_.push_back(
        {arrival + static_cast<uint64_t>(step.after_frames), step.object, step.message});
  }
  // Sends the immediate steps now. If the hook has already run in this frame but the queue has not
  // drained, waiting for the hook would make them a frame late.
  deliver_due(arrival);
}

void AndroidSide::deliver_due(uint64_t frame) {
  auto& bridge = engine_.service<eng::Bridge>();
  std::vector<PendingMessage> later;
  for (auto& m : pending_) {
    // Overdue messages go out too, and those kept for later stay in the order they were queued.
    if (m.due_frame <= frame) {
      bridge.send_message(m.object, m.message, "");
    } else {
      later.push_back(std::move(m));
    }
  }
  pending_.swap(later);
}

std::filesystem::path AndroidSide::files_dir() {
  std::filesystem::path dir = settings_.files_dir;
  if (dir.empty()) dir = engine_.service<eng::Paths>().data_dir() / "files";
  std::filesystem::create_directories(dir);
  return dir;
}

AndroidSide& install(eng::Engine& engine, AndroidSettings settings) {
  AndroidSide& side = engine.service<AndroidSide>();
  side.settings() = std::move(settings);
  auto& info = engine.service<eng::RuntimeInfo>();
  info.set_platform(eng::RuntimePlatform::kAndroid);
  info.set_editor(false);
  // Reads the path from the stored settings, because the parameter was moved from above.
  info.set_data_path(side.settings().package_path.string());
  return side;
}

}  // namespace platform
