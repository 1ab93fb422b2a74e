// Test support: an HTTP server on 127.0.0.1 with an ephemeral port, serving handlers of the test
// on its own threads. It stops by itself after a bound, so a test that goes wrong cannot hang.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace testsupport {

class LoopbackServer {
 public:
  // `max_seconds`: the server stops by itself this long after `start`.
  explicit LoopbackServer(double max_seconds = 20);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Register handlers here before `start`.
  httplib::Server& server() { return server_; }
  // Binds an ephemeral port on 127.0.0.1 and serves until stopped.
  void start();
  void stop();
  int port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string url(const std::string& path = "") const;
  // For handlers: waits `seconds`, or less when the server stops, so teardown stays quick.
  void hold(double seconds);

  // A port on 127.0.0.1 on which nothing listens (bound once, then released).
  static int closed_port();

 private:
  httplib::Server server_;
  double max_seconds_;
  int port_ = 0;
  std::thread listener_;
  std::thread watchdog_;
  std::mutex mutex_;
  std::condition_variable stopped_cv_;
  bool stopped_ = false;
};

}  // namespace testsupport
