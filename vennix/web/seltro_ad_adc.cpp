// Requests to the publisher's ad service and the completion rules they share.
#include "vennix/web/seltro_ad_adc.h"

#include "engine/bridge/runtime_info.h"
#include "engine/http/http_client.h"
#include "engine/render/picture_decode.h"
#include "vennix/core/framework_utils.h"
#include "vennix/web/publisher_host.h"

namespace vennix {

namespace {

// Builds the ad service's addresses, sends GET requests and sorts each outcome into a success or
// failure callback. Both public request methods wrap their own body check in a callback and pass
// it to send_get, whose completion goes through complete. FetchSeltroAdcInfo adds JSON reading on
// top of HTTPReqJson. No state is kept between calls; whatever a reply needs travels inside its
// callback.
constexpr const char* kFinishedWithError = "Request Finished with Error! ";

// Strips only the tail, so that HTTPReqJson can test the last character: "{};" followed by a line
// end becomes "{}". Leading blanks stay, and a body made up of these characters alone ends up
// empty.
std::string trim_reply(std::string body) {
  while (!body.empty()) {
    char last = body.back();
    if (last != '\r' && last != '\n' && last != ' ' && last != ';' && last != ',') break;
    body.pop_back();
  }
  return body;
}

using BodyAction = std::function<void(const std::string& body)>;

// The completion rules shared by every request of the service: a finished request with a
// success status hands its body on; every other end is logged and reported to onFail.
void complete(eng::Log& log, const eng::HttpResponse& reply, const BodyAction& on_body,
              const SeltroAdAdc::TextAction& onFail) {
  // onFail may be empty, and calling an empty std::function throws. on_body is called unchecked
  // below, so a caller of send_get must always supply it.
  auto fail = [&](const std::string& message) {
    if (onFail) onFail(message);
  };
  switch (reply.state) {
    case eng::HttpState::kFinished: {
      // A reply can finish and still carry a failure status. It then gets the same text as an
      // error without a message, and the status itself is not passed on.
      if (!reply.ok()) {
        std::string message = std::string(kFinishedWithError) + "No Exception";
        log.error(message);
        fail(message);
        return;
      }
      on_body(reply.body);
      return;
    }
    case eng::HttpState::kError: {
      std::string message = std::string(kFinishedWithError) +
                            (reply.error.empty() ? std::string("No Exception") : reply.error);
      log.error(message);
      fail(message);
      return;
    }
    case eng::HttpState::kAborted:
      log.warning("Request Aborted!");
      fail("Request Aborted!");
      return;
    case eng::HttpState::kConnectionTimedOut:
      log.error("Connection Timed Out!");
      fail("Connection Timed Out!");
      return;
    case eng::HttpState::kTimedOut:
      log.error("Processing the request Timed Out!");
      fail("Processing the request Timed Out!");
      return;
  }
}

// Applies one limit both to connecting and to the whole request. The callbacks are moved into the
// completion handler because the reply arrives after this function has returned; the log is held
// by reference and must outlive the request.
void send_get(eng::Engine& engine, const std::string& url, double timeout, BodyAction on_body,
              SeltroAdAdc::TextAction onFail) {
  eng::HttpRequest request;
  request.url = url;
  request.connect_timeout = timeout;
  request.timeout = timeout;
  eng::Log& log = engine.log();
  engine.service<eng::HttpClient>().send(
      std::move(request),
      [&log, on_body = std::move(on_body), onFail = std::move(onFail)](
          const eng::HttpResponse& reply) { complete(log, reply, on_body, onFail); });
}

}  // namespace

void SeltroAdAdc::FetchSeltroAdcInfo(eng::Engine& engine, const std::string& packageName,
                                     const std::string& channelName, InfoAction onSuccess,
                                     TextAction onFail) {
  std::string url = AdsUrl(engine, PlatformName(engine), packageName, channelName);
  // onFail is given twice, once inside the success callback for text that cannot be parsed and
  // once for failures of the request itself. Only one of the two paths runs for a reply.
  HTTPReqJson(
      engine, url,
      [onSuccess, onFail](const std::string& text) {
        std::optional<WebAdInfo> info;
        try {
          info = FrameworkUtils::JsonDeserialize<WebAdInfo>(text);
        } catch (const nlohmann::json::exception& e) {
          // Braces around something that is no JSON: the request failed, not the caller.
          if (onFail) onFail(e.what());
          return;
        }
        // Called outside the try block, so a JSON exception thrown by the caller's own onSuccess
        // is not reported as a bad reply.
        if (onSuccess) onSuccess(info);
      },
      onFail);
}

void SeltroAdAdc::HTTPReqJson(eng::Engine& engine, const std::string& url, TextAction onSuccess,
                              TextAction onFail) {
  // onFail is copied here, not moved, because send_get below still needs it for transport
  // failures.
  auto on_body = [onSuccess = std::move(onSuccess), onFail](const std::string& body) {
    std::string text = trim_reply(body);
    // Only the outer characters are checked, so "{x}" passes and the receiver must still expect a
    // parse error, while "[1]" is refused. The size test comes first because front and back are
    // undefined on an empty string.
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}') {
      if (onSuccess) onSuccess(text);
    } else if (onFail) {
      onFail("not a valid json");
    }
  };
  send_get(engine, url, kJsonTimeout, std::move(on_body), std::move(onFail));
}

void SeltroAdAdc::HTTPFetchTexture(eng::Engine& engine, eng::Ref<eng::SceneObject> parent,
                                   const std::string& url, TextureAction onSuccess,
                                   TextAction onFail) {
  eng::Log& log = engine.log();
  // The address is captured by value, since the caller's string may be gone by the time the log
  // line needs it.
  auto on_body = [&log, parent, url, onSuccess = std::move(onSuccess),
                  onFail](const std::string& body) {
    std::string reason;
    eng::SpritePtr picture = eng::decode_picture(url, body, &reason);
    // The decoder's reason goes to the log only; onFail gets a fixed text.
    if (!picture) {
      // A body that is no picture is a failed download, not an empty picture.
      log.error("not a valid image: " + url + ": " + reason);
      if (onFail) onFail("not a valid image");
      return;
    }
    if (onSuccess) onSuccess(parent, std::move(picture));
  };
  send_get(engine, url, kTextureTimeout, std::move(on_body), std::move(onFail));
}

std::string SeltroAdAdc::AdsUrl(eng::Engine& engine, const std::string& platform,
                                const std::string& packageName, const std::string& channelName,
                                std::optional<int> version) {
  // Encoding keeps a "&" or "=" inside a value from starting another parameter. The host is joined
  // as it is, so a trailing slash there would double the one before "ads".
  std::string url = engine.service<PublisherHost>().url() + "/ads/?p=" + eng::url_encode(platform) +
                    "&b=" + eng::url_encode(packageName) + "&f=json";
  if (version) url += "&v=" + std::to_string(*version);
  return url + "&c=" + eng::url_encode(channelName);
}

std::string SeltroAdAdc::PlatformName(eng::Engine& engine) {
  bool iphone = engine.service<eng::RuntimeInfo>().platform() == eng::RuntimePlatform::kIPhone;
  return iphone ? "ios" : "android";
}

}  // namespace vennix
