// Reading the registration reply.
#include "antiaddiction/entity/register_response_data.h"

#include "antiaddiction/entity/response_fields.h"

namespace game {

// Turns the registration service's JSON text into a record through the checked readers of
// `response_fields`, which copy member by member over the defaults, or builds a failure record
// without any reply.
RegisterResponseData RegisterResponseData::FromJson(const std::string& json) {
  nlohmann::json reply = response_fields::parse_object(json);
  RegisterResponseData data;
  response_fields::read(reply, "isok", data.isok);
  response_fields::read(reply, "accountType", data.accountType);
  response_fields::read(reply, "token", data.token);
  response_fields::read(reply, "age", data.age);
  response_fields::read(reply, "msg", data.msg);
  response_fields::read(reply, "restrictType", data.restrictType);
  response_fields::read(reply, "remainTime", data.remainTime);
  response_fields::read(reply, "saveTimeStamp", data.srvTime);
  return data;
}

RegisterResponseData RegisterResponseData::createErrorData(std::string msg) {
  // A fresh record already has `isok` false, so setting the reason alone makes it a refusal.
  RegisterResponseData data;
  data.msg = std::move(msg);
  return data;
}

}  // namespace game
