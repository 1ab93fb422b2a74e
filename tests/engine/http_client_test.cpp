// HTTP client against loopback servers: replies, form posts, statuses, both time-outs, errors,
// aborts and completion on a later frame.
#include "engine/http/http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sends real requests to a loopback server and steps the engine until their completions arrive,
// since the client delivers them during engine steps. `get` builds a request with short limits,
// and `run` sends one, steps until it ends and returns a copy of the reply. Tests that serve pages
// add their handlers before starting the server and build URLs after it. A test that needs two
// requests at once calls `send` itself and steps in its own bounded loop.
class HttpClientTest : public testsupport::EngineTest {
 protected:
  eng::HttpClient& http() { return engine.service<eng::HttpClient>(); }

  // Steps frames until the request ends; real sockets need real time, so this is bounded by the
  // wall clock rather than by a frame count.
  std::optional<eng::HttpResponse> run(eng::HttpRequest request, double max_seconds = 6) {
    std::optional<eng::HttpResponse> reply;
    int calls = 0;
    http().send(std::move(request), [&](const eng::HttpResponse& r) {
      reply = r;
      ++calls;
    });
    // The default of 6 seconds is longer than the time-outs of the requests passed in, so a
    // request that works as intended ends by its own limit first. If the deadline passes instead,
    // the result is empty and the caller's assertion fails.
    auto deadline = Clock::now() + std::chrono::duration<double>(max_seconds);
    while (!reply && Clock::now() < deadline) engine.step();
    // Extra steps give a wrongly repeated completion the chance to show up in `calls`.
    engine.step_frames(3);
    EXPECT_LE(calls, 1);
    return reply;
  }

  // One value serves as both the connection limit and the total limit; a test that must tell them
  // apart sets them afterwards.
  static eng::HttpRequest get(std::string url, double timeout = 2) {
    eng::HttpRequest r;
    r.url = std::move(url);
    r.connect_timeout = timeout;
    r.timeout = timeout;
    return r;
  }

  testsupport::LoopbackServer server;
};

TEST_F(HttpClientTest, GetCompletesOnALaterFrameWithBodyStatusAndExactQuery) {
  std::string seen_target;
  server.server().Get("/ads/", [&](const httplib::Request& req, httplib::Response& res) {
    // The target is the request line's text before decoding, so the comparison below shows that
    // `%20` and `&` arrive exactly as written in the URL.
    seen_target = req.target;
    res.set_content("{\"a\":1}", "application/json");
  });
  server.start();

  bool done = false;
  http().send(get(server.url("/ads/?p=android&b=x%20y")), [&](const eng::HttpResponse&) {
    done = true;
  });
  EXPECT_FALSE(done) << "completion must not run inside send";
  auto reply = run(get(server.url("/ads/?p=android&b=x%20y")));
  ASSERT_TRUE(reply);
  // The two requests were in flight together; the first may end after the second.
  auto deadline = Clock::now() + std::chrono::seconds(6);
  while (!done && Clock::now() < deadline) engine.step();
  EXPECT_TRUE(done);
  EXPECT_EQ(reply->state, eng::HttpState::kFinished);
  EXPECT_EQ(reply->status, 200);
  EXPECT_TRUE(reply->ok());
  EXPECT_EQ(reply->body, "{\"a\":1}");
  EXPECT_EQ(seen_target, "/ads/?p=android&b=x%20y");
}

TEST_F(HttpClientTest, PostSendsAnEncodedForm) {
  std::string content_type, params;
  server.server().Post("/api/fcm/", [&](const httplib::Request& req, httplib::Response& res) {
    content_type = req.get_header_value("Content-Type");
    params = req.get_param_value("params");
    res.set_content("ok", "text/plain");
  });
  server.start();

  eng::HttpRequest request = get(server.url("/api/fcm/"));
  request.method = eng::HttpMethod::kPost;
  // The value holds `+`, `/` and `=` on purpose. A form decoder reads a bare `+` as a space, so
  // the value survives only if the client escapes it.
  request.form = {{"params", "eyJh+b/c=="}};
  auto reply = run(request);
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok());
  EXPECT_EQ(content_type, "application/x-www-form-urlencoded");
  EXPECT_EQ(params, "eyJh+b/c==");
}

