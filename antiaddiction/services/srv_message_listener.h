// `ISrvMessageListener`: takes the replacement texts a service reply carries;
// `SrvMessageListener` is one built from an action (an empty action does nothing).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace game {

class ISrvMessageListener {
 public:
  using TextTable = std::map<std::string, std::string>;
  virtual ~ISrvMessageListener() = default;
  virtual void onUpdate(const TextTable& messages) = 0;
};

class SrvMessageListener : public ISrvMessageListener {
 public:
  using UpdateAction = std::function<void(const TextTable&)>;

  explicit SrvMessageListener(UpdateAction onUpdate) : onUpdate_(std::move(onUpdate)) {}

  void onUpdate(const TextTable& messages) override {
    if (onUpdate_) onUpdate_(messages);
  }

 private:
  UpdateAction onUpdate_;
};

}  // namespace game
