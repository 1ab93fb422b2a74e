// The advert wait view.
#include "frontend/ads/wait_adview.h"

#include "frontend/ui/utilitie.h"

namespace game {

// Drives one interstitial request per arming: StartPauseAds sets the flag, update adds up frame
// time, and InterstitialCall asks VideoAds and listens for a single result. StartPauseAds is also
// published as an operation, so it can be reached by name.
void WaitAdview::describe(eng::ClassBuilder<WaitAdview>& c) {
  c.op("StartPauseAds", &WaitAdview::StartPauseAds);
}

void WaitAdview::StartPauseAds() {
  log().debug("StartPauseAds");
  isadtime = true;
}

void WaitAdview::start() {
  log().debug(std::string("WaitAdviewWaitAdview === ") + (isadtime ? "True" : "False"));
}

void WaitAdview::update() {
  if (!isadtime) return;
  addTime += static_cast<float>(engine().time().delta_time());
  if (addTime >= kWaitSeconds) {
    isadtime = false;
    InterstitialCall();
    // Cleared so that the next arming counts from zero again.
    addTime = 0;
  }
}

void WaitAdview::InterstitialCall() {
  VideoAds::InterstitialShow(engine());
  VideoAds& ads = VideoAds::Instance(engine());
  // Subscribing after the request loses no result, because VideoAds raises the event from a posted
  // task and not inside InterstitialShow.
  ads.onInterstitialHandler.add(this, &WaitAdview::InterstitialHandler);
  subscribed_ = ads;
  object().set_active(false);
}

void WaitAdview::InterstitialHandler(VideoAds* sender, VideoAds::INTERSTITIAL_RESULT result) {
  // Each request adds one subscription, so each result takes one away.
  sender->onInterstitialHandler.remove(this, &WaitAdview::InterstitialHandler);
  log().debug(std::string("INTERSTITIAL_RESULT === ") + to_string(result));
  if (result == VideoAds::INTERSTITIAL_RESULT::FAILED) {
    Interstitialng();
  } else {
    Interstitiaclose();
    Utilitie::FireLog(engine(), "InterstitiailCall");
  }
}

void WaitAdview::Interstitiaclose() {
  log().debug("Interstitial動画再生 Close。");
  object().set_active(false);
}

void WaitAdview::Interstitialng() {
  log().debug("Interstitial動画再生できません。");
  object().set_active(false);
}

void WaitAdview::on_destroy() {
  // A view that leaves with its scene must not be called back by a result still to come.
  if (VideoAds* ads = subscribed_.get()) {
    // Repeats until nothing is removed, since several requests may have subscribed before their
    // results arrived.
    while (ads->onInterstitialHandler.remove(this, &WaitAdview::InterstitialHandler)) {
    }
  }
}

}  // namespace game