TEST_F(HttpClientTest, NotFoundFinishesWithItsStatus) {
  // No handlers are added, so the server answers 404 to the path.
  server.start();
  auto reply = run(get(server.url("/missing")));
  ASSERT_TRUE(reply);
  // `kFinished` says that a reply came, whatever its status; `ok()` is what turns false for the
  // 404.
  EXPECT_EQ(reply->state, eng::HttpState::kFinished);
  EXPECT_EQ(reply->status, 404);
  EXPECT_FALSE(reply->ok());
}

TEST_F(HttpClientTest, SlowReplyTimesOutAfterTheTotalLimit) {
  server.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
    server.hold(4);
    res.set_content("late", "text/plain");
  });
  server.start();

  auto started = Clock::now();
  auto reply = run(get(server.url("/slow"), 2));
  double waited = std::chrono::duration<double>(Clock::now() - started).count();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->state, eng::HttpState::kTimedOut);
  EXPECT_GT(waited, 1.8);
  // The upper bound lies below the server's hold of 4, so the wait must have ended by the client's
  // limit of 2 seconds and not by the late reply.
  EXPECT_LT(waited, 3.5);
}

TEST_F(HttpClientTest, StalledHandshakeIsAConnectionTimeOut) {
  // A socket that listens but never speaks: TCP connects through the backlog, TLS never starts.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  // The port is still zero, which lets the system pick a free one. `getsockname` then writes it
  // back into `address` in network byte order, hence `ntohs` when the URL is built.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(::listen(fd, 4), 0);
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);

  eng::HttpRequest request = get("https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) +
                                 "/");
  // Well below the total limit of 5 seconds, so the state shows which limit ended the request: the
  // total one would report `kTimedOut`.
  request.connect_timeout = 1;
  request.timeout = 5;
  auto reply = run(request);
  ::close(fd);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->state, eng::HttpState::kConnectionTimedOut);
}

TEST_F(HttpClientTest, ClosedPortIsAnErrorWithAMessage) {
  // Nothing listens on this port, so the connection fails without waiting for a time-out.
  auto reply = run(get("http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::closed_port()) + "/"));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->state, eng::HttpState::kError);
  EXPECT_FALSE(reply->error.empty());
}

TEST_F(HttpClientTest, OtherSchemesAreRefused) {
  // The refusal also arrives through the completion, with no exception from `send`, so `run` gets
  // a reply as usual.
  auto reply = run(get("file:///etc/hostname"));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->state, eng::HttpState::kError);
}

TEST_F(HttpClientTest, AbortEndsOnceAndAThrowingCompletionIsIsolated) {
  server.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
    server.hold(4);
    res.set_content("late", "text/plain");
  });
  server.server().Get("/fast", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("fast", "text/plain");
  });
  server.start();

  int aborted = 0;
  eng::HttpRequestId id = http().send(get(server.url("/slow"), 5), [&](const eng::HttpResponse& r) {
    if (r.state == eng::HttpState::kAborted) ++aborted;
  });
  // This completion throws while the engine is stepping; the exception must end up in the log and
  // not escape from `step`.
  http().send(get(server.url("/fast")), [](const eng::HttpResponse&) {
    throw std::runtime_error("handler failed");
  });
  engine.step();
  http().abort(id);
  engine.step();
  // Checked again at the end, after many more steps, to show that the aborted request does not
  // complete a second time.
  EXPECT_EQ(aborted, 1);

  auto reply = run(get(server.url("/fast")));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, "fast");
  // The two fast requests may finish in either order on a busy machine.
  auto deadline = Clock::now() + std::chrono::seconds(6);
  while (http().pending() > 0 && Clock::now() < deadline) engine.step();
  // Looked up only once nothing is pending, because the throwing completion may run after the
  // reply that `run` waited for.
  EXPECT_TRUE(logged("HTTP completion: handler failed"));
  EXPECT_EQ(aborted, 1);
  EXPECT_EQ(http().pending(), 0u);
}

// Escaping works on bytes: `é` is two bytes in UTF-8 and becomes `%C3%A9`. A space becomes `%20`,
// not `+`, while `~`, `_`, `-` and `.` pass unchanged.
TEST(UrlEncode, EncodesAllButUnreservedCharacters) {
  EXPECT_EQ(eng::url_encode("com.tivu game&c=d/é~_-."), "com.tivu%20game%26c%3Dd%2F%C3%A9~_-.");
  EXPECT_EQ(eng::url_encode(""), "");
}

}  // namespace
