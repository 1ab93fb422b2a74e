// HTTP client implementation on libcurl's multi interface.
#include "engine/http/http_client.h"

#include <curl/curl.h>

#include <cmath>
#include <mutex>
#include <stdexcept>

#include "engine/core/guard.h"

namespace eng {

namespace {

// Runs HTTP transfers without blocking, driven by the engine's main-queue frame phase. send()
// configures an easy handle, adds it to the shared multi handle and files the Transfer under a new
// id; poll() then advances the transfers, turns ended ones into responses and calls their
// callbacks. abort() only sets a flag that the next poll() acts on, so completions are delivered
// from poll() alone. libcurl's global setup runs once, before its first use here.
void global_init() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      throw std::runtime_error("libcurl could not be initialised");
    }
  });
}

// Called once per received piece, so the body grows over several calls. Returning anything but the
// full byte count would make libcurl fail the transfer.
size_t append_body(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// Zero or a negative value gives 0, which libcurl reads as no limit for the whole transfer and as
// its built-in default for connecting. 1.5 gives 1500.
long to_ms(double seconds) {
  return seconds > 0 ? static_cast<long>(std::lround(seconds * 1000.0)) : 0L;
}

// Names and values are escaped before joining, so a separator inside them cannot split a field:
// ("a", "1 2") and ("b", "x&y") give "a=1%202&b=x%26y".
std::string encode_form(const std::vector<std::pair<std::string, std::string>>& form) {
  std::string out;
  for (auto& [name, value] : form) {
    if (!out.empty()) out += '&';
    out += url_encode(name) + '=' + url_encode(value);
  }
  return out;
}

}  // namespace

const char* to_string(HttpState state) {
  switch (state) {
    case HttpState::kFinished: return "finished";
    case HttpState::kError: return "error";
    case HttpState::kAborted: return "aborted";
    case HttpState::kConnectionTimedOut: return "connection timed out";
    case HttpState::kTimedOut: return "timed out";
  }
  return "?";
}

std::string url_encode(const std::string& text) {
  global_init();
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  if (!escaped) throw std::bad_alloc();
  // Copied first, because the buffer belongs to libcurl and must go back through curl_free.
  std::string out(escaped);
  curl_free(escaped);
  return out;
}

// State of one request. libcurl keeps raw pointers to body, post_data and error, so a Transfer
// must stay at one address while its handle is in use; holding it by unique_ptr ensures that when
// ownership moves.
struct HttpClient::Transfer {
  CURL* easy = nullptr;
  std::string body;
  std::string post_data;  // must outlive the transfer
  char error[CURL_ERROR_SIZE] = {};
  HttpCallback done;
  bool aborted = false;

  // The handle must have left the multi handle by now. It is null only if its creation failed.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

HttpClient::HttpClient(Engine& engine) : engine_(engine) {
  global_init();
  multi_ = curl_multi_init();
  if (!multi_) throw std::runtime_error("libcurl multi handle could not be made");
  // Registered last, so a constructor that throws leaves no hook with a dangling this.
  hook_ = engine_.add_frame_hook(FramePhase::kMainQueue, [this] { poll(); });
}

HttpClient::~HttpClient() {
  // The order matters: no more polls, then every easy handle leaves the multi handle, then the
  // easy handles are freed, and the multi handle goes last. Callbacks of unfinished requests are
  // not called.
  engine_.remove_frame_hook(hook_);
  auto* multi = static_cast<CURLM*>(multi_);
  for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(multi, transfer->easy);
  transfers_.clear();
  curl_multi_cleanup(multi);
}

HttpRequestId HttpClient::send(HttpRequest request, HttpCallback done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->done = std::move(done);
  CURL* easy = curl_easy_init();
  if (!easy) throw std::runtime_error("libcurl easy handle could not be made");
  // Owned from here on, so a later throw frees the handle.
  transfer->easy = easy;

  // libcurl copies this string, so request may end with the call.
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.follow_redirects ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  // Keeps libcurl from using signals for timeouts, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, to_ms(request.connect_timeout));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, to_ms(request.timeout));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &append_body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  if (request.method == HttpMethod::kPost) {
    // Filled before its address is passed on, since CURLOPT_POSTFIELDS does not copy; it must not
    // change afterwards.
    transfer->post_data = encode_form(request.form);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->post_data.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->post_data.c_str());
  }

  // Adding only queues the request; poll() moves the data. On failure the Transfer is freed and no
  // id is used up.
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    throw std::runtime_error("libcurl refused the request for " + request.url);
  }
  HttpRequestId id = next_id_++;
  transfers_.emplace(id, std::move(transfer));
  return id;
}

