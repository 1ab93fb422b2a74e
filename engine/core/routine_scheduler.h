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

  // Runs the first segment at once (also when the host's destruction is pending: it still
  // exists in this frame); the routine then lives until it ends, is stopped, or its host is
  // destroyed or deactivated. A host whose destruction is pending is not resumed again.
  RoutineId start(Behaviour& host, Routine routine, std::string name);
  // Stopped routines are never resumed; their frames are freed at the next routine phase.
  void stop(RoutineId id);
  // Ends every routine of that name on the host.
  void stop_named(const Behaviour& host, std::string_view name);
  void stop_all(const Behaviour& host);
  // The host is about to be freed: stops its routines and frees their frames now (a routine
  // that is running at this moment is freed once it suspends).
  void end_all(const Behaviour& host);
  // Frees every routine (engine shutdown).
  void clear();
  bool running(RoutineId id) const;
  int count_on(const Behaviour& host) const;
  size_t size() const { return entries_.size(); }

  // Frame phases.
  void run_frame();
  void run_end_of_frame();

  const Time& time() const { return time_; }
  // True while the end-of-frame phase runs (a wait begun then belongs to the next frame).
  bool in_end_of_frame() const { return in_end_of_frame_; }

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
  bool advance(Entry& entry, bool end_of_frame, bool first_segment = false);
  bool ready(const RoutineWait& wait, bool end_of_frame) const;
  bool host_usable(const Entry& entry, bool first_segment) const;
  void end(Entry& entry);
  // "routine <name>", or "routine on <host class>" for an unnamed one (for log lines).
  std::string label(const Entry& entry) const;
  void sweep();

  const Time& time_;
  Log& log_;
  bool in_end_of_frame_ = false;
  bool has_ended_ = false;  // some entry is stopped: the next sweep has work
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t next_id_ = 1;
};

}  // namespace eng
