// Stand-in of the publisher's APK utility class: bytes of a packaged asset, or of any entry of
// the package file.
#include "engine/assets/zip_reader.h"
#include "platform/android_side.h"
#include "platform/stand_in.h"

namespace platform {

namespace {

// Gives the bridge two static methods that read one entry of the ZIP archive at the settings'
// package_path and return its bytes. The archive is opened anew for each call, and a missing entry
// or a ZIP error reaches the caller as an AndroidException.
eng::BridgeBytes read_entry(const std::filesystem::path& package, const std::string& name) {
  try {
    eng::ZipReader reader(package);
    const eng::ZipEntry* entry = reader.find(name);
    if (!entry) throw AndroidException("java.io.FileNotFoundException: " + name);
    std::string bytes = reader.read(*entry);
    return eng::BridgeBytes(bytes.begin(), bytes.end());
  } catch (const eng::ZipError& e) {
    throw AndroidException(std::string("java.io.IOException: ") + e.what());
  }
}

}  // namespace

std::shared_ptr<StandInClass> make_apk_utility_class(AndroidSide& side) {
  auto c = std::make_shared<StandInClass>(side, kApkUtilityClass);
  AndroidSide* s = &side;
  c->static_method("getDataFromAssets", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 2);
    // The first argument is counted but not read. An asset name gets the folder prefix, so
    // "a.json" reads "assets/a.json".
    return read_entry(s->settings().package_path, "assets/" + arg<std::string>(a, 1));
  });
  c->static_method("getDataFromAPK", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 2);
    return read_entry(s->settings().package_path, arg<std::string>(a, 1));
  });
  return c;
}

}  // namespace platform
