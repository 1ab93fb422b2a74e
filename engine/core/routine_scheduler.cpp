// Routine scheduler.
#include "engine/core/routine_scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {

namespace {
// Drives suspended routines in two kinds of pass, one for ordinary waits and one for end-of-frame
// waits, by resuming the deepest nested routine once its wait is over. A new routine runs its
// first segment inside start(); after that, each pass calls advance(), which asks ready() and
// either leaves the routine waiting or resumes it. Ending a routine only marks its entry, and
// sweep() normally destroys the frame later, so a routine can be stopped while a pass is under
// way.
constexpr double kTimeEpsilon = 1e-9;

Routine::Handle deepest(Routine::Handle h) {
  while (h.promise().nested) h = h.promise().nested;
  return h;
}

std::string describe_error(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

RoutineScheduler::~RoutineScheduler() { clear(); }

void RoutineScheduler::clear() {
  // A frame's locals may stop or start routines as they go: take the list first.
  auto doomed = std::move(entries_);
  entries_.clear();
  for (auto& entry : doomed) {
    if (entry->root) std::exchange(entry->root, {}).destroy();
  }
}

RoutineId RoutineScheduler::start(Behaviour& host, Routine routine, std::string name) {
  Routine::Handle root = routine.release();
  if (!root) return {};
  root.promise().scheduler = this;
  auto entry = std::make_unique<Entry>(Entry{next_id_++, Ref<Object>(&host), std::move(name), root});
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  // The entry is already listed, so the first segment can stop its own routine by name. False
  // covers both a routine that finished at once and one whose host is inactive, which runs
  // nothing.
  if (!advance(e, false, true)) end(e);
  return RoutineId{e.id};
}

void RoutineScheduler::stop(RoutineId id) {
  for (auto& e : entries_) {
    if (e->id == id.value) end(*e);
  }
}

void RoutineScheduler::stop_named(const Behaviour& host, std::string_view name) {
  for (auto& e : entries_) {
    if (e->host.get() == &host && e->name == name) end(*e);
  }
}

void RoutineScheduler::stop_all(const Behaviour& host) {
  for (auto& e : entries_) {
    if (e->host.get() == &host) end(*e);
  }
}

// Frees the frames now instead of leaving them to the next sweep. A frame that is executing is
// skipped, since only a suspended coroutine may be destroyed.
void RoutineScheduler::end_all(const Behaviour& host) {
  stop_all(host);
  // By index: freeing a frame may start routines elsewhere, which appends entries.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.stopped && !e.running && e.root && e.host.get() == &host) {
      std::exchange(e.root, {}).destroy();
    }
  }
}

bool RoutineScheduler::running(RoutineId id) const {
  for (auto& e : entries_) {
    if (e->id == id.value) return !e->stopped;
  }
  return false;
}

int RoutineScheduler::count_on(const Behaviour& host) const {
  int n = 0;
  for (auto& e : entries_) n += (!e->stopped && e->host.get() == &host) ? 1 : 0;
  return n;
}

void RoutineScheduler::run_frame() { run(false); }
void RoutineScheduler::run_end_of_frame() { run(true); }

void RoutineScheduler::run(bool end_of_frame) {
  sweep();
  in_end_of_frame_ = end_of_frame;
  // Routines started during this pass ran their first segment already: they wait a frame.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped) continue;
    // Most routines wait for something else than the end of the frame: skip them cheaply.
    if (end_of_frame && deepest(e.root).promise().wait.kind != RoutineWait::Kind::kEndOfFrame) {
      continue;
    }
    if (!advance(e, end_of_frame)) end(e);
  }
  in_end_of_frame_ = false;
  sweep();
}

// An inactive host ends the routine rather than pausing it, because the callers of advance() end
// an entry on false. A host already marked for destruction may still run a first segment, but
// nothing after it.
bool RoutineScheduler::host_usable(const Entry& entry, bool first_segment) const {
  auto* host = static_cast<Behaviour*>(entry.host.get());
  if (!host || !host->object().active_in_hierarchy()) return false;
  return first_segment || (!host->destroy_pending() && !host->object().destroy_pending());
}

bool RoutineScheduler::ready(const RoutineWait& wait, bool end_of_frame) const {
  using K = RoutineWait::Kind;
  switch (wait.kind) {
    case K::kNone: return true;
    case K::kNested: return false;
    // A wait begun in the end-of-frame pass of frame 7 is late and resumes in frame 8; one begun
    // earlier in frame 7 resumes in that frame's own pass.
    case K::kEndOfFrame: return end_of_frame && (!wait.late || time_.frame_count() > wait.frame);
    default: break;
  }
  if (end_of_frame || time_.frame_count() <= wait.frame) return false;
  switch (wait.kind) {
    // The epsilon absorbs rounding in the clock: a reading of 0.49999999999 already satisfies a
    // wait until 0.5 instead of costing another frame.
    case K::kScaled: return time_.time() + kTimeEpsilon >= wait.until;
    case K::kReal: return time_.unscaled_time() + kTimeEpsilon >= wait.until;
    case K::kUntil: return !wait.condition || wait.condition();
    default: return true;
  }
}

// Returns true to keep the routine and false when the caller should end it. When a child finishes
// without an error, the loop goes on with its parent in the same pass.
bool RoutineScheduler::advance(Entry& entry, bool end_of_frame, bool first_segment) {
  for (;;) {
    if (entry.stopped || !entry.root || !host_usable(entry, first_segment)) return false;
    Routine::Handle leaf = deepest(entry.root);
    auto& promise = leaf.promise();
    // A member routine goes with its object, which may not be the host.
    if (promise.has_owner &&
        (!promise.owner || (!first_segment && promise.owner->destroy_pending()))) {
      return false;
    }
    bool is_ready;
    try {
      is_ready = ready(promise.wait, end_of_frame);
    } catch (const std::exception& e) {
      log_.exception(label(entry) + ": wait condition: " + e.what());
      return false;
    }
    if (!is_ready) return true;
    // While this is set, sweep() and end_all() leave the frame alone, even if the routine stops
    // itself during the segment.
    entry.running = true;
    leaf.resume();
    entry.running = false;
    first_segment = false;
    if (!leaf.done()) return !entry.stopped;
    if (promise.error) {
      log_.exception(label(entry) + ": " + describe_error(promise.error));
      return false;
    }
    if (leaf == entry.root) return false;
    Routine::Handle parent = promise.parent;
    parent.promise().nested = {};
    // An empty wait counts as ready, so the next turn of the loop resumes the parent at once; its
    // old kNested wait would hold it forever.
    parent.promise().wait = {};
    leaf.destroy();
  }
}

std::string RoutineScheduler::label(const Entry& entry) const {
  if (!entry.name.empty()) return "routine " + entry.name;
  auto* host = static_cast<Behaviour*>(entry.host.get());
  return "routine on " + (host ? host->class_name() : std::string("a destroyed host"));
}

void RoutineScheduler::end(Entry& entry) {
  entry.stopped = true;
  has_ended_ = true;
}

void RoutineScheduler::sweep() {
  if (!has_ended_) return;
  // Cleared before the erase so that an entry still running can set it again for the next sweep.
  has_ended_ = false;
  std::erase_if(entries_, [this](const std::unique_ptr<Entry>& e) {
    if (!e->stopped) return false;
    if (e->running) {
      has_ended_ = true;  // freed by a later sweep, once it has suspended
      return false;
    }
    if (e->root) e->root.destroy();
    return true;
  });
}

}  // namespace eng
