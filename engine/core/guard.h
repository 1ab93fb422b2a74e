// Exception isolation at callback boundaries: a failing callback is logged and the caller goes on.
#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/log.h"

namespace eng {

// Runs `fn`; an exception is logged as "<where>: <what>" and swallowed. Returns false when it
// threw. `where` is either a text or a callable returning one: the callable is only invoked
// when `fn` throws, so per-frame callers build no text on the normal path.
template <typename Where, typename Fn>
  requires std::convertible_to<Where, std::string_view> ||
           std::convertible_to<std::invoke_result_t<Where>, std::string>
bool guarded(Log& log, Where&& where, Fn&& fn) {
  auto describe = [&]() -> std::string {
    if constexpr (std::convertible_to<Where, std::string_view>) {
      return std::string(std::string_view(where));
    } else {
      return where();
    }
  };
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    log.exception(describe() + ": " + e.what());
  } catch (...) {
    log.exception(describe() + ": unknown exception");
  }
  return false;
}

}  // namespace eng
