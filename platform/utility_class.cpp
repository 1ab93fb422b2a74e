// Stand-in of the publisher's utility class: alerts, packaged asset texts, device checksum,
// application facts, broadcast commands, quitting, the share sheet and Base64.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/base64.h"
#include "platform/android_side.h"
#include "platform/stand_in.h"

namespace platform {

namespace {

// Builds the table of static methods that the game calls on the publisher's utility class. Each
// method checks its argument count first, and those that take an activity then refuse a null one.
// Facts are answered from the side's settings, while alerts, broadcasts and shares are only
// recorded in the side's lists, where they can be read afterwards.
void need_activity(const Args& args) {
  if (!arg<eng::BridgeInstancePtr>(args, 0)) {
    throw AndroidException("java.lang.NullPointerException: activity is null");
  }
}

// Packaged assets are read by plain relative names; the package cannot be left.
bool inside_assets(const std::filesystem::path& name) {
  // An absolute name must be refused because joining it to the assets folder with "/" would drop
  // the folder altogether.
  if (name.empty() || name.is_absolute()) return false;
  // Whole path components are compared: "a/../b" is refused although it would stay inside, while
  // "notes..txt" passes.
  return std::none_of(name.begin(), name.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

std::shared_ptr<StandInClass> make_utility_class(AndroidSide& side) {
  auto c = std::make_shared<StandInClass>(side, kUtilityClass);
  // The functions keep this plain pointer, so the side must outlive the class object.
  AndroidSide* s = &side;
  c->static_method("showAlertDialog", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 3);
    need_activity(a);
    // Both texts are read before the push, so a mistyped argument throws and records nothing.
    s->alerts.push_back({arg<std::string>(a, 1), arg<std::string>(a, 2)});
    return {};
  });
  c->static_method("readTextFileFromAssets", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 2);
    need_activity(a);
    std::filesystem::path name = arg<std::string>(a, 1);
    // A refused name answers with an empty text, as does a file that cannot be opened; the caller
    // cannot tell either from an empty file.
    if (!inside_assets(name)) return std::string();
    std::ifstream in(s->settings().assets_dir / name, std::ios::binary);
    if (!in) return std::string();
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  });
  c->static_method("getDeviceCRC", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 1);
    need_activity(a);
    return s->settings().device_crc;
  });
  c->static_method("getAppName", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 1);
    need_activity(a);
    return s->settings().app_name;
  });
  c->static_method("getAppVersion", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 1);
    need_activity(a);
    return s->settings().app_version;
  });
  c->static_method("isDebugVersion", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 1);
    need_activity(a);
    return s->settings().debug_version;
  });
  c->static_method("isAppOnDevice", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 2);
    need_activity(a);
    auto& installed = s->settings().installed_packages;
    // The package name must match an installed one exactly, case included.
    return std::find(installed.begin(), installed.end(), arg<std::string>(a, 1)) != installed.end();
  });
  c->static_method("broadcastCommand", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 3);
    need_activity(a);
    // The command must be held as an int32_t; the reader converts nothing, so another number type
    // throws as a wrong signature.
    s->broadcasts.push_back({arg<int32_t>(a, 1), arg<std::string>(a, 2)});
    return {};
  });
  c->static_method("execApplicationQuit", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 0);
    // Counted before the engine is asked to quit, so the request is on record whatever quitting
    // does.
    ++s->quit_calls;
    s->engine().quit();
    return {};
  });
  c->static_method("openShareDialog", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 3);
    need_activity(a);
    s->shares.push_back({arg<std::string>(a, 1), arg<std::string>(a, 2)});
    return {};
  });
  c->static_method("encodeBase64", [](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 1);
    return eng::base64_encode(arg<std::string>(a, 0));
  });
  c->static_method("decodeBase64", [](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 1);
    auto bytes = eng::base64_decode(arg<std::string>(a, 0));
    // Malformed input raises an exception, which keeps it apart from input that decodes to an
    // empty text.
    if (!bytes) throw AndroidException("java.lang.IllegalArgumentException: bad base-64");
    // Built from the byte range, so zero bytes inside the decoded data are kept.
    return std::string(bytes->begin(), bytes->end());
  });
  return c;
}

}  // namespace platform
