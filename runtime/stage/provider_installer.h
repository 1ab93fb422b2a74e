// `ProviderInstaller`: the stage scene's injection installer. It binds the stage controllers and
// the shared scene objects under their string ids before any script of the scene wakes.
#pragma once

#include <vector>

#include "engine/core/installer.h"
#include "engine/reflect/class_registry.h"

namespace game {

class GameController;
class HintController;
class HttpCsvLoader;
class ItemController;
class QueryManager;
class ScreenController;
class SerifController;
class Stage_query;
class UpitemController;
class UpwinController;
class myFade;

class ProviderInstaller : public eng::Installer {
  ENGINE_CLASS(ProviderInstaller, eng::Installer)

 public:
  ProviderInstaller() = default;
  static void describe(eng::ClassBuilder<ProviderInstaller>& c);

  // ---- set in the scene; each is bound under the id its scene field is named by
  eng::Ref<GameController> gameController;
  eng::Ref<ItemController> itemController;
  eng::Ref<HintController> hintController;
  eng::Ref<UpwinController> upwinController;
  eng::Ref<UpitemController> upitemController;
  eng::Ref<ScreenController> screenController;
  eng::Ref<SerifController> serifController;
  std::vector<eng::Ref<eng::SceneObject>> screens;
  eng::Ref<eng::SceneObject> upWindow;
  eng::Ref<eng::SceneObject> upItem;
  eng::Ref<eng::SceneObject> denyScreen;
  eng::Ref<QueryManager> queryManager;
  eng::Ref<myFade> fade;
  eng::Ref<HttpCsvLoader> httpCsvLoader;
  eng::Ref<Stage_query> stageQuery;
  eng::Ref<eng::SceneObject> ui;
  eng::Ref<eng::SceneObject> moveArea;
  eng::Ref<eng::SceneObject> rain;

  void install_bindings(eng::Injector& injector) override;

 private:
  // The campfire script: pager setting "C" → its page's child "c_fire_pit" → its `c_fire_pit`
  // script; none when any of these is missing.
  eng::Ref<eng::Component> find_fire_pit() const;
  // The persistent music holder; none while it does not exist.
  eng::Ref<eng::Component> find_bgm_manager() const;
};

}  // namespace game
