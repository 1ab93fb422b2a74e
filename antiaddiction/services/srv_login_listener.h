// `ISrvLoginListener`: hears the end of the kit's server login; `SrvLoginListener` is one built
// from two actions.
#pragma once

#include "antiaddiction/entity/login_response_data.h"
#include "antiaddiction/services/srv_response_listener.h"

namespace game {

using ISrvLoginListener = ISrvResponseListener<LoginResponseData>;
using SrvLoginListener = SrvResponseListener<LoginResponseData>;

}  // namespace game
