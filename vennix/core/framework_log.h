// Log of the framework's process-wide plain objects (the event bus), which belong to no engine:
// it writes to the log of the engine attached last, or to stderr when none is attached. An
// engine is attached while its `FrameworkLog::Link` service lives.
#pragma once

#include <string_view>

#include "engine/core/engine.h"

namespace vennix {

class FrameworkLog {
 public:
  static void debug(std::string_view text) { write(eng::LogLevel::kDebug, text); }
  static void warning(std::string_view text) { write(eng::LogLevel::kWarning, text); }
  static void error(std::string_view text) { write(eng::LogLevel::kError, text); }
  static void write(eng::LogLevel level, std::string_view text);

  // Attaches the engine's log for the engine's life (made by `engine.service<Link>()`).
  class Link : public eng::EngineService {
   public:
    explicit Link(eng::Engine& engine);
    ~Link() override;

   private:
    eng::Log& log_;
  };
};

}  // namespace vennix
