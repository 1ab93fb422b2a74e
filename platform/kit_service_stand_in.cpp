// The anti-addiction service stand-in.
#include "platform/kit_service_stand_in.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "engine/core/base64.h"

namespace platform {

namespace {

// Answers register and login requests over loopback HTTP without storing users. A POST carries
// Base64 JSON in its params field, answer picks the reply by state, and the reply returns as
// Base64. Registering works out an age from the card number and packs it into a token, from which
// a later login reads it back. The constructor waits up to five seconds for the server to run; the
// destructor stops it and joins its thread.
constexpr int64_t kZoneOffset = 8 * 3600;
constexpr int64_t kDay = 86400;
constexpr int64_t kWindowEndSeconds = 21 * 3600;
constexpr int64_t kMinutesLeft = 5;

// Each bound belongs to the band above it: 7 gives 1, 8 gives 2, 17 gives 3 and 18 gives 4.
// restriction treats every result below 4 as a minor, age 0 included.
int type_of(int age) {
  if (age == 0) return 0;
  if (age < 8) return 1;
  if (age < 16) return 2;
  if (age < 18) return 3;
  return 4;
}

// 20:55 China Standard Time on that zone's date of `now`.
int64_t evening_of(int64_t now) {
  // Adding the zone offset before dividing makes the day change at midnight in China. For now = 0,
  // which is 08:00 there, day is 0 and the result is 46500, or 12:55 UTC.
  const int64_t day = (now + kZoneOffset) / kDay;
  return day * kDay - kZoneOffset + kWindowEndSeconds - kMinutesLeft * 60;
}

// Whole years between the number's birth date (digits 7 to 14) and `now`; -1 when unreadable.
int age_from(const std::string& card, int64_t now) {
  if (card.size() != 18) return -1;
  int y = 0, m = 0, d = 0;
  if (std::sscanf(card.substr(6, 8).c_str(), "%4d%2d%2d", &y, &m, &d) != 3) return -1;
  using namespace std::chrono;
  const year_month_day today{floor<days>(sys_seconds{seconds{now + kZoneOffset}})};
  int age = static_cast<int>(today.year()) - y;
  const unsigned mm = static_cast<unsigned>(today.month()), dd = static_cast<unsigned>(today.day());
  // Takes a year off while this year's birthday is still ahead: for 20100615 the age is 13 on 14
  // June 2024 and 14 a day later.
  if (mm < static_cast<unsigned>(m) ||
      (mm == static_cast<unsigned>(m) && dd < static_cast<unsigned>(d)))
    --age;
  // A birth date in the future gives a negative age and so -1. The upper limit also keeps the age
  // within the two hexadecimal digits token_for writes.
  return age < 0 || age > 150 ? -1 : age;
}

// Two hexadecimal digits of the age, then 30 of an FNV-1a hash of the number: 32 in all.
std::string token_for(const std::string& card, int age) {
  uint64_t h = 1469598103934665603ull;
  std::string out;
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%02x", age & 0xFF);
  out = buffer;
  // Each round adds 16 digits, so the length goes from 2 to 18 to 34 and is then cut to 32. The
  // hash carries over between rounds, and the same card and age give the same token.
  for (int round = 0; out.size() < 32; ++round) {
    for (char c : card + static_cast<char>(round)) {
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ull;
    }
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h));
    out += buffer;
  }
  return out.substr(0, 32);
}

nlohmann::json restriction(int age, int64_t now) {
  const bool minor = type_of(age) < 4;
  return {{"isok", true},
          {"accountType", type_of(age)},
          {"age", age},
          {"restrictType", minor ? 2 : 0},
          {"saveTimeStamp", minor ? evening_of(now) : now}};
}

}  // namespace

struct KitServiceStandIn::Server {
  httplib::Server http;
  std::thread listener;
  int port = 0;
};

std::string KitServiceStandIn::answer(const std::string& request_json, int64_t now) {
  nlohmann::json request = nlohmann::json::parse(request_json, nullptr, false);
  if (!request.is_object()) return R"({"isok":false,"msg":"请求无法识别"})";
  const std::string state = request.value("state", "");
  if (state == "register") {
    const std::string card = request.value("cardNo", "");
    const int age = age_from(card, now);
    if (age < 0) return R"({"isok":false,"msg":"身份证号码无法识别，请检查后重试。"})";
    nlohmann::json reply = restriction(age, now);
    reply["token"] = token_for(card, age);
    return reply.dump();
  }
  if (state == "login") {
    const std::string token = request.value("token", "");
    unsigned age = 0;
    // The first two digits are the age as token_for wrote it: "0e" reads back as 14.
    if (token.size() != 32 || std::sscanf(token.substr(0, 2).c_str(), "%2x", &age) != 1) {
      return R"({"isok":false})";
    }
    return restriction(static_cast<int>(age), now).dump();
  }
  return R"({"isok":false})";
}

KitServiceStandIn::KitServiceStandIn() : server_(std::make_unique<Server>()) {
  server_->http.set_keep_alive_max_count(1);
  server_->http.Post("/api/fcm/", [](const httplib::Request& req, httplib::Response& res) {
    auto bytes = eng::base64_decode(req.get_param_value("params"));
    // Text that does not decode becomes empty, which is not valid JSON, so answer returns its
    // refusal.
    const std::string json = bytes ? std::string(bytes->begin(), bytes->end()) : "";
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    res.set_content(eng::base64_encode(answer(json, now)), "text/plain");
  });
  server_->port = server_->http.bind_to_any_port("127.0.0.1");
  // Checked before the thread starts: a throwing constructor skips the destructor, and destroying
  // a thread that was never joined would end the program.
  if (server_->port <= 0) throw std::runtime_error("the kit's service stand-in could not bind");
  server_->listener = std::thread([s = server_.get()] { s->http.listen_after_bind(); });
  // A stop before the accept loop runs would be lost and leave the listener blocked for good.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_->http.is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
}

KitServiceStandIn::~KitServiceStandIn() {
  server_->http.stop();
  // The thread uses the Server object, so it must finish before server_ frees it.
  if (server_->listener.joinable()) server_->listener.join();
}

std::string KitServiceStandIn::url() const {
  return "http://127.0.0.1:" + std::to_string(server_->port);
}

}  // namespace platform
