// Stand-in of the anti-addiction service ("/api/fcm/") on this machine's loopback interface, so
// a person who runs the game as the restricted region meets the kit's whole road: it registers
// any identity number the kit sends (the age comes from the number's birth date), logs those
// users in, and places every minor five minutes before the end of that evening's play window
// (20:55 China Standard Time), so the countdown label, the warnings and the forced exit follow
// within minutes. It keeps nothing: a user's age travels in its token. It answers on its own
// thread until it is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class KitServiceStandIn {
 public:
  // Binds an ephemeral port on 127.0.0.1 and starts answering; throws when it cannot bind.
  KitServiceStandIn();
  ~KitServiceStandIn();
  KitServiceStandIn(const KitServiceStandIn&) = delete;
  KitServiceStandIn& operator=(const KitServiceStandIn&) = delete;

  // "http://127.0.0.1:<port>": the host the kit's requests go to.
  std::string url() const;

  // The reply to one request's decoded JSON (`now_seconds`: the time of the answer), as the
  // service's JSON text before Base64. Exposed for tests.
  static std::string answer(const std::string& request_json, int64_t now_seconds);

 private:
  struct Server;
  std::unique_ptr<Server> server_;
};

}  // namespace platform
