// Picture sharing through the Android share sheet.
#include "vennix/core/vennix_native_share.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/paths.h"
#include "engine/bridge/runtime_info.h"
#include "engine/core/screen_info.h"
#include "engine/render/jpeg_export.h"
#include "vennix/core/vx_core_utils.h"

namespace vennix {

// Writes a picture to a fixed file and then hands its path to the share sheet. Both static entry
// points end in the `share_picture` routine on the singleton, which prepares the folder, waits for
// the frame's end, writes the JPEG, waits again and calls `Share`. The wait comes before the
// write, and `Share` is reached only if the write succeeded.
void VennixNativeShare::ShareTexture(eng::Engine& engine, const std::string& title,
                                     const std::string& desc, const std::string& url,
                                     eng::SpritePtr texture) {
  VennixNativeShare& instance = Instance(engine);
  instance.start_routine(instance.share_picture(title, desc, url, std::move(texture)),
                         "share_picture");
}

void VennixNativeShare::ShareScreenShot(eng::Engine& engine, const std::string& title,
                                        const std::string& desc, const std::string& url) {
  // The null sprite is what makes `share_picture` take a screenshot.
  ShareTexture(engine, title, desc, url, nullptr);
}

void VennixNativeShare::Share(const std::string& title, const std::string& desc,
                              const std::string& url, const std::string& imagePath) {
  if (engine().service<eng::RuntimeInfo>().is_editor()) {
    log().debug("[VennixNativeShare] Share: no share sheet in the editor");
    return;
  }
  // `SocialShare` does not catch bridge errors, so when the routine calls this, the error surfaces
  // inside the routine and not in the code that called `ShareTexture`.
  VXCoreUtils::SocialShare(engine(), title, desc, url, imagePath);
}

// The parameters are taken by value because the routine is suspended at each `co_await`:
// references to the caller's strings could dangle by the time it resumes.
eng::Routine VennixNativeShare::share_picture(std::string title, std::string desc, std::string url,
                                              eng::SpritePtr texture) {
  std::filesystem::path folder = engine().service<eng::Paths>().data_dir() / kFolderName;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    // `create_directories` also returns false, without an error, when the folder already exists,
    // so only false together with a set `ec` counts as failure.
    if (!std::filesystem::create_directories(folder, ec) && ec) {
      log().error("[VennixNativeShare] cannot create " + folder.string() + ": " + ec.message());
      co_return;
    }
    log().debug("create temp screenshot directory");
  }

  co_await eng::end_of_frame();
  const std::string file = (folder / kFileName).string();
  bool written = false;
  if (texture) {
    written = eng::save_sprite_jpg(*texture, file, log());
  } else {
    auto& screen = engine().service<eng::ScreenInfo>();
    written = eng::save_screenshot_jpg(engine(), file, screen.width(), screen.height());
  }
  // An older picture may still lie there: sharing it would show the wrong one.
  if (!written) co_return;

  co_await eng::end_of_frame();
  co_await eng::wait_real_seconds(0.2);
  Share(title, desc, url, file);
}

}  // namespace vennix
