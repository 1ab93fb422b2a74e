// Full names of the Android classes the framework calls through the engine's bridge.
#pragma once

namespace vennix {

inline constexpr const char* kUtilityClassName = "com.tarvik.vxjniutils.vxcoreutils.VXCoreUtils";
inline constexpr const char* kApkUtilityClassName =
    "com.tarvik.vxjniutils.vxcoreutils.apk.VXApkUtils";
inline constexpr const char* kLinkOpenerClassName =
    "com.tarvik.vxjniutils.vxcoreutils.VXLinkOpener";

}  // namespace vennix
