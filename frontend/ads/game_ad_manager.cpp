// The game's advert policy.
#include "frontend/ads/game_ad_manager.h"

#include <cctype>
#include <climits>

#include "vennix/ads/vennix_ad_mgr.h"
#include "vennix/core/game_consts.h"
#include "vennix/core/vx_core_utils.h"
#include "vennix/prefs/x_player_prefs.h"
#include "vennix/trackers/vennix_tracker_mgr.h"
#include "vennix/web/seltro_ad_adc.h"

namespace game {

namespace {

using vennix::VennixAdMgr;

// A whole number in text, as the service writes it (blanks around it and a sign allowed);
// 0 for anything else, an out-of-range number included.
int32_t parse_whole_number(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  bool negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
  // Covers empty or blank text as well as a sign with no digits after it.
  if (begin == end) return 0;
  int64_t value = 0;
  for (size_t i = begin; i < end; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
    value = value * 10 + (text[i] - '0');
    // Checked after each digit, so a long run of digits cannot overflow the 64-bit value. One
    // above INT_MAX is let through here because "-2147483648" needs it; without the minus sign the
    // test below turns it down.
    if (value > static_cast<int64_t>(INT_MAX) + 1) return 0;
  }
  value = negative ? -value : value;
  if (value > INT_MAX || value < INT_MIN) return 0;
  return static_cast<int32_t>(value);
}

}  // namespace

void GameAdManager::Init() {
  isAdRemoved = vennix::XPlayerPrefs::GetInt(engine(), kAdRemoveKey, 0) == 1;
  // Returning here leaves isInit false, so RequestAds keeps refusing in this session until Init
  // runs again with the flag cleared.
  if (isAdRemoved) return;
  log().debug("GameAdManager init");
  // Must be set before RequestAds is called below, which gives up while it is false.
  isInit = true;
  VennixAdMgr::Instance(engine()).Init();
  RequestAds();
}

void GameAdManager::RequestAds() {
  if (!isInit) {
    log().error("GameAdManager is not init, return");
    return;
  }
  if (isAdRemoved) return;
  FetchAdConfig();
  log().debug("GameAdManager RequestAds");
  VennixAdMgr& ads = VennixAdMgr::Instance(engine());
  ads.GetBannerPlugin().SetBannerLayout(static_cast<int32_t>(vennix::VennixAdBannerGravity::BOTTOM),
                                        320, 50);
  // The banner, interstitial and video are requested here ahead of time; the Show methods come
  // later and rely on these requests.
  ads.GetBannerPlugin().RequestBanner();
  ads.GetInstPlugin().RequestInterstitial();
  ads.GetRewardPlugin().RequestReward();
}

void GameAdManager::FetchAdConfig() {
  eng::Engine& engine = this->engine();
  const std::string& bundle_id = vennix::GameConsts::BUNDLE_ID(engine);
  std::string channel_id = vennix::VennixTrackerMgr::Instance(engine).GetChannelID();
  vennix::SeltroAdAdc::FetchSeltroAdcInfo(
      engine, bundle_id, channel_id,
      [&engine, bundle_id, channel_id](const std::optional<vennix::WebAdInfo>& info) {
        if (!info) return;
        int32_t rate = parse_whole_number(info->cfg_show_rate);
        int32_t interval = parse_whole_number(info->inst_interval);
        // Unreadable text was parsed to 0, so this test also keeps the current threshold for a bad
        // reply: "5" replaces the default 3, "abc" changes nothing. The interval is judged
        // separately below.
        if (rate > 0) {
          engine.log().debug("[FetchAdConfig] fetch adc info, inst count :" +
                             std::to_string(rate) + ", inst interval :" +
                             std::to_string(interval) + ", bundleID:" + bundle_id +
                             ", channelID:" + channel_id);
          pacing(engine).mDefaultInstCounter = rate;
        }
        if (interval > 0) {
          // Written in both places because CheckInterstitialTime reads the stored preference, not
          // the pacing figure.
          vennix::XPlayerPrefs::SetInt(engine, kInstIntervalKey, interval);
          pacing(engine).inst_interval = interval;
        }
      },
      [&engine](const std::string& error) {
        engine.log().error("[FetchAdConfig] ERROR " + error);
      });
}

void GameAdManager::ShowBanner() {
  if (isAdRemoved) return;
  log().debug("[GameAdManager]Show Banner ad");
  VennixAdMgr::Instance(engine()).GetBannerPlugin().ShowBanner();
}

// Unlike ShowBanner, this does not look at the removal flag, so a banner already on screen can
// still be taken down after adverts were removed.
void GameAdManager::RemoveBanner() {
  log().debug("[GameAdManager]Remove Banner ad");
  VennixAdMgr::Instance(engine()).GetBannerPlugin().HideBanner();
}

void GameAdManager::HideBannerForSeconds(int seconds) {
  if (isAdRemoved) return;
  log().debug("Hide Banner ad");
  start_routine(HideBannerRoutine(seconds));
}

eng::Routine GameAdManager::HideBannerRoutine(int seconds) {
  co_await eng::next_frame();
  VennixAdMgr::Instance(engine()).GetBannerPlugin().HideBanner();
  co_await eng::wait_seconds(seconds);
  co_await eng::wait_seconds(1.0);
  VennixAdMgr::Instance(engine()).GetBannerPlugin().ShowBanner();
}

void GameAdManager::ShowInterstitial(AdAction close, AdAction failure) {
  if (!isInit) {
    log().debug("GameAdManager is not init, return");
    // Callers continue their flow from close, so it runs even though nothing was shown; failure is
    // not called on this path.
    if (close) close();
    return;
  }
  if (isAdRemoved) {
    if (close) close();
    return;
  }
  log().debug("Show Interstitial ad");
  eng::Engine& engine = this->engine();
  VennixAdMgr::Instance(engine).GetInstPlugin().ShowInterstitial(
      [&engine, close] {
        vennix::VennixTrackerMgr::Instance(engine).GetPlugin().OnRecordAdEvent(
            vennix::ADAnalyticsType::INST, true);
        if (close) close();
      },
      [failure] {
        if (failure) failure();
      });
}

void GameAdManager::ShowVideo(AdAction success, AdAction failure) {
  if (isAdRemoved) {
    // The game is laid out in portrait only, so there is no orientation to restore here.
    log().debug("video ad is removed, pass");
    // With adverts removed the player gets the reward without a video, and no advert event is
    // recorded.
    if (success) success();
    return;
  }
  log().debug("Show video ad");
  eng::Engine& engine = this->engine();
  vennix::VennixAdTemplate& reward = VennixAdMgr::Instance(engine).GetRewardPlugin();
  if (reward.IsVideoAdAvaliable()) {
    reward.ShowRewardAd(
        [&engine, success] {
          vennix::VennixTrackerMgr::Instance(engine).GetPlugin().OnRecordAdEvent(
              vennix::ADAnalyticsType::VIDEO, true);
          if (success) success();
        },
        [failure] {
          if (failure) failure();
        });
    return;
  }
  vennix::VXCoreUtils::ShowAlertDialog(engine, "网络错误", "暂时无法显示广告，请稍后重试");
  // Asks for another video so that a later try may find one; this try still ends in failure.
  reward.RequestReward();
  if (failure) failure();
}

bool GameAdManager::IsVideoAdAvaliable() {
  return VennixAdMgr::Instance(engine()).GetRewardPlugin().IsVideoAdAvaliable();
}

bool GameAdManager::CheckInterstitialTime() {
  int32_t interval = vennix::XPlayerPrefs::GetInt(engine(), kInstIntervalKey, 60);
  auto t = static_cast<float>(engine().time().unscaled_time());
  // A pass starts a new wait, so ask only when an interstitial would really follow. With the
  // default of 60 and the lock at 0, a call at 60 seconds fails, one at 61 passes, and the next
  // can pass only after 121. The clock is unscaled, so slowing or pausing game time does not delay
  // it.
  if (static_cast<float>(interval) < t - mTimeLock) {
    mTimeLock = t;
    return true;
  }
  return false;
}

bool GameAdManager::IsAdRemoved() {
  // Reads the preference again and refreshes the cached flag that the other methods test.
  isAdRemoved = vennix::XPlayerPrefs::GetInt(engine(), kAdRemoveKey, 0) == 1;
  return isAdRemoved;
}

void GameAdManager::SetAdRemove(bool removed) {
  vennix::XPlayerPrefs::SetInt(engine(), kAdRemoveKey, removed ? 1 : 0);
  // Saved at once rather than left for a later save, so the choice is not held only in memory.
  vennix::XPlayerPrefs::Save(engine());
  isAdRemoved = removed;
}

void GameAdManager::ReportCustomEvent(const std::string& eventId,
                                      const vennix::AdValueMap& valueMap) {
  VennixAdMgr::Instance(engine()).GetRewardPlugin().ReportCustomEvent(eventId, valueMap);
}

}  // namespace game
