// Runs the routines of one engine instance: started on a host behaviour, resumed in the routine
// phase of later frames (or at the end of the frame), ended with their host.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {

class Behaviour;
class Log;
class Time;

struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

class RoutineScheduler {
 public:
  RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
  ~RoutineScheduler();

  // Runs the first segment at once; the routine then lives until it ends, is stopped, or its
  // host is destroyed or deactivated.
  RoutineId start(Behaviour& host, Routine routine, std::string name);
  void stop(RoutineId id);
  // Ends every routine of that name on the host.
  void stop_named(const Behaviour& host, std::string_view name);
  void stop_all(const Behaviour& host);
  bool running(RoutineId id) const;
  int count_on(const Behaviour& host) const;
  size_t size() const { return entries_.size(); }

  // Frame phases.
  void run_frame();
  void run_end_of_frame();

  const Time& time() const { return time_; }

 private:
  struct Entry {
    uint64_t id;
    Ref<Object> host;
    std::string name;
    Routine::Handle root;
    bool stopped = false;
    bool running = false;
  };
  void run(bool end_of_frame);
  // Resumes the entry while its deepest routine is ready; false when the entry has finished.
  bool advance(Entry& entry, bool end_of_frame);
  bool ready(const RoutineWait& wait, bool end_of_frame) const;
  bool host_usable(const Entry& entry) const;
  void sweep();

  const Time& time_;
  Log& log_;
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t next_id_ = 1;
};

}  // namespace eng
