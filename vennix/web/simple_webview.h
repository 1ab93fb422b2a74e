// `SimpleWebview`: the publisher's panel of recommended games. It asks the publisher's service
// for a list of apps, shows one picture tile per app in a scrolling list, opens a tile's link
// when tapped and closes on its close button. Every failure closes it quietly. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/bridge/runtime_info.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/button.h"
#include "vennix/web/gview_button.h"

namespace vennix {

class SimpleWebview : public eng::Behaviour {
  ENGINE_CLASS(SimpleWebview, eng::Behaviour)

 public:
  // Version of the panel sent with the list request.
  static constexpr int CurrentVersionCode = 2;
  // The panel templates: this path followed by "_landscape" or "_portrait".
  static constexpr const char* kTemplatePath = "VXWebview/WebviewPanel";
  static constexpr const char* kRootName = "VXWebviewInformation";
  static constexpr const char* kShowBool = "createDialog";
  // Real-time seconds between showing the panel and accepting taps on it.
  static constexpr double kClickableDelay = 0.2;

  SimpleWebview() = default;
  static void describe(eng::ClassBuilder<SimpleWebview>& c);

  std::string Url;  // the list address last shown
  eng::Ref<eng::Button> CloseButton;
  // The visible part: a canvas group (its alpha) and an animator ("createDialog").
  eng::Ref<eng::SceneObject> WebviewCanvas;
  eng::Ref<GViewButton> ItemSample;  // tile template, outside ItemContents
  eng::Ref<eng::SceneObject> ItemContents;
  bool isClickable = false;
  bool isClicked = false;  // closed
  std::function<void()> onCloseEvent;
  std::vector<eng::Ref<GViewButton>> viewButtons;  // the tiles of this show

  // Opens the panel on the list of "/ads/" for this package and channel (with the panel's
  // version). `platform` decides "ios" or "android".
  static eng::Ref<SimpleWebview> ShowWebviewInformation(eng::Engine& engine,
                                                        const std::string& packageName,
                                                        const std::string& channelName,
                                                        eng::RuntimePlatform platform,
                                                        std::function<void()> onClose);
  // Opens the panel on the list at `url` under a new persistent root "VXWebviewInformation".
  // When the panel is switched off in "GameConf.json" (or its template is missing) onClose runs
  // at once and nothing is made; the result is then null.
  static eng::Ref<SimpleWebview> ShowWebviewInformation(eng::Engine& engine, const std::string& url,
                                                        std::function<void()> onClose);

  // Opens a link outside the game through the publisher's link opener (in the editor only
  // logged). A failure is logged, never thrown.
  static void openHPLink(eng::Engine& engine, const std::string& url);
  static bool IsLandscape(eng::Engine& engine);
  // "android" on Android, else "ios".
  static std::string GetRuntimePlatform(eng::Engine& engine);

  void SetOnCloseListener(std::function<void()> action) { onCloseEvent = std::move(action); }
  // Closes the panel once, and only while it takes taps: onClose runs, then the panel object
  // is destroyed.
  void OnCloseButton_Clicked();
  // Empties the list and requests `url`; the panel shows once the list has tiles.
  void ShowWebview(const std::string& url, bool landscape);

 protected:
  void awake() override;

 private:
  void on_list(const std::string& url, const std::string& text);
  void fail_to_close(const std::string& url);
  eng::Routine show_panel();
};

}  // namespace vennix
