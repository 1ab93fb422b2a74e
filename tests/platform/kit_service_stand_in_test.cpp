// The anti-addiction service stand-in: ages from the number's birth date, tokens that carry the
// age, and minors placed five minutes before the end of the evening window.
#include "platform/kit_service_stand_in.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

// 2026-12-25 12:00 China Standard Time.
int64_t noon() {
  using namespace std::chrono;
  // China Standard Time is UTC+8, so noon there is 04:00 UTC, four hours after the UTC midnight
  // computed here.
  return duration_cast<seconds>(sys_days{year{2026} / December / 25}.time_since_epoch()).count() +
         4 * 3600;
}

// The clock is passed in as noon(), so ages and time stamps come out the same whenever the tests
// run.
nlohmann::json ask(const nlohmann::json& request) {
  return nlohmann::json::parse(KitServiceStandIn::answer(request.dump(), noon()));
}

TEST(KitServiceStandInTest, RegistersAndLogsInByTheBirthDate) {
  // Digits 7 to 14 of the number are the birth date, here 20140101, which makes the holder 12 at
  // the end of 2026.
  nlohmann::json minor = ask({{"state", "register"}, {"cardNo", "11010520140101001X"}});
  EXPECT_EQ(minor["isok"], true);
  EXPECT_EQ(minor["age"], 12);
  EXPECT_EQ(minor["accountType"], 2);
  EXPECT_EQ(minor["restrictType"], 2);
  EXPECT_EQ(minor["saveTimeStamp"], noon() + 8 * 3600 + 55 * 60);  // 20:55 the same evening
  const std::string token = minor["token"];
  EXPECT_EQ(token.size(), 32u);

  // The login sends no card number, so the account type has to come out of the token alone.
  nlohmann::json login = ask({{"state", "login"}, {"token", token}});
  EXPECT_EQ(login["accountType"], 2);
  EXPECT_EQ(login["saveTimeStamp"], minor["saveTimeStamp"]);

  nlohmann::json adult = ask({{"state", "register"}, {"cardNo", "110105199001010010"}});
  EXPECT_EQ(adult["accountType"], 4);
  EXPECT_EQ(adult["restrictType"], 0);
  EXPECT_NE(adult["token"], token);
}

TEST(KitServiceStandInTest, RefusesWhatItCannotRead) {
  for (const nlohmann::json& request : {nlohmann::json{{"state", "register"}, {"cardNo", "1101"}},
                                        nlohmann::json{{"state", "login"}, {"token", "short"}},
                                        nlohmann::json{{"state", "other"}}}) {
    EXPECT_EQ(ask(request)["isok"], false) << request;
  }
  // Called directly because ask() would dump the text as valid JSON. Even unreadable input gets a
  // JSON answer.
  EXPECT_EQ(nlohmann::json::parse(KitServiceStandIn::answer("not json", noon()))["isok"], false);
}

TEST(KitServiceStandInTest, AnswersOnTheLoopbackInterface) {
  KitServiceStandIn service;
  // With a start position of 0, rfind can match only at the beginning, so this is a prefix test
  // that leaves the port open.
  EXPECT_EQ(service.url().rfind("http://127.0.0.1:", 0), 0u);
}

}  // namespace
}  // namespace platform
