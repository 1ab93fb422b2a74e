// The publisher's web host: a setting of the run, shared by everything that talks to the
// publisher's service. One per engine instance (an engine service).
#pragma once

#include <string>

#include "engine/core/engine.h"

namespace vennix {

class PublisherHost : public eng::EngineService {
 public:
  // A release sets the publisher's address. Unset, every request fails at once without touching
  // the network, and the callers keep their built-in defaults.
  static constexpr const char* kDefaultUrl = "";

  explicit PublisherHost(eng::Engine&) {}

  // Scheme and host without a trailing slash, e.g. "https://example.com".
  const std::string& url() const { return url_; }
  void set_url(std::string url) { url_ = std::move(url); }

 private:
  std::string url_ = kDefaultUrl;
};

}  // namespace vennix
