// A listener for the end of one kind of kit server request, and one built from two actions (an
// action left empty does nothing). Each request kind names its own pair below its reply record.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace game {

template <typename Reply>
class ISrvResponseListener {
 public:
  virtual ~ISrvResponseListener() = default;
  virtual void onResponse(const Reply& data) = 0;
  virtual void onFail(const std::string& message) = 0;
};

template <typename Reply>
class SrvResponseListener : public ISrvResponseListener<Reply> {
 public:
  using ResponseAction = std::function<void(const Reply&)>;
  using FailAction = std::function<void(const std::string&)>;

  SrvResponseListener(ResponseAction onResponse, FailAction onFail)
      : onResponse_(std::move(onResponse)), onFail_(std::move(onFail)) {}

  void onResponse(const Reply& data) override {
    if (onResponse_) onResponse_(data);
  }
  void onFail(const std::string& message) override {
    if (onFail_) onFail_(message);
  }

 private:
  ResponseAction onResponse_;
  FailAction onFail_;
};

}  // namespace game
