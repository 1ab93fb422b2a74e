// `AntiAddictionCore`: the kit's login logic, one per engine: the current user, the game's
// callback, the region decision and the server time of the last login or registration. Main
// thread only; at most one server login is pending (a new one is started only by the game once
// and then by the notices' buttons).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "antiaddiction/core/i_anti_addiction_callback.h"
#include "antiaddiction/entity/login_response_data.h"
#include "antiaddiction/entity/user_data.h"
#include "antiaddiction/services/srv_login_listener.h"
#include "engine/core/engine.h"

namespace game {

class AntiAddictionCore : public eng::EngineService {
 public:
  // The token of every result the kit makes for a player it does not restrict.
  static constexpr const char* kForeignToken = "5f0c6d2e8a9b41c7a3e2d1f0b9c8a7e6";

  explicit AntiAddictionCore(eng::Engine& engine) : engine_(engine) {}
  static AntiAddictionCore& getInstance(eng::Engine& engine) {
    return engine.service<AntiAddictionCore>();
  }

  // Stores the callback, runs the region test (its failure propagates) and installs the
  // notice's entry points (exit, real-name form).
  void init(std::shared_ptr<IAntiAddictionCallback> callback);
  void login(std::shared_ptr<ISrvLoginListener> listener);
  void firstRegister(std::shared_ptr<ISrvLoginListener> listener);
  void logout();

  // An invalid token or a type outside 0..4 clears the current user (logged).
  void setUser(const std::string& token, int type);
  // A type outside 0..4 is refused the same way, with or without a current user.
  void resetUserInfo(const std::string& token, int type, int age);
  void saveUserInfo();

  void showLoginMessage(int accountType, int age, int restrictType);
  void startCountDown(int restrictType);

  void syncServerTime(int64_t seconds);
  int64_t getServerTime();

  // The game's quit, or the application's own quit when the game gave no callback.
  void handleExit();
  void handleMessage(int type, const std::string& msg);
  void setForeign(bool foreign);
  bool isForeign() const { return isForeign_; }
  void setAntiAddictionCallback(std::shared_ptr<IAntiAddictionCallback> callback) {
    protectCallBack_ = std::move(callback);
  }
  bool isInited() const { return inited_; }
  UserData* getCurrentUser() { return currentUser_ ? &*currentUser_ : nullptr; }
  const std::string& getBundleID() const;
  // The region plug-in answers exactly "CN" (always true in the editor).
  bool isChineseUser();

 private:
  void installNoticeEntries();
  void onServerLogin(const LoginResponseData& reply, const std::string& token,
                     std::shared_ptr<ISrvLoginListener> listener);
  void showRetry(const char* text, std::shared_ptr<ISrvLoginListener> listener);
  void hideProgress();

  eng::Engine& engine_;
  std::optional<UserData> currentUser_;
  std::shared_ptr<IAntiAddictionCallback> protectCallBack_;
  bool inited_ = false;
  bool isForeign_ = false;
  int64_t m_SrvTime = 0;
};

}  // namespace game
