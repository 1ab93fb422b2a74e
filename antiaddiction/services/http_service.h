// `HttpService`: the kit's two requests to the anti-addiction service ("/api/fcm/" on the
// publisher's host): the login of a stored minor and the real-name registration. A request is
// a form POST with one field "params", the Base64 of a compact UTF-8 JSON object; the answer
// is Base64 of UTF-8 JSON, read into a reply record for the listener. Replies may carry
// replacement texts for the kit, handed to the message listener first.
//
// The requests carry identity numbers, names and tokens, so they go only to an https address
// (with the client's certificate checks) or, for tests, plain http on the loopback interface;
// any other address fails at once without touching the network. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "antiaddiction/services/srv_login_listener.h"
#include "antiaddiction/services/srv_message_listener.h"
#include "antiaddiction/services/srv_register_listener.h"
#include "engine/core/engine.h"

namespace game {

class HttpService {
 public:
  using StringTable = std::map<std::string, std::string>;
  // Request members in the order they are written.
  using RequestFields = std::vector<std::pair<std::string, std::string>>;
  // Receives {"result": answer text or failure text, "code": HTTP status, "0" for none}.
  using Handler = std::function<void(const StringTable&)>;

  static constexpr const char* kServicePath = "/api/fcm/";
  static constexpr double kTimeoutSeconds = 3.0;

  // Both requests go to the same address: the publisher's host followed by "/api/fcm/".
  static std::string LOGIN_URL(eng::Engine& engine);
  static std::string REGISTER_URL(eng::Engine& engine);

  // {"state":"login","token":…,"bundleId":…}. The record reported carries the token sent.
  static void postHttpLogin(eng::Engine& engine, const std::string& token,
                            const std::string& bundleId,
                            std::shared_ptr<ISrvLoginListener> requestListener,
                            std::shared_ptr<ISrvMessageListener> messageListener);
  // {"state":"register","cardNo":…,"realName":…,"bundleId":…}, number and name trimmed.
  static void postHttpRegister(eng::Engine& engine, const std::string& cardNo,
                               const std::string& realName, const std::string& bundleId,
                               std::shared_ptr<ISrvRegisterListener> requestListener,
                               std::shared_ptr<ISrvMessageListener> messageListener);

  // JSON (every "/" written as "\/"), UTF-8, Base64, then `processUrlPost`.
  static void sendJsonRequest(eng::Engine& engine, const RequestFields& fields,
                              const std::string& url, Handler onSuccess, Handler onFail);
  // The asynchronous POST of the field "params"; returns at once. On a later frame: a reply
  // (any status below 300) goes to onSuccess; a connection error, time-out or error status to
  // onFail with "post方式请求失败, 错误http代码 {status}" or, without a status,
  // "服务器无响应 ,错误http代码 0"; a redirect is not followed and ends as no answer; an aborted
  // request reaches neither.
  static void processUrlPost(eng::Engine& engine, const std::string& url, const std::string& base64,
                             Handler onSuccess, Handler onFail);
  // The form, one field per entry.
  static RequestFields getRequestData(const RequestFields& fields);
  // The reply's non-empty "Message" texts; empty when there are none or the text is no JSON.
  static StringTable getMessages(const std::string& json);
  // Copies `key` from `json` into `table` when it holds a non-empty string.
  static void writeMap(const nlohmann::json& json, StringTable& table, const std::string& key);
  // The compact JSON of a request.
  static std::string RequestJson(const RequestFields& fields);
};

}  // namespace game
