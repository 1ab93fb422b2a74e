// Stand-in of the publisher's link opener: records the addresses it is asked to open.
#include "platform/android_side.h"
#include "platform/stand_in.h"

namespace platform {

std::shared_ptr<StandInClass> make_link_opener_class(AndroidSide& side) {
  auto c = std::make_shared<StandInClass>(side, kLinkOpenerClass);
  AndroidSide* s = &side;
  c->static_method("OpenHpLink", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 1);
    s->links.push_back(arg<std::string>(a, 0));
    return {};
  });
  return c;
}

}  // namespace platform
