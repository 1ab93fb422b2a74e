// Test script that records the bridge messages it receives, with the frame they arrived in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace platformtest {

// Messages are bound by name to handlers in describe(), and the recording handlers pass that same
// name and their text to note(), which appends to one list in arrival order. Explode throws
// instead and leaves the list unchanged.
struct Received {
  uint64_t frame;
  std::string message;
  std::string text;
  // Compares the frame as well, so the same message one frame later is not equal.
  bool operator==(const Received&) const = default;
};

class MessageProbe : public eng::Behaviour {
  ENGINE_CLASS(MessageProbe, eng::Behaviour)
 public:
  static void describe(eng::ClassBuilder<MessageProbe>& c) {
    c.op("onADCloseCallback", &MessageProbe::close)
        .op("onShowFailedCallback", &MessageProbe::failed)
        .op("SEND_GAME_PAUSE", &MessageProbe::pause)
        .op("SEND_GAME_LIVE", &MessageProbe::live)
        .op("Explode", &MessageProbe::explode);
  }
  void close(const std::string& text) { note("onADCloseCallback", text); }
  void failed(const std::string& text) { note("onShowFailedCallback", text); }
  void pause(const std::string& text) { note("SEND_GAME_PAUSE", text); }
  void live(const std::string& text) { note("SEND_GAME_LIVE", text); }
  void explode(const std::string&) { throw std::runtime_error("boom"); }

  std::vector<Received> received;

 private:
  void note(const char* message, const std::string& text) {
    // The frame is read during the call, so messages handled in one frame share a number and are
    // ordered by position.
    received.push_back({engine().time().frame_count(), message, text});
  }
};

}  // namespace platformtest
