// Registration list of the runtime folder's script classes.
#include "runtime/register_runtime.h"

#include "engine/reflect/class_registry.h"
#include "runtime/data/boot_controller.h"
#include "runtime/data/db_manager.h"
#include "runtime/data/http_csv_loader.h"
#include "runtime/data/main_controller.h"
#include "runtime/data/query_manager.h"
#include "runtime/lockpanel/input_box.h"
#include "runtime/lockpanel/variants/input_box_car.h"
#include "runtime/lockpanel/variants/input_box_duralumin.h"
#include "runtime/lockpanel/variants/input_box_fish.h"
#include "runtime/lockpanel/variants/input_box_green_box.h"
#include "runtime/lockpanel/variants/input_box_hanginglantern.h"
#include "runtime/lockpanel/variants/input_box_keycase.h"
#include "runtime/lockpanel/variants/input_box_mangetsu.h"
#include "runtime/lockpanel/variants/input_box_penguin.h"
#include "runtime/lockpanel/variants/input_box_reheater.h"
#include "runtime/lockpanel/variants/input_box_sleeping_bag.h"
#include "runtime/lockpanel/variants/input_box_small_box.h"
#include "runtime/objects/get_item_common.h"
#include "runtime/objects/item_common.h"
#include "runtime/objects/object_script.h"
#include "runtime/objects/w_input_box_common.h"
#include "runtime/objects/w_item_use_common.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/hint_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/scroll_snap.h"
#include "runtime/stage/controllers/serif_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "runtime/stage/fade/fade_manager.h"
#include "runtime/stage/fade/fade_sample.h"
#include "runtime/stage/game.h"
#include "runtime/stage/provider_installer.h"
#include "runtime/util/bloker.h"
#include "runtime/util/camera_aspect_components.h"
#include "runtime/util/global_coroutine.h"
#include "runtime/util/script.h"

namespace game {

// Fills the given class registry with the runtime's script classes, one `add` call per class. The
// class is passed as a template argument and nothing else is handed over, so a new script class
// needs both its header among the includes and a line in one of the groups. The groups run from
// the data layer and small helpers through the stage scene with its controllers and the
// object-script bases to the code-lock panels. No call uses the result of another, and nothing is
// returned to the caller.
void register_runtime_classes(eng::ClassRegistry& registry) {
  registry.add<DbManager>();
  // `GameController` and `w_item_use_common` both hold a reference to this class, so the stage
  // scripts depend on it as well as the data layer.
  registry.add<QueryManager>();
  registry.add<HttpCsvLoader>();
  registry.add<MainController>();
  registry.add<BootController>();
  registry.add<GlobalCoroutine>();
  registry.add<Bloker>();
  registry.add<CameraAspectComponents>();
  registry.add<CameraAspectComponents2>();
  // `script` in lower case is a real class name, not a placeholder or a keyword.
  registry.add<script>();
  // The stage scene.
  registry.add<Game>();
  registry.add<ProviderInstaller>();
  // The director holds references to the item, hint, window, screen and dialogue controllers,
  // which are registered in this same group.
  registry.add<GameController>();
  registry.add<ItemController>();
  registry.add<HintController>();
  registry.add<UpwinController>();
  registry.add<UpitemController>();
  registry.add<ScreenController>();
  registry.add<ScrollSnap>();
  registry.add<SerifController>();
  registry.add<FadeManager>();
  registry.add<FadeSample>();
  // The object-script bases.
  registry.add<item_common>();
  // This type has pure virtual methods such as `Select` and `InitTask`, so no object of exactly
  // this class can exist. Registering it must work without creating an instance.
  registry.add<w_item_use_common>();
  registry.add<w_input_box_common>();
  registry.add<get_item_common>();
  registry.add<ObjectScript>();
  registry.add<PlainObjectScript>();
  registry.add<StandalonePickup>();
  // The code-lock panel and its variants.
  registry.add<InputBox>();
  // Each variant is a type of its own with its own entry; the line for `InputBox` does not stand
  // for them.
  registry.add<InputBoxCar>();
  registry.add<InputBoxDuralumin>();
  registry.add<InputBoxFish>();
  registry.add<InputBoxGreenBox>();
  registry.add<InputBoxHanginglantern>();
  registry.add<InputBoxKeycase>();
  registry.add<InputBoxMangetsu>();
  registry.add<InputBoxPenguin>();
  registry.add<InputBoxReheater>();
  registry.add<InputBoxSleepingBag>();
  registry.add<InputBoxSmallBox>();
}

}  // namespace game
