// The stage scene's injection bindings.
#include "runtime/stage/provider_installer.h"

#include "frontend/ui/my_fade.h"
#include "runtime/data/http_csv_loader.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/hint_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/serif_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "stages/stage/stage_query.h"

namespace game {

namespace {
// Serves twice in `find_fire_pit`: as the name of the page's child object and as the class name of
// the script on it.
constexpr const char* kFirePitClass = "c_fire_pit";
constexpr const char* kBgmManagerClass = "BgmManager";
}  // namespace

// These names are the scene's keys for the members and may differ from them: `screens` is
// "Screens" and `fade` is "MyFade". A new shared object needs a member, an entry here and a bind
// in `install_bindings`.
void ProviderInstaller::describe(eng::ClassBuilder<ProviderInstaller>& c) {
  c.field("gameController", &ProviderInstaller::gameController)
      .field("itemController", &ProviderInstaller::itemController)
      .field("hintController", &ProviderInstaller::hintController)
      .field("upwinController", &ProviderInstaller::upwinController)
      .field("upitemController", &ProviderInstaller::upitemController)
      .field("screenController", &ProviderInstaller::screenController)
      .field("serifController", &ProviderInstaller::serifController)
      .field("Screens", &ProviderInstaller::screens)
      .field("UpWindow", &ProviderInstaller::upWindow)
      .field("UpItem", &ProviderInstaller::upItem)
      .field("DenyScreen", &ProviderInstaller::denyScreen)
      .field("QueryManager", &ProviderInstaller::queryManager)
      .field("MyFade", &ProviderInstaller::fade)
      .field("HttpCsvLoader", &ProviderInstaller::httpCsvLoader)
      .field("StageQuery", &ProviderInstaller::stageQuery)
      .field("UI", &ProviderInstaller::ui)
      .field("MoveArea", &ProviderInstaller::moveArea)
      .field("RainPrefab2D", &ProviderInstaller::rain);
}

// The ids are the strings that scripts pass to `inject`, as `Game::describe` does, so a changed id
// has to change there too.
void ProviderInstaller::install_bindings(eng::Injector& injector) {
  injector.bind("gameController", gameController);
  injector.bind("itemController", itemController);
  injector.bind("hintController", hintController);
  injector.bind("upwinController", upwinController);
  injector.bind("upitemController", upitemController);
  injector.bind("screenController", screenController);
  injector.bind("serifController", serifController);
  injector.bind("Screens", screens);
  injector.bind("UpWindow", upWindow);
  injector.bind("UpItem", upItem);
  injector.bind("DenyScreen", denyScreen);
  injector.bind("QueryManager", queryManager);
  injector.bind("MyFade", fade);
  injector.bind("HttpCsvLoader", httpCsvLoader);
  injector.bind("StageQuery", stageQuery);
  injector.bind("UI", ui);
  injector.bind("MoveArea", moveArea);
  injector.bind("RainPrefab2D", rain);
  // The last two bindings have no scene field; they are looked up once, while the bindings are
  // installed, and bound as null when nothing is found. This id begins with a small b, unlike the
  // class name searched for.
  injector.bind("bgmManager", find_bgm_manager());
  injector.bind("c_fire_pit", find_fire_pit());
}

eng::Ref<eng::Component> ProviderInstaller::find_fire_pit() const {
  // The campfire is reached through the pager's settings, so without a pager there is nothing to
  // search.
  if (!screenController) return nullptr;
  for (const auto& setting : screenController->settings) {
    if (setting.name != "C") continue;
    eng::SceneObject* page = setting.obj.get();
    eng::SceneObject* pit = page ? page->find_child(kFirePitClass) : nullptr;
    // The first setting named "C" decides: if its page, child or script is missing, the result is
    // null and later settings are not tried.
    return pit ? eng::Ref<eng::Component>(pit->get_component(kFirePitClass)) : nullptr;
  }
  return nullptr;
}

// Searching by class name gives plain components, so this code needs no header for that class.
// When several are found, the first is taken.
eng::Ref<eng::Component> ProviderInstaller::find_bgm_manager() const {
  auto found = engine().find_components(kBgmManagerClass, true);
  return found.empty() ? nullptr : eng::Ref<eng::Component>(found.front());
}

}  // namespace game
