// Routine scheduler.
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {

namespace {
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

RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : entries_) entry->root.destroy();
}

RoutineId RoutineScheduler::start(Behaviour& host, Routine routine, std::string name) {
  Routine::Handle root = routine.release();
  if (!root) return {};
  root.promise().scheduler = this;
  auto entry = std::make_unique<Entry>(Entry{next_id_++, Ref<Object>(&host), std::move(name), root});
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  if (!advance(e, false)) e.stopped = true;
  return RoutineId{e.id};
}

void RoutineScheduler::stop(RoutineId id) {
  for (auto& e : entries_) {
    if (e->id == id.value) e->stopped = true;
  }
}

void RoutineScheduler::stop_named(const Behaviour& host, std::string_view name) {
  for (auto& e : entries_) {
    if (e->host.get() == &host && e->name == name) e->stopped = true;
  }
}

void RoutineScheduler::stop_all(const Behaviour& host) {
  for (auto& e : entries_) {
    if (e->host.get() == &host) e->stopped = true;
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
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped) continue;
    if (!advance(e, end_of_frame)) e.stopped = true;
  }
  sweep();
}

bool RoutineScheduler::host_usable(const Entry& entry) const {
  auto* host = static_cast<Behaviour*>(entry.host.get());
  return host && !host->destroy_pending() && host->object().active_in_hierarchy() &&
         !host->object().destroy_pending();
}

bool RoutineScheduler::ready(const RoutineWait& wait, bool end_of_frame) const {
  using K = RoutineWait::Kind;
  switch (wait.kind) {
    case K::kNone: return true;
    case K::kNested: return false;
    case K::kEndOfFrame: return end_of_frame;
    default: break;
  }
  if (end_of_frame || time_.frame_count() <= wait.frame) return false;
  switch (wait.kind) {
    case K::kScaled: return time_.time() + kTimeEpsilon >= wait.until;
    case K::kReal: return time_.unscaled_time() + kTimeEpsilon >= wait.until;
    case K::kUntil: return !wait.condition || wait.condition();
    default: return true;
  }
}

bool RoutineScheduler::advance(Entry& entry, bool end_of_frame) {
  for (;;) {
    if (entry.stopped || !host_usable(entry)) return false;
    Routine::Handle leaf = deepest(entry.root);
    auto& promise = leaf.promise();
    if (promise.has_owner && !promise.owner.alive()) return false;
    bool is_ready;
    try {
      is_ready = ready(promise.wait, end_of_frame);
    } catch (const std::exception& e) {
      log_.exception("routine " + entry.name + ": wait condition: " + e.what());
      return false;
    }
    if (!is_ready) return true;
    entry.running = true;
    leaf.resume();
    entry.running = false;
    if (!leaf.done()) return !entry.stopped;
    if (promise.error) {
      log_.exception("routine " + entry.name + ": " + describe_error(promise.error));
      return false;
    }
    if (leaf == entry.root) return false;
    Routine::Handle parent = promise.parent;
    parent.promise().nested = {};
    parent.promise().wait = {};
    leaf.destroy();
  }
}

void RoutineScheduler::sweep() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
    if (!e->stopped || e->running) return false;
    e->root.destroy();
    return true;
  });
}

}  // namespace eng
