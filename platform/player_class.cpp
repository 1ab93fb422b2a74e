// Stand-in of the engine's Android player class and its current activity: the activity's
// private files folder (as a file object with its canonical path) and `joinQQGroup`.
#include <filesystem>

#include "engine/bridge/bridge.h"
#include "platform/android_side.h"
#include "platform/stand_in.h"

namespace platform {

namespace {

std::shared_ptr<StandInObject> make_file(AndroidSide& side, std::filesystem::path path) {
  auto file = std::make_shared<StandInObject>(side, kFileClass);
  file->method("getCanonicalPath", [path](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 0);
    return std::filesystem::weakly_canonical(path).string();
  });
  return file;
}

std::shared_ptr<StandInObject> make_activity(AndroidSide& side) {
  auto activity = std::make_shared<StandInObject>(side, kActivityClass);
  AndroidSide* s = &side;
  activity->method("getFilesDir", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 0);
    return eng::BridgeInstancePtr(make_file(*s, s->files_dir()));
  });
  activity->method("joinQQGroup", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 0);
    return s->settings().join_qq_group;
  });
  return activity;
}

}  // namespace

std::shared_ptr<StandInClass> make_player_class(AndroidSide& side) {
  auto c = std::make_shared<StandInClass>(side, std::string(eng::kPlayerClassName));
  auto activity = make_activity(side);
  c->static_field("currentActivity", [activity] { return eng::BridgeInstancePtr(activity); });
  return c;
}

}  // namespace platform
