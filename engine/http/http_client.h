// HTTP client on libcurl's multi interface: GET and form POST, polled once per frame, completion
// callbacks on the main thread. A frame never blocks on the network.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace eng {

enum class HttpMethod { kGet, kPost };

struct HttpRequest {
  HttpMethod method = HttpMethod::kGet;
  std::string url;
  // Fields of a POST, sent as application/x-www-form-urlencoded (names and values are encoded).
  std::vector<std::pair<std::string, std::string>> form;
  // Seconds; 0 means no limit. The connect limit covers name lookup, TCP and TLS handshakes; the
  // total limit covers the whole exchange, a streamed reply body included.
  double connect_timeout = 0;
  double timeout = 0;
  // Off: a redirect reply is the request's answer (kFinished with its 3xx status), for callers
  // whose address rule must hold for every hop.
  bool follow_redirects = true;
};

// How a request ended. Exactly one completion per request.
enum class HttpState {
  kFinished,             // a reply arrived; see `status`
  kError,                // the exchange failed (refused, reset, TLS, name lookup, ...)
  kAborted,              // `abort` was called
  kConnectionTimedOut,   // the connect limit passed before the connection was up
  kTimedOut,             // the total limit passed after the connection was up
};
const char* to_string(HttpState state);

struct HttpResponse {
  HttpState state = HttpState::kError;
  long status = 0;     // HTTP status of a finished request
  std::string body;    // reply bytes of a finished request
  std::string error;   // what went wrong for kError: libcurl's text, then its detail line
  // A finished request with a 2xx status.
  bool ok() const { return state == HttpState::kFinished && status >= 200 && status < 300; }
};

using HttpRequestId = uint64_t;
using HttpCallback = std::function<void(const HttpResponse&)>;

// Percent-encodes everything but the unreserved characters (RFC 3986), for query values.
std::string url_encode(const std::string& text);

// One per engine (`engine.service<HttpClient>()`). Requests are driven from a frame hook in the
// main-queue phase; each completion runs there, isolated like every callback (an exception is
// logged). TLS peer and host checks stay on; only http and https are spoken, redirects included (followed unless the request
// says otherwise).
class HttpClient : public EngineService {
 public:
  explicit HttpClient(Engine& engine);
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts the request on the next poll; `done` runs once, on a later frame. Requests still
  // running when the engine ends are dropped without completion.
  HttpRequestId send(HttpRequest request, HttpCallback done);
  // Ends a running request; its completion (kAborted) runs on the next poll. Unknown ids are
  // ignored.
  void abort(HttpRequestId id);
  size_t pending() const { return transfers_.size(); }

  // Advances every transfer without waiting and runs the completions of those that ended.
  // Called by the frame hook; tests may call it directly.
  void poll();

 private:
  struct Transfer;

  HttpResponse finish(Transfer& transfer, int curl_code);

  Engine& engine_;
  void* multi_;  // CURLM*, kept opaque so the header does not pull in libcurl
  int hook_ = 0;
  HttpRequestId next_id_ = 1;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace eng
