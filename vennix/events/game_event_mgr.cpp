// The event bus: subscription, the firing walk and clean-up.
#include "vennix/events/game_event_mgr.h"

#include <algorithm>

#include "vennix/core/framework_log.h"

namespace vennix {

namespace {
// Keeps one ordered listener list per integer key, such as 2 × 65536 + 1000 = 132072 for
// PAUSE_GAME on AUDIO_EVT. Subscribing creates the list on demand; sending looks it up and leaves
// the walk to the list. Listeners may change the list or the map during their own call, so a send
// holds both the list and the running listener by shared pointer.
constexpr size_t kInitialKeys = 50;
}  // namespace

GameEventMgr::GameEventMgr() {
  mAllListenerMap.reserve(kInitialKeys);
}

// ---- ListenerWrap -------------------------------------------------------------------------

bool GameEventMgr::ListenerWrap::Add(const OnEvent& listener) {
  for (auto& held : mEventList) {
    // Equality compares target and method, so a second OnEvent built for the same method counts as
    // a duplicate.
    if (*held == listener) return false;
  }
  mEventList.push_back(std::make_shared<OnEvent>(listener));
  return true;
}

void GameEventMgr::ListenerWrap::Remove(const OnEvent& listener) {
  auto it = std::find_if(mEventList.begin(), mEventList.end(),
                         [&](auto& held) { return *held == listener; });
  if (it != mEventList.end()) mEventList.erase(it);
}

// Compares addresses, not values: a listener removed and subscribed again is a new entry here.
ptrdiff_t GameEventMgr::ListenerWrap::index_of(const OnEvent* listener) const {
  for (size_t i = 0; i < mEventList.size(); ++i) {
    if (mEventList[i].get() == listener) return static_cast<ptrdiff_t>(i);
  }
  return -1;
}

void GameEventMgr::ListenerWrap::Fire(int32_t key, const EventParams& params) {
  // The walk follows the list as it is after each call: it goes on with the listener now after
  // the current one, or, when the current one left the list, with the one that followed it
  // before the call (if that one is still subscribed).
  auto next_of = [this](const OnEvent* listener) -> std::shared_ptr<OnEvent> {
    ptrdiff_t i = index_of(listener);
    if (i < 0 || static_cast<size_t>(i) + 1 >= mEventList.size()) return nullptr;
    return mEventList[static_cast<size_t>(i) + 1];
  };
  std::shared_ptr<OnEvent> current = mEventList.empty() ? nullptr : mEventList.front();
  while (current) {
    // Taken before the call because a listener that removes itself loses its position. With A, B,
    // C, if A removes itself, the lookup after the call finds nothing and B is used; if A removes
    // only B, that lookup finds C.
    std::shared_ptr<OnEvent> remembered = next_of(current.get());
    (*current)(key, params);
    std::shared_ptr<OnEvent> following = next_of(current.get());
    if (!following && index_of(current.get()) < 0 && remembered &&
        index_of(remembered.get()) >= 0) {
      following = remembered;
    }
    current = std::move(following);
  }
}

// ---- GameEventMgr -------------------------------------------------------------------------

bool GameEventMgr::out_of_range(const std::string& name) {
  FrameworkLog::warning("键值超出TEventLayer的极限范围:" + name);
  // Constant, so Subscribe and Send can return this call directly as their refusal.
  return false;
}

bool GameEventMgr::subscribe(int32_t id, const std::string& name, const OnEvent& listener,
                             Layer layer) {
  auto& wrap = mAllListenerMap[KeyOf(id, layer)];
  if (!wrap) wrap = std::make_shared<ListenerWrap>();
  if (!wrap->Add(listener)) {
    FrameworkLog::warning("Already Register Same Event:" + name);
    return false;
  }
  return true;
}

void GameEventMgr::unsubscribe(int32_t id, const OnEvent& listener, Layer layer) {
  auto it = mAllListenerMap.find(KeyOf(id, layer));
  if (it != mAllListenerMap.end()) it->second->Remove(listener);
}

bool GameEventMgr::send(int32_t id, Layer layer, const EventParams& params) {
  int32_t key = KeyOf(id, layer);
  auto it = mAllListenerMap.find(key);
  if (it == mAllListenerMap.end()) return false;
  // The iterator must not be used after the walk: a listener subscribing to a new key can rehash
  // the map, and a clean-up can erase the entry. The walk then finishes on this copy.
  std::shared_ptr<ListenerWrap> wrap = it->second;
  wrap->Fire(key, params);
  return true;
}

void GameEventMgr::CleanUp(Layer layer) {
  // AUDIO_EVT gives 131072 to 196608, the upper end included because id 65536 is accepted.
  int64_t low = static_cast<int64_t>(layer) * TEventLayer::maxEventCount;
  int64_t high = low + TEventLayer::maxEventCount;
  std::erase_if(mAllListenerMap,
                [&](auto& entry) { return entry.first >= low && entry.first <= high; });
}

void GameEventMgr::CleanUpAll() {
  mAllListenerMap = {};
  mAllListenerMap.reserve(kInitialKeys);
}

}  // namespace vennix
