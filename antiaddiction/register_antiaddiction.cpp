// Registration list of the antiaddiction folder's script classes.
#include "antiaddiction/register_antiaddiction.h"

#include "antiaddiction/core/aak_lifecycle.h"
#include "antiaddiction/utils/shared_preferences_quit_listener.h"
#include "antiaddiction/utils/timer.h"
#include "antiaddiction/view/aak_root.h"
#include "antiaddiction/view/alert_dialog.h"
#include "antiaddiction/view/base_dialog.h"
#include "antiaddiction/view/limit_tip_dialog.h"
#include "antiaddiction/view/pop_count_time_tip_view.h"
#include "antiaddiction/view/real_name_dialog.h"
#include "antiaddiction/view/toast_view.h"
#include "antiaddiction/view/ui_marker.h"
#include "antiaddiction/view/view_click_listener.h"
#include "engine/reflect/class_registry.h"

namespace game {

void register_antiaddiction_classes(eng::ClassRegistry& registry) {
  // The kit's canvas and dialogs.
  registry.add<AAKRoot>();
  registry.add<BaseDialog>();
  registry.add<LimitTipDialog>();
  registry.add<AlertDialog>();
  registry.add<ToastView>();
  registry.add<PopCountTimeTipView>();
  registry.add<UIMarker>();
  registry.add<ViewClickListener>();
  // The real-name form.
  registry.add<RealNameDialog>();
  // The local store's save listener.
  registry.add<SharedPreferencesQuitListener>();
  // The kit's entry: its lifecycle object and the timers' drive.
  registry.add<AAKLifecycle>();
  registry.add<TimerManager>();
}

}  // namespace game
