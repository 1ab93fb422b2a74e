// Multicast event: handlers added and removed by token or by identity (owner + member); raising
// iterates a snapshot, so a handler may remove itself or add others.
#pragma once

#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/guard.h"

namespace eng {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = int;

  Token add(Handler handler) { return add_entry(std::move(handler), nullptr, {}); }

  // Identity-keyed handler: `remove(owner, method)` removes it again (like a delegate of a
  // method on an instance). Adding the same identity twice keeps two entries, as delegates do.
  template <typename T, typename M>
  Token add(T* owner, M method) {
    return add_entry([owner, method](Args... args) { (owner->*method)(args...); }, owner,
                     identity_of(method));
  }
  template <typename T, typename M>
  bool remove(T* owner, M method) {
    auto id = identity_of(method);
    // The last matching entry goes first, as with delegate removal.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if ((*it)->owner == owner && (*it)->identity == id) {
        (*it)->removed = true;
        entries_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }

  bool remove(Token token) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->token == token) {
        (*it)->removed = true;
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }

  void clear() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }

  // Handlers removed during the raise are skipped; handlers added during it run next time.
  // A handler's exception ends the raise and reaches the raiser (as with a delegate).
  void raise(Args... args) const {
    auto snapshot = entries_;
    for (auto& entry : snapshot) {
      if (!entry->removed) entry->handler(args...);
    }
  }
  // Same, for the engine's own raises at callback boundaries: a handler's exception is logged
  // as "<where>: <what>" and the next handler still runs.
  void raise_isolated(Log& log, std::string_view where, Args... args) const {
    auto snapshot = entries_;
    for (auto& entry : snapshot) {
      if (!entry->removed) guarded(log, where, [&] { entry->handler(args...); });
    }
  }
  void operator()(Args... args) const { raise(args...); }

  // As `raise`, but an exception from one handler goes to `on_error(what)` and the next handler
  // still runs (for callback boundaries such as button listeners).
  template <typename OnError>
  void raise_catching(OnError&& on_error, Args... args) const {
    auto snapshot = entries_;
    for (auto& entry : snapshot) {
      if (entry->removed) continue;
      try {
        entry->handler(args...);
      } catch (const std::exception& e) {
        on_error(std::string(e.what()));
      } catch (...) {
        on_error(std::string("unknown exception"));
      }
    }
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    Handler handler;
    const void* owner;
    std::vector<unsigned char> identity;
    Token token;
    bool removed = false;
  };

  template <typename M>
  static std::vector<unsigned char> identity_of(M method) {
    std::vector<unsigned char> bytes(sizeof(M));
    std::memcpy(bytes.data(), &method, sizeof(M));
    return bytes;
  }

  Token add_entry(Handler handler, const void* owner, std::vector<unsigned char> identity) {
    auto entry = std::make_shared<Entry>(Entry{std::move(handler), owner, std::move(identity),
                                               next_token_});
    entries_.push_back(entry);
    return next_token_++;
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  Token next_token_ = 1;
};

}  // namespace eng
