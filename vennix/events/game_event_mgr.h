// `GameEventMgr`: the framework's publish-and-subscribe bus, a process-wide plain-object
// singleton. Listeners subscribe to a key, layer × 65536 + id; sending calls a key's listeners
// in order. A listener may subscribe or unsubscribe listeners of the key being sent: one
// appended is reached in the same send, and one that unsubscribes itself does not cut the walk
// short. A listener's failure leaves the send and reaches the sender. Main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vennix/core/singleton.h"
#include "vennix/events/on_event.h"
#include "vennix/events/t_event_layer.h"
#include "vennix/events/t_global_events.h"

namespace vennix {

class GameEventMgr : public Singleton<GameEventMgr> {
  friend class SingletonCreator;

 public:
  using Layer = TEventLayer::LayerEnum;

  // The listeners of one key, in subscription order, each held once.
  class ListenerWrap {
   public:
    bool Add(const OnEvent& listener);
    void Remove(const OnEvent& listener);
    void Fire(int32_t key, const EventParams& params);
    size_t size() const { return mEventList.size(); }

   private:
    ptrdiff_t index_of(const OnEvent* listener) const;
    std::vector<std::shared_ptr<OnEvent>> mEventList;
  };

  // False, with a warning, when the id exceeds 65536 or the listener is already subscribed to
  // the key; true when it was added at the end of the key's list.
  bool Subscribe(TGlobalEvents id, const OnEvent& listener, Layer layer) {
    return subscribe(static_cast<int32_t>(id), to_string(id), listener, layer);
  }
  template <std::integral Id>
  bool Subscribe(Id id, const OnEvent& listener, Layer layer) {
    if (std::cmp_greater(id, TEventLayer::maxEventCount)) return out_of_range(std::to_string(id));
    return subscribe(static_cast<int32_t>(id), std::to_string(id), listener, layer);
  }

  // Removes the listener from the key's list when both exist; an emptied list stays.
  void Unsubscribe(TGlobalEvents id, const OnEvent& listener, Layer layer) {
    unsubscribe(static_cast<int32_t>(id), listener, layer);
  }
  template <std::integral Id>
  void Unsubscribe(Id id, const OnEvent& listener, Layer layer) {
    if (std::cmp_greater(id, TEventLayer::maxEventCount)) return;
    unsubscribe(static_cast<int32_t>(id), listener, layer);
  }

  // False (with the range warning) when the id exceeds 65536, false when the key has no list;
  // otherwise every listener is called and the answer is true, also for an emptied list.
  bool Send(TGlobalEvents id, Layer layer, const EventParams& params = {}) {
    return send(static_cast<int32_t>(id), layer, params);
  }
  template <std::integral Id>
  bool Send(Id id, Layer layer, const EventParams& params = {}) {
    if (std::cmp_greater(id, TEventLayer::maxEventCount)) return out_of_range(std::to_string(id));
    return send(static_cast<int32_t>(id), layer, params);
  }

  // Removes every list whose key lies in the layer's range (both ends included).
  void CleanUp(Layer layer);
  void CleanUpAll();
  void InitModule() {}

  static int32_t KeyOf(int32_t id, Layer layer) {
    return static_cast<int32_t>(static_cast<int64_t>(layer) * TEventLayer::maxEventCount + id);
  }
  // Keys that currently have a list (tests).
  bool HasList(int32_t key) const { return mAllListenerMap.count(key) != 0; }

 private:
  GameEventMgr();

  bool subscribe(int32_t id, const std::string& name, const OnEvent& listener, Layer layer);
  void unsubscribe(int32_t id, const OnEvent& listener, Layer layer);
  bool send(int32_t id, Layer layer, const EventParams& params);
  bool out_of_range(const std::string& name);

  // Lists are shared so that a send survives a listener cleaning its key up.
  std::unordered_map<int32_t, std::shared_ptr<ListenerWrap>> mAllListenerMap;
};

}  // namespace vennix
