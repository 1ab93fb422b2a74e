// Requests to the publisher's ad service: the ad settings of this application as JSON, and
// pictures.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "vennix/web/web_ad_info.h"

namespace vennix {

class SeltroAdAdc {
 public:
  using TextAction = std::function<void(const std::string&)>;
  // The reply is absent when the object is not a WebAdInfo (a member of another type).
  using InfoAction = std::function<void(const std::optional<WebAdInfo>&)>;
  using TextureAction = std::function<void(eng::Ref<eng::SceneObject> parent, eng::SpritePtr)>;

  // Connect and request limits of a JSON request, in seconds.
  static constexpr double kJsonTimeout = 2.0;
  // Connect and request limits of a picture download, in seconds.
  static constexpr double kTextureTimeout = 10.0;

  // GET of the ad settings ("/ads/?p=…&b=…&f=json&c=…"); the reply read as a WebAdInfo goes to
  // onSuccess; every failure's message, a reply that is no JSON included, to onFail. Both run
  // on the main thread, on a later frame.
  static void FetchSeltroAdcInfo(eng::Engine& engine, const std::string& packageName,
                                 const std::string& channelName, InfoAction onSuccess,
                                 TextAction onFail);

  // GET of a JSON object: onSuccess receives the body without its trailing line ends, blanks,
  // ";" and ","; onFail one of "not a valid json", "Request Finished with Error! …",
  // "Request Aborted!", "Connection Timed Out!", "Processing the request Timed Out!".
  static void HTTPReqJson(eng::Engine& engine, const std::string& url, TextAction onSuccess,
                          TextAction onFail);

  // GET of a picture: the body decoded into a new picture goes to onSuccess with `parent` as
  // given (the caller checks whether it still exists). onFail receives the texts of a JSON
  // request's failures, or "not a valid image" for a body that cannot be decoded.
  static void HTTPFetchTexture(eng::Engine& engine, eng::Ref<eng::SceneObject> parent,
                               const std::string& url, TextureAction onSuccess, TextAction onFail);

  // The service's address on the publisher's host:
  // "/ads/?p={platform}&b={package}&f=json[&v={version}]&c={channel}", values URL-encoded.
  static std::string AdsUrl(eng::Engine& engine, const std::string& platform,
                            const std::string& packageName, const std::string& channelName,
                            std::optional<int> version = std::nullopt);
  // "ios" on iPhone, "android" everywhere else.
  static std::string PlatformName(eng::Engine& engine);
};

}  // namespace vennix
