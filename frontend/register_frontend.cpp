// Registration list of the frontend folder's script classes.
#include "frontend/register_frontend.h"

#include "engine/reflect/class_registry.h"
#include "frontend/ads/game_ad_manager.h"
#include "frontend/ads/seltro_rec.h"
#include "frontend/ads/video_ads.h"
#include "frontend/ads/wait_adview.h"
#include "frontend/scenes/ad_manager.h"
#include "frontend/scenes/app_init.h"
#include "frontend/scenes/end.h"
#include "frontend/scenes/lite_animation.h"
#include "frontend/scenes/menu.h"
#include "frontend/scenes/nextbtn.h"
#include "frontend/scenes/opening.h"
#include "frontend/scenes/optin_tutolial.h"
#include "frontend/scenes/select_element.h"
#include "frontend/scenes/stage_manager.h"
#include "frontend/scenes/stage_select.h"
#include "frontend/scenes/stagenum.h"
#include "frontend/scenes/title.h"
#include "frontend/scenes/tutolial_maker_controller.h"
#include "frontend/scenes/tutotial.h"
#include "frontend/scenes/ui_header.h"
#include "frontend/sound/bgm_manager.h"
#include "frontend/sound/sound_manager.h"
#include "frontend/sound/sound_mng.h"
#include "frontend/ui/fitting/ad_area.h"
#include "frontend/ui/fitting/camera_fitter.h"
#include "frontend/ui/fitting/hint_btn_fit.h"
#include "frontend/ui/fitting/loading_anim_player.h"
#include "frontend/ui/fitting/maker_rotate.h"
#include "frontend/ui/fitting/safe_area_rect.h"
#include "frontend/ui/line_shere.h"
#include "frontend/ui/my_fade.h"
#include "frontend/ui/my_game_analytics.h"
#include "frontend/ui/my_webview.h"
#include "frontend/ui/review_manager.h"
#include "frontend/ui/sns.h"
#include "frontend/ui/utilitie.h"

namespace game {

// Adds the frontend's script classes to the engine's class registry, one call per class. Code that
// works by class name depends on such entries: director_link, for instance, looks a class up in
// the registry before it creates a component from the name. A new script class of this folder
// needs both its header above and a line here, as the template call names the type itself.
void register_frontend_classes(eng::ClassRegistry& registry) {
  registry.add<GameAdManager>();
  registry.add<VideoAds>();
  // Its describe publishes the operation StartPauseAds.
  registry.add<WaitAdview>();
  registry.add<SeltroRec>();
  registry.add<SoundManager>();
  registry.add<BgmManager>();
  registry.add<SoundMNG>();
  registry.add<StageManager>();
  registry.add<Nextbtn>();
  registry.add<StageSelect>();
  registry.add<SelectElement>();
  registry.add<Stagenum>();
  registry.add<Menu>();
  registry.add<UIHeader>();
  registry.add<Tutotial>();
  registry.add<TutolialMakerController>();
  // End and AdManager also add this component in code, to the objects they fade.
  registry.add<myFade>();
  registry.add<Utilitie>();
  registry.add<ReviewManager>();
  registry.add<Sns>();
  registry.add<LineShere>();
  registry.add<SafeAreaRect>();
  registry.add<AdArea>();
  registry.add<HintBtnFit>();
  registry.add<CameraFitter>();
  registry.add<makerRotate>();
  registry.add<LoadingAnimPlayer>();
  registry.add<MyGameAnalytics>();
  registry.add<MyWebview>();
  registry.add<Title>();
  // Its describe lists TimeoutSec as a field and the remaining state as properties.
  registry.add<AdManager>();
  // AdManager adds this one to its own object when it is not there yet.
  registry.add<AppInit>();
  // Its describe is empty, so it publishes no members of its own.
  registry.add<LiteAnimation>();
  registry.add<OptinTutolial>();
  // Its describe lists the ten object references that the scene fills in.
  registry.add<End>();
  registry.add<Opening>();
}

}  // namespace game