void HttpClient::abort(HttpRequestId id) {
  auto it = transfers_.find(id);
  // An unknown or already ended id is ignored. The map is left unchanged, and the callback still
  // comes, with kAborted.
  if (it != transfers_.end()) it->second->aborted = true;
}

HttpResponse HttpClient::finish(Transfer& transfer, int curl_code) {
  HttpResponse response;
  auto code = static_cast<CURLcode>(curl_code);
  if (code == CURLE_OK) {
    // Finished means that a complete response arrived, whatever its status: a 404 lands here too.
    response.state = HttpState::kFinished;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer.body);
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    // libcurl reports both limits with one code: the connection being up tells them apart.
    curl_off_t connected = 0, secured = 0;
    const char* scheme = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_CONNECT_TIME_T, &connected);
    curl_easy_getinfo(transfer.easy, CURLINFO_APPCONNECT_TIME_T, &secured);
    curl_easy_getinfo(transfer.easy, CURLINFO_SCHEME, &scheme);
    bool tls = scheme && std::string_view(scheme) == "HTTPS";
    // With tls set, the handshake must be complete as well: connected 40000 and secured 0 counts
    // as a connection timeout. Without tls, the same connected value alone means the overall limit
    // ran out.
    bool up = connected > 0 && (!tls || secured > 0);
    response.state = up ? HttpState::kTimedOut : HttpState::kConnectionTimedOut;
  } else {
    response.state = HttpState::kError;
    response.error = curl_easy_strerror(code);
    // The buffer may hold more detail than the general text; it starts empty because libcurl need
    // not write to it.
    if (transfer.error[0] != '\0') response.error += std::string("\n") + transfer.error;
  }
  return response;
}

void HttpClient::poll() {
  auto* multi = static_cast<CURLM*>(multi_);
  // Keeps ended transfers alive outside the map until their callbacks have run.
  std::vector<std::pair<std::unique_ptr<Transfer>, HttpResponse>> ended;

  // Aborted requests leave before any data moves, so one flagged before this pass reports kAborted
  // even if its answer was ready.
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    if (!it->second->aborted) {
      ++it;
      continue;
    }
    curl_multi_remove_handle(multi, it->second->easy);
    HttpResponse response;
    response.state = HttpState::kAborted;
    ended.emplace_back(std::move(it->second), std::move(response));
    it = transfers_.erase(it);
  }

  if (!transfers_.empty()) {
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
        if (it->second->easy != message->easy_handle) continue;
        // The result and the handle's details are read first, because the message is no longer
        // valid once the handle is removed.
        HttpResponse response = finish(*it->second, message->data.result);
        curl_multi_remove_handle(multi, it->second->easy);
        ended.emplace_back(std::move(it->second), std::move(response));
        transfers_.erase(it);
        // The erased iterator cannot be advanced, and a handle belongs to one transfer only.
        break;
      }
    }
  }

  // Completions run last: one may start new requests or abort others.
  for (auto& [transfer, response] : ended) {
    // An empty callback drops the response. The transfer has already left the map, so a callback
    // that aborts its own id has no effect.
    if (transfer->done) guarded(engine_.log(), "HTTP completion", [&] { transfer->done(response); });
  }
}

}  // namespace eng
