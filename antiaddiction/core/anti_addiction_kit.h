// `AntiAddictionKit`: the kit's front door for the game: start, login, the stored users and
// the application's pause and resume. Its flag lives per engine.
#pragma once

#include <memory>
#include <string>

#include "antiaddiction/core/i_anti_addiction_callback.h"
#include "antiaddiction/entity/user_data.h"
#include "antiaddiction/services/srv_login_listener.h"
#include "engine/core/engine.h"

namespace game {

class AntiAddictionKit {
 public:
  static constexpr int USER_TYPE_UNKNOWN = 0;
  static constexpr int USER_TYPE_CHILD = 1;
  static constexpr int USER_TYPE_TEEN = 2;
  static constexpr int USER_TYPE_YOUNG = 3;
  static constexpr int USER_TYPE_ADULT = 4;
  static constexpr int USER_RESTRICT_TYPE_NO_LIMIT = 0;
  static constexpr int USER_RESTRICT_TYPE_FORBID = 1;
  static constexpr int USER_RESTRICT_TYPE_LIMIT = 2;

  static constexpr int CALLBACK_CODE_LOGIN_SUCCESS = 500;
  static constexpr int CALLBACK_CODE_SWITCH_ACCOUNT = 1000;
  static constexpr int CALLBACK_CODE_TIME_LIMIT = 1030;
  static constexpr int CALLBACK_CODE_USER_TYPE_CHANGED = 1500;
  static constexpr int CALLBACK_CODE_AAK_WINDOW_SHOWN = 2000;
  static constexpr int CALLBACK_CODE_AAK_WINDOW_DISMISS = 2500;

  // Stores the application id (every call); once per engine makes the persistent
  // "AAKLifecycle" object and starts the core with its region test. A failing region plug-in
  // throws out of here and leaves the kit uninitialised.
  static void init(eng::Engine& engine, const std::string& bundleId,
                   std::shared_ptr<IAntiAddictionCallback> protectCallBack);
  static void login(eng::Engine& engine, std::shared_ptr<ISrvLoginListener> loginListener);
  // Empties the kit's whole store.
  static void DeleteData(eng::Engine& engine);
  static UserData* getCurrentUser(eng::Engine& engine);
  static void setForeign(eng::Engine& engine, bool foreign);
  // Reach the countdown only once `init` has run to its end.
  static void onPause(eng::Engine& engine);
  static void onResume(eng::Engine& engine);
  static bool isinitialized(eng::Engine& engine);
};

}  // namespace game
