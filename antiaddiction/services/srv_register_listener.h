// `ISrvRegisterListener`: hears the end of a real-name registration; `SrvRegisterListener` is one
// built from two actions.
#pragma once

#include "antiaddiction/entity/register_response_data.h"
#include "antiaddiction/services/srv_response_listener.h"

namespace game {

using ISrvRegisterListener = ISrvResponseListener<RegisterResponseData>;
using SrvRegisterListener = SrvResponseListener<RegisterResponseData>;

}  // namespace game
