// `VennixNativeShare`: shares a picture with a text and a link through the Android share sheet.
// The picture (the given one, or a screenshot) is written as "screencapture.jpg" in the folder
// "datas" of the persistent data folder by a routine on the singleton instance, then handed to
// `VXCoreUtils::SocialShare`. Nothing in the game calls it. Main thread only.
#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/routine.h"
#include "engine/reflect/class_registry.h"
#include "vennix/core/singleton_mono.h"

namespace vennix {

class VennixNativeShare : public SingletonMono<VennixNativeShare> {
  ENGINE_CLASS(VennixNativeShare, eng::Behaviour)
 public:
  static constexpr const char* kFolderName = "datas";
  static constexpr const char* kFileName = "screencapture.jpg";

  // Shares `texture`, or a screenshot when it is null. One routine per call: the folder is made
  // now, the picture is written as JPEG at the end of the frame (replacing an older file), and
  // `Share` follows after the next frame's end and 0.2 s of real time. A picture that cannot be
  // written is not shared (error logged).
  static void ShareTexture(eng::Engine& engine, const std::string& title, const std::string& desc,
                           const std::string& url, eng::SpritePtr texture);
  static void ShareScreenShot(eng::Engine& engine, const std::string& title,
                              const std::string& desc, const std::string& url);

  // Opens the share sheet with the text and the image file; in the editor nothing is shared.
  // Bridge failures reach the caller.
  void Share(const std::string& title, const std::string& desc, const std::string& url,
             const std::string& imagePath);

 private:
  eng::Routine share_picture(std::string title, std::string desc, std::string url,
                             eng::SpritePtr texture);
};

}  // namespace vennix
