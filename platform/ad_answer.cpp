// Scripted advert answers.
#include "platform/ad_answer.h"

namespace platform {

// Both answers are fixed step lists, and steps due on the same frame are sent in list order:
// close, then live.
AdAnswer AdAnswer::shown(int frames) {
  return AdAnswer({{0, kAdPauseObject, "SEND_GAME_PAUSE"},
                   {frames, kAdResultObject, "onADCloseCallback"},
                   {frames, kAdPauseObject, "SEND_GAME_LIVE"}});
}

AdAnswer AdAnswer::failed() {
  return AdAnswer({{0, kAdResultObject, "onShowFailedCallback"}});
}

}  // namespace platform
