// The kit's service requests: request JSON, the POST and the reading of replies.
#include "antiaddiction/services/http_service.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "antiaddiction/core/kit_log.h"
#include "engine/core/base64.h"
#include "engine/http/http_client.h"
#include "vennix/web/publisher_host.h"

namespace game {

namespace {

// Sends the login and registration requests and hands their outcome to listeners. Both build
// ordered fields that pass through `sendJsonRequest`, as escaped JSON in Base64, to
// `processUrlPost`, which checks the address, posts the form and sorts the reply into success or
// failure. On success `read_reply` decodes the body into a record, and the message listener gets
// its texts before the request listener gets the record. The callbacks hold the engine by
// reference and the listeners by shared pointer, so the engine must outlive a pending request.
constexpr const char* kPostFailed = "post方式请求失败, 错误http代码 {0}";
constexpr const char* kNoAnswer = "服务器无响应 ,错误http代码 {0}";
constexpr const char* kNetworkError = "网络错误， 暂时无法访问";
constexpr const char* kBadData = "服务器数据错误";
// Only these members of a reply's "Message" object are passed on; others are ignored.
constexpr const char* kMessageKeys[] = {"denyLoginMessage",   "unidentifyMessage",
                                        "strictLoginMessage", "strictLimitMessage",
                                        "mentionMessage",     "strictRemainMessage"};

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string trim(const std::string& text) {
  auto first = std::find_if_not(text.begin(), text.end(), is_blank);
  // `base()` turns the reverse position into the end just past the last non-blank. For all-blank
  // text `first` is the end and `last` the beginning, so the comparison below yields an empty
  // string.
  auto last = std::find_if_not(text.rbegin(), text.rend(), is_blank).base();
  return first < last ? std::string(first, last) : std::string();
}

// Line breaks anywhere and blanks around the address are dropped.
std::string clean_url(const std::string& url) {
  std::string out;
  for (char c : url) {
    if (c != '\r' && c != '\n') out.push_back(c);
  }
  return trim(out);
}

std::string lowercase(std::string text) {
  // The cast to unsigned char is needed because `tolower` is undefined for negative values, which
  // bytes above 127 can be in a plain char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// https anywhere; plain http only to this machine, where nothing crosses a network.
bool allowed_address(const std::string& url) {
  std::string lower = lowercase(url);
  if (lower.starts_with("https://")) return lower.size() > 8;
  constexpr std::string_view kHttp = "http://";
  if (!lower.starts_with(kHttp)) return false;
  // The authority ends at the first "/", "?" or "#"; without one the length is huge and `substr`
  // clamps it to the end of the text.
  std::string authority =
      lower.substr(kHttp.size(), lower.find_first_of("/?#", kHttp.size()) - kHttp.size());
  if (authority.find('@') != std::string::npos) return false;
  // "localhost:8080" is cut at the colon, while "[::1]:8080" is cut after the bracket because the
  // address itself contains colons. A missing "]" gives an empty host, which is refused. The whole
  // host must match, so "localhost.other" fails too.
  std::string host = authority.starts_with("[") ? authority.substr(0, authority.find(']') + 1)
                                                : authority.substr(0, authority.find(':'));
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string with_status(const char* text, long status) {
  std::string out = text;
  // The text must contain "{0}": otherwise `find` returns npos and `replace` throws. With status
  // 404 the placeholder becomes "404".
  out.replace(out.find("{0}"), 3, std::to_string(status));
  return out;
}

HttpService::StringTable outcome(std::string result, long status) {
  return {{"result", std::move(result)}, {"code", std::to_string(status)}};
}

// The reply's JSON text; nullopt when it is not Base64. Line breaks and blanks around the
// Base64 are allowed, as lenient decoders accept them.
std::optional<std::string> decode_reply(const std::string& text) {
  std::string compact;
  for (char c : text) {
    if (!is_blank(c)) compact.push_back(c);
  }
  auto bytes = eng::base64_decode(compact);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// Reads one reply: the JSON text on success; on failure logs why (never the reply itself,
// which holds tokens) and tells the listener the data is bad.
template <typename Record, typename Listener>
std::optional<std::string> read_reply(eng::Engine& engine, const HttpService::StringTable& result,
                                      Record& record, const std::shared_ptr<Listener>& listener,
                                      const char* what) {
  std::optional<std::string> json = decode_reply(result.at("result"));
  std::string reason = "not Base64";
  if (json) {
    try {
      // The record is assigned only after `FromJson` has returned, so a throw leaves the caller's
      // record as it was.
      record = Record::FromJson(*json);
      return json;
    } catch (const nlohmann::json::exception& e) {
      // Only the numeric id is logged, since the exception's own text can quote pieces of the
      // reply.
      reason = "not a reply object (json error " + std::to_string(e.id) + ")";
    }
  }
  engine.log().error(kit_line(std::string(what) + " reply unreadable: " + reason));
  if (listener) listener->onFail(kBadData);
  return std::nullopt;
}

void report_messages(const std::shared_ptr<ISrvMessageListener>& listener,
                     const std::string& json) {
  if (!listener) return;
  HttpService::StringTable messages = HttpService::getMessages(json);
  // A reply without usable texts does not call the listener at all, so `onUpdate` gets at least
  // one entry.
  if (!messages.empty()) listener->onUpdate(messages);
}

}  // namespace

std::string HttpService::LOGIN_URL(eng::Engine& engine) {
  return engine.service<vennix::PublisherHost>().url() + kServicePath;
}

std::string HttpService::REGISTER_URL(eng::Engine& engine) {
  return LOGIN_URL(engine);
}

void HttpService::postHttpLogin(eng::Engine& engine, const std::string& token,
                                const std::string& bundleId,
                                std::shared_ptr<ISrvLoginListener> requestListener,
                                std::shared_ptr<ISrvMessageListener> messageListener) {
  RequestFields fields = {{"state", "login"}, {"token", token}, {"bundleId", bundleId}};
  // The token is captured by value because the answer arrives after this call has returned and the
  // caller's string may be gone.
  auto answered = [&engine, token, requestListener, messageListener](const StringTable& result) {
    if (!result.contains("result")) return;
    LoginResponseData data;
    std::optional<std::string> json = read_reply(engine, result, data, requestListener, "login");
    if (!json) return;
    // The token sent is put on the record before any listener is called, so `onResponse` sees the
    // finished record.
    data.setToken(token);
    data.checkSimulateData(engine);
    report_messages(messageListener, *json);
    if (requestListener) requestListener->onResponse(data);
  };
  // The log gets the text with the HTTP status, while the listener gets one general network
  // message for every kind of failure.
  auto failed = [&engine, requestListener](const StringTable& result) {
    engine.log().error(result.at("result"));
    if (requestListener) requestListener->onFail(kNetworkError);
  };
  sendJsonRequest(engine, fields, LOGIN_URL(engine), std::move(answered), std::move(failed));
}

void HttpService::postHttpRegister(eng::Engine& engine, const std::string& cardNo,
                                   const std::string& realName, const std::string& bundleId,
                                   std::shared_ptr<ISrvRegisterListener> requestListener,
                                   std::shared_ptr<ISrvMessageListener> messageListener) {
  // Blanks are trimmed only at the ends; those inside the number or name are sent as given.
  RequestFields fields = {{"state", "register"},
                          {"cardNo", trim(cardNo)},
                          {"realName", trim(realName)},
                          {"bundleId", bundleId}};
  // Unlike the login, nothing is added to the record here: its token is the one in the reply, or
  // empty if the reply has none.
  auto answered = [&engine, requestListener, messageListener](const StringTable& result) {
    if (!result.contains("result")) return;
    RegisterResponseData data;
    std::optional<std::string> json =
        read_reply(engine, result, data, requestListener, "registration");
    if (!json) return;
    report_messages(messageListener, *json);
    if (requestListener) requestListener->onResponse(data);
  };
  auto failed = [&engine, requestListener](const StringTable& result) {
    engine.log().error("[Register Error] " + result.at("result"));
    if (requestListener) requestListener->onFail(kNetworkError);
  };
  sendJsonRequest(engine, fields, REGISTER_URL(engine), std::move(answered), std::move(failed));
}

std::string HttpService::RequestJson(const RequestFields& fields) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // The ordered object keeps the fields in the order given. A repeated key would overwrite the
  // earlier value and keep the first position.
  for (const auto& [key, value] : fields) json[key] = value;
  std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // A "/" can only stand inside a key or value here, so every one is escaped.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // The value "a/b" goes out as "a\/b", which a JSON parser reads back as "a/b".
    if (c == '/') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

void HttpService::sendJsonRequest(eng::Engine& engine, const RequestFields& fields,
                                  const std::string& url, Handler onSuccess, Handler onFail) {
  processUrlPost(engine, url, eng::base64_encode(RequestJson(fields)), std::move(onSuccess),
                 std::move(onFail));
}

void HttpService::processUrlPost(eng::Engine& engine, const std::string& url,
                                 const std::string& base64, Handler onSuccess, Handler onFail) {
  eng::HttpRequest request;
  request.method = eng::HttpMethod::kPost;
  // Cleaning comes before the address check, so the text that is checked is exactly the text that
  // is sent.
  request.url = clean_url(url);
  request.form = getRequestData({{"params", base64}});
  request.connect_timeout = kTimeoutSeconds;
  request.timeout = kTimeoutSeconds;
  // A redirect could carry the form to an address this rule refuses (a 307 re-sends the body),
  // so none is followed and a redirect reply counts as no answer.
  request.follow_redirects = false;
  if (!allowed_address(request.url)) {
    engine.log().error(kit_line("the service address is not https; request not sent"));
    // The refusal is queued instead of called directly, so `onFail` does not run inside this call
    // and callers see the same order as with a real request.
    engine.main_queue().post([onFail = std::move(onFail)] {
      if (onFail) onFail(outcome(with_status(kNoAnswer, 0), 0));
    });
    return;
  }
  engine.service<eng::HttpClient>().send(
      std::move(request), [onSuccess = std::move(onSuccess),
                           onFail = std::move(onFail)](const eng::HttpResponse& reply) {
        switch (reply.state) {
          case eng::HttpState::kFinished:
            // Redirects are sorted out first, because the test for statuses below 400 would
            // otherwise count them as success. A 302 is reported with code "0", a 200 with its
            // body and "200", and a 500 with the failure text and "500".
            if (reply.status >= 300 && reply.status < 400) {
              if (onFail) onFail(outcome(with_status(kNoAnswer, 0), 0));
            } else if (reply.status < 400) {
              if (onSuccess) onSuccess(outcome(reply.body, reply.status));
            } else if (onFail) {
              onFail(outcome(with_status(kPostFailed, reply.status), reply.status));
            }
            return;
          case eng::HttpState::kError:
          case eng::HttpState::kConnectionTimedOut:
          case eng::HttpState::kTimedOut:
            if (onFail) onFail(outcome(with_status(kNoAnswer, 0), 0));
            return;
          // Neither handler runs after an abort, so a caller must not rely on a listener call to
          // end its waiting state.
          case eng::HttpState::kAborted:
            return;
        }
      });
}

HttpService::RequestFields HttpService::getRequestData(const RequestFields& fields) {
  return fields;
}

HttpService::StringTable HttpService::getMessages(const std::string& json) {
  StringTable table;
  // Parsing without exceptions turns broken text into a value that is no object, so it ends in the
  // empty table like a reply without "Message".
  nlohmann::json reply = nlohmann::json::parse(json, nullptr, false);
  if (!reply.is_object()) return table;
  auto it = reply.find("Message");
  if (it == reply.end() || !it->is_object()) return table;
  for (const char* key : kMessageKeys) writeMap(*it, table, key);
  return table;
}

void HttpService::writeMap(const nlohmann::json& json, StringTable& table, const std::string& key) {
  auto it = json.find(key);
  // The string test must come first, because `get_ref` throws on another type. An empty text is
  // skipped and adds no entry to the table.
  if (it != json.end() && it->is_string() && !it->get_ref<const std::string&>().empty()) {
    table[key] = it->get<std::string>();
  }
}

}  // namespace game
