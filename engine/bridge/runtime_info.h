// What the engine reports about where it runs: the platform, whether it runs in the editor, the
// application's package identifier, its data path (on Android the package file itself) and the
// system language. One per engine instance; the platform layer sets it at start, tests switch it.
#pragma once

#include <string>

#include "engine/core/engine.h"

namespace eng {

enum class RuntimePlatform { kDesktop, kAndroid, kIPhone };

enum class SystemLanguage {
  kUnknown,
  kEnglish,
  kJapanese,
  kChineseSimplified,
  kChineseTraditional
};

class RuntimeInfo : public EngineService {
 public:
  explicit RuntimeInfo(Engine&) {}

  RuntimePlatform platform() const { return platform_; }
  void set_platform(RuntimePlatform platform) { platform_ = platform; }
  // Running inside the engine's editor (a test switch: the real platform paths are skipped).
  bool is_editor() const { return editor_; }
  void set_editor(bool editor) { editor_ = editor; }

  const std::string& application_identifier() const { return identifier_; }
  void set_application_identifier(std::string id) { identifier_ = std::move(id); }
  // The package file on Android; empty when none is set.
  const std::string& data_path() const { return data_path_; }
  void set_data_path(std::string path) { data_path_ = std::move(path); }

  SystemLanguage system_language() const { return language_; }
  void set_system_language(SystemLanguage language) { language_ = language; }
  // Whether the device reports a network connection (no request is tried when it does not).
  bool network_reachable() const { return network_reachable_; }
  void set_network_reachable(bool reachable) { network_reachable_ = reachable; }

 private:
  RuntimePlatform platform_ = RuntimePlatform::kDesktop;
  bool editor_ = false;
  std::string identifier_ = "com.tivu.campescape";
  std::string data_path_;
  SystemLanguage language_ = SystemLanguage::kJapanese;
  bool network_reachable_ = true;
};

}  // namespace eng
