// The publisher's web host: a setting of the run, shared by everything that talks to the
// publisher's service. One per engine instance (an engine service).
#pragma once

#include <string>

#include "engine/core/engine.h"

namespace vennix {

class PublisherHost : public eng::EngineService {
 public:
  // The release build sets the publisher's address; the default is a reserved example name that
  // reaches no one, so an unconfigured run fails its requests and keeps the built-in defaults.
  static constexpr const char* kDefaultUrl = "https://api.tarvik.example";

  explicit PublisherHost(eng::Engine&) {}

  // Scheme and host without a trailing slash, e.g. "https://example.com".
  const std::string& url() const { return url_; }
  void set_url(std::string url) { url_ = std::move(url); }

 private:
  std::string url_ = kDefaultUrl;
};

}  // namespace vennix
