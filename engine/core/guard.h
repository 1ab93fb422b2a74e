// Exception isolation at callback boundaries: a failing callback is logged and the caller goes on.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace eng {

// Runs `fn`; an exception is logged as "<where>: <what>" and swallowed. Returns false when it threw.
template <typename Fn>
bool guarded(Log& log, std::string_view where, Fn&& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    log.exception(std::string(where) + ": " + e.what());
  } catch (...) {
    log.exception(std::string(where) + ": unknown exception");
  }
  return false;
}

}  // namespace eng
