// The kit's login flow: stored token, adult shortcut, server login, first registration, retry
// notices, the login notice and the start of the countdown.
#include "antiaddiction/core/anti_addiction_core.h"

#include "antiaddiction/core/anti_addiction_platform.h"
#include "antiaddiction/core/common_config.h"
#include "antiaddiction/core/kit_log.h"
#include "antiaddiction/core/region_dection.h"
#include "antiaddiction/services/count_time_service.h"
#include "antiaddiction/services/http_service.h"
#include "antiaddiction/services/user_service.h"
#include "antiaddiction/view/aak_root.h"
#include "antiaddiction/view/kit_view_state.h"
#include "antiaddiction/view/limit_tip_dialog.h"
#include "antiaddiction/view/real_name_dialog.h"
#include "engine/bridge/runtime_info.h"
#include "vennix/core/vx_core_utils.h"

namespace game {

namespace {

// Takes a player from the stored token to play or to the exit. A login with a usable stored record
// accepts an adult locally and asks the server about the others; without one it opens the
// registration notice, whose success leads back into login. Failures end in a retry notice that
// also starts login again from the top. The state shared by these steps is currentUser_, m_SrvTime
// and the store: logout writes the user out before clearing it, and the next login reads it back.
constexpr int kAdultType = 4;
constexpr int kLimitRestriction = 2;

bool valid_type(int type) {
  return type >= 0 && type <= kAdultType;
}

std::shared_ptr<IOnLimitDialogListener> actions(std::function<void()> positive,
                                                std::function<void()> negative) {
  return std::make_shared<OnLimitDialogListener>(std::move(positive), std::move(negative));
}

}  // namespace

void AntiAddictionCore::init(std::shared_ptr<IAntiAddictionCallback> callback) {
  kit_debug(engine_.log(), "AntiAddictionCore initialized");
  protectCallBack_ = std::move(callback);
  inited_ = true;
  // The flag and the notice entries are set before the region test, which may throw. The kit's
  // entry then keeps its own flag false, so a later init runs all of this again.
  installNoticeEntries();
  if (!isChineseUser()) setForeign(true);
}

void AntiAddictionCore::installNoticeEntries() {
  KitViewState::of(engine_).handleExit = [this] { handleExit(); };
  RealNameDialog::installOpener(engine_,
                                [this](const RegisterResponseData& reply, e_DialogStrictType mode) {
                                  const int type = RealNameDialog::userTypeOf(reply);
                                  // Outside ByApi mode the user held so far is saved and the time
                                  // synced first; resetUserInfo then replaces that user and saves
                                  // the new one.
                                  if (mode != e_DialogStrictType::ByApi) {
                                    saveUserInfo();
                                    syncServerTime(reply.getSrvTime());
                                  }
                                  resetUserInfo(reply.getToken(), type, reply.getAge());
                                });
}

bool AntiAddictionCore::isChineseUser() {
  // Answered before the plug-in is touched, so the editor makes no bridge call.
  if (engine_.service<eng::RuntimeInfo>().is_editor()) return true;
  return RegionDection::GetCurrentLocale(engine_) == "CN";
}

const std::string& AntiAddictionCore::getBundleID() const {
  return CommonConfig::getInstance(engine_).bundleId;
}

void AntiAddictionCore::hideProgress() {
  if (AAKRoot* root = AAKRoot::live(engine_)) root->showProgressLayer(false);
}

void AntiAddictionCore::login(std::shared_ptr<ISrvLoginListener> listener) {
  LimitTipDialog::forceClose(engine_);
  AntiAddictionPlatform::dismissCountTimePopSimple(engine_);
  CountTimeService::stop(engine_);
  // Must come before the token is read below: logout stores the current user and its token, so a
  // repeated login finds the same player again.
  if (currentUser_) logout();

  if (isForeign_) {
    kit_warning(engine_.log(), "AnitiAddictionCore:海外用户跳过登录流程");
    hideProgress();
    if (listener) listener->onResponse(LoginResponseData(kForeignToken, true, kAdultType, 18, 0));
    return;
  }
  // Read only now: a player of another region leaves the store untouched (reading makes the
  // file).
  const std::string token = UserService::getLastestToken(engine_);
  std::optional<UserData> record;
  if (UserService::validateToken(token)) record = UserService::getUserData(engine_, token);
  // A record of type 0 counts as not registered and falls through to firstRegister. Stored type 4
  // is accepted here without a request, while 2, or an odd value such as 7, goes to the server.
  if (record && UserService::validateToken(record->token) && record->accountType != 0) {
    if (record->accountType == kAdultType) {
      hideProgress();
      resetUserInfo(record->token, kAdultType, record->age);
      CountTimeService::stop(engine_);
      if (listener) {
        listener->onResponse(LoginResponseData(record->token, true, kAdultType, 18, 0));
      }
      // A toast still on screen (the registration's success) is left to finish first.
      if (AAKRoot* root = AAKRoot::live(engine_)) root->ByeByeAfterToasts();
      return;
    }
    // A minor, or a stored type no band gives: the server decides.
    if (AAKRoot* root = AAKRoot::GetInstance(engine_)) root->showProgressLayer(true);
    // Copied into the callback because the record is local to this call and the login reply
    // carries no token.
    const std::string sent = record->token;
    auto answered = [this, sent, listener](const LoginResponseData& reply) {
      onServerLogin(reply, sent, listener);
    };
    // A failed request leaves the stored token alone, so the retry sends the same one again.
    auto failed = [this, listener](const std::string&) {
      hideProgress();
      showRetry("无法连接至账户服务器", listener);
    };
    eng::Engine* e = &engine_;
    auto texts = [e](const ISrvMessageListener::TextTable& table) {
      CommonConfig::getInstance(*e).updateFromMaps(&table);
    };
    HttpService::postHttpLogin(engine_, sent, getBundleID(),
                               std::make_shared<SrvLoginListener>(answered, failed),
                               std::make_shared<SrvMessageListener>(texts));
    return;
  }
  firstRegister(std::move(listener));
}

// The first button repeats the whole login with the same listener, the second exits. The listener
// hears nothing of a failed attempt; it is called once a later one succeeds.
void AntiAddictionCore::showRetry(const char* text, std::shared_ptr<ISrvLoginListener> listener) {
  LimitTipDialog::showLimitTipDialog(
      engine_, e_DialogType::LOGIN_RETRY, 1, "温馨提示", text,
      actions([this, listener] { login(listener); }, [this] { handleExit(); }));
}

void AntiAddictionCore::onServerLogin(const LoginResponseData& reply, const std::string& token,
                                      std::shared_ptr<ISrvLoginListener> listener) {
  hideProgress();
  // An accepted reply with a type outside 0..4, such as 5, is also turned into a retry, but its
  // token stays stored.
  if (!reply.isIsok() || !valid_type(reply.getAccountType())) {
    kit_warning(engine_.log(), "AnitiAddictionCore:不能验证实名信息");
    // The service refused this token for good: forget it, so the retry asks for a new
    // registration instead of sending the same token again.
    if (!reply.isIsok()) UserService::setCurrentToken(engine_, "");
    showRetry("无法验证实名信息", listener);
    return;
  }
  kit_warning(engine_.log(), "AnitiAddictionCore:尝试登陆");
  // The user and the server time must be in place before startCountDown below, which reads both.
  resetUserInfo(token, reply.getAccountType(), reply.getAge());
  syncServerTime(reply.getSrvTime());
  saveUserInfo();
  UserService::setCurrentToken(engine_, token);
  // Closed before the login message is shown, so that the new notice is not the one swept away.
  LimitTipDialog::forceClose(engine_);
  showLoginMessage(reply.getAccountType(), 0, reply.getRestrictType());
  startCountDown(reply.getRestrictType());
  if (listener) listener->onResponse(reply);
}

// Types 0 to 3 get a notice; an adult gets none, and the in-gameplay flag is then left as it is.
// The middle parameter is not used.
void AntiAddictionCore::showLoginMessage(int accountType, int, int restrictType) {
  if (accountType >= kAdultType) return;
  const CommonConfig& config = CommonConfig::getInstance(engine_);
  // Until this runs, updateCountDownTips passes 0 to the label, even if the countdown has already
  // started.
  auto closed = [this] { AntiAddictionPlatform::SetLoginComplete(engine_, true); };
  if (accountType <= 0) {
    // A registration made here logs in again (without the game's listener, which has heard
    // already), so a new minor meets the play window at once.
    auto registered = [this] {
      AntiAddictionPlatform::SetLoginComplete(engine_, true);
      login(nullptr);
    };
    LimitTipDialog::showLimitTipDialog(engine_, e_DialogType::REAL_NAME_REGISTER, restrictType,
                                       config.getMentionTitle2(), config.getUnidentifyMessage(),
                                       actions(registered, closed));
    return;
  }
  // With restriction 1 the deny text stands alone; with 2, or any other value, the general text
  // and the strict login text are joined.
  std::string text = restrictType == 1
                         ? config.getDenyLoginMessage()
                         : config.getMentionMessage() + config.getStrictLoginMessage();
  LimitTipDialog::showLimitTipDialog(engine_, e_DialogType::TIME_LIMIT, restrictType,
                                     config.getMentionTitle2(), std::move(text),
                                     actions(closed, closed));
}

// Needs restriction 2 and a current user of type 3 or below, so an unregistered player of type 0
// is counted too. Restriction 1 or type 4 starts nothing.
void AntiAddictionCore::startCountDown(int restrictType) {
  if (restrictType != kLimitRestriction || !currentUser_ || currentUser_->accountType > 3) return;
  CountTimeService::start(engine_, getServerTime());
}

void AntiAddictionCore::firstRegister(std::shared_ptr<ISrvLoginListener> listener) {
  hideProgress();
  if (currentUser_) logout();
  kit_warning(engine_.log(), "AnitiAddictionCore:注册实名认证");
  LimitTipDialog::forceClose(engine_);
  const CommonConfig& config = CommonConfig::getInstance(engine_);
  auto registered = [this, listener] {
    // A reply from the real-name form has set currentUser_ by way of resetUserInfo. It is stored
    // here because the login that follows works from the store.
    if (currentUser_) {
      UserService::setCurrentToken(engine_, currentUser_->token);
      saveUserInfo();
    }
    login(listener);
  };
  LimitTipDialog::showLimitTipDialog(engine_, e_DialogType::REAL_NAME_REGISTER, 1,
                                     config.getMentionTitle2(), config.getUnidentifyMessage(),
                                     actions(registered, [this] { handleExit(); }));
}

// Clears only the user in memory: the token stays the current one in the store, so the next login
// resumes this player. For a foreign player nothing is written, and before init the call does
// nothing.
void AntiAddictionCore::logout() {
  if (!inited_) return;
  CountTimeService::stop(engine_);
  if (!isForeign_ && currentUser_) {
    UserService::setCurrentToken(engine_, currentUser_->token);
    UserService::saveUser(engine_, *currentUser_);
  }
  currentUser_.reset();
}

void AntiAddictionCore::setUser(const std::string& token, int type) {
  if (!UserService::validateToken(token) || !valid_type(type)) {
    kit_warning(engine_.log(), "AntiAddictionKit用户类型非法");
    currentUser_.reset();
    return;
  }
  if (!currentUser_) {
    // A stored record for this token keeps its other saved fields; an unknown token starts a fresh
    // record. If a user is already held, only its type changes below.
    currentUser_ = UserService::getUserData(engine_, token).value_or(UserData(token));
  }
  currentUser_->accountType = type;
}

void AntiAddictionCore::resetUserInfo(const std::string& token, int type, int age) {
  // Bad input also goes to setUser, which clears the user. The save at the end then finds none and
  // returns, so the store keeps what it had.
  if (!currentUser_ || !UserService::validateToken(token) || !valid_type(type)) {
    setUser(token, type);
  } else {
    currentUser_->accountType = type;
    currentUser_->age = age;
    currentUser_->token = token;
  }
  saveUserInfo();
}

void AntiAddictionCore::saveUserInfo() {
  if (!currentUser_) return;
  UserService::setCurrentToken(engine_, currentUser_->token);
  UserService::saveUser(engine_, *currentUser_);
}

void AntiAddictionCore::syncServerTime(int64_t seconds) {
  // A reply without a time gives 0 and falls back to the device clock, cut from milliseconds to
  // whole seconds: 5999 becomes 5.
  m_SrvTime = seconds > 0 ? seconds : engine_.clock().now_ms() / 1000;
}

// Returns the value of the last sync as it was, not moved on by the time since. If none was set,
// the device time is taken once and then kept.
int64_t AntiAddictionCore::getServerTime() {
  if (m_SrvTime <= 0) m_SrvTime = engine_.clock().now_ms() / 1000;
  return m_SrvTime;
}

void AntiAddictionCore::handleExit() {
  // With a callback, quitting is entirely the game's task and the kit does not quit as well.
  if (protectCallBack_) {
    protectCallBack_->onQuitGameProcess();
    return;
  }
  // No game callback: the application quits by itself, never an exit button that does nothing.
  try {
    vennix::VXCoreUtils::ExecApplicationQuit(engine_);
  } catch (const std::exception& e) {
    engine_.log().error(kit_line(std::string("quit through the platform failed: ") + e.what()));
    // The engine's own quit is the last resort when the platform's way throws.
    engine_.quit();
  }
}

void AntiAddictionCore::handleMessage(int type, const std::string& msg) {
  // Codes other than 500 are dropped, as is the message when there is no callback.
  if (type == 500 && protectCallBack_) protectCallBack_->onAntiAddictionResult(500, msg);
}

void AntiAddictionCore::setForeign(bool foreign) {
  isForeign_ = foreign;
  // Only the countdown stops here; the current user stays until logout or the next login. Passing
  // false does not start the countdown again.
  if (foreign) CountTimeService::stop(engine_);
}

}  // namespace game
