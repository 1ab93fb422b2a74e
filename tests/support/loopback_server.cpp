// Test support: loopback HTTP server implementation.
#include "tests/support/loopback_server.h"

#include <chrono>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

// Serves HTTP from a listener thread while a watchdog thread waits for `max_seconds` or for
// `stopped_`, then stops the server itself. `stop` sets that flag and joins both threads; `hold`
// waits on the same flag, so a handler in it wakes too.
LoopbackServer::LoopbackServer(double max_seconds) : max_seconds_(max_seconds) {
  // One request per connection: a kept-alive connection would hold `stop` for seconds.
  server_.set_keep_alive_max_count(1);
}

LoopbackServer::~LoopbackServer() { stop(); }

void LoopbackServer::start() {
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("loopback server could not bind");
  listener_ = std::thread([this] { server_.listen_after_bind(); });
  // A stop before the accept loop runs would be lost and leave the listener blocked for good.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  watchdog_ = std::thread([this] {
    std::unique_lock lock(mutex_);
    stopped_cv_.wait_for(lock, std::chrono::duration<double>(max_seconds_),
                         [this] { return stopped_; });
    // Released first, so `stop` and `hold` can take the mutex while the server shuts down.
    lock.unlock();
    server_.stop();
  });
}

void LoopbackServer::stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  stopped_cv_.notify_all();
  // With `stopped_` set the watchdog leaves its wait at once. The `joinable` checks let `stop` run
  // twice, as it does when the destructor follows an explicit call.
  if (watchdog_.joinable()) watchdog_.join();
  server_.stop();
  if (listener_.joinable()) listener_.join();
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::hold(double seconds) {
  std::unique_lock lock(mutex_);
  stopped_cv_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopped_; });
}

int LoopbackServer::closed_port() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("no socket for a loopback port");
  // The zeroed address leaves the port at 0, which asks the system for a free one; `getsockname`
  // then reads back the port it chose.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
               ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  ::close(fd);
  if (!bound) throw std::runtime_error("no free loopback port");
  return ntohs(address.sin_port);
}

}  // namespace testsupport
