// Handle table and object base.
#include "engine/core/object.h"

#include "engine/core/engine.h"

namespace eng {

// Issues slot-and-generation handles, reusing the slot freed last, and takes an object's handle
// back when the object is destroyed.
HandleTable::Handle HandleTable::add(Object* object) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& s = slots_[slot];
  s.object = object;
  // A new slot issues generation 1, its removal moves it to 2, and reuse issues 3.
  if (++s.generation == 0) s.generation = 1;
  return {slot, s.generation};
}

void HandleTable::remove(Handle handle) {
  // A stale handle stops here; otherwise its slot could enter the free list twice.
  if (resolve(handle) == nullptr) return;
  Slot& s = slots_[handle.slot];
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;
  free_.push_back(handle.slot);
}

Object::~Object() {
  if (engine_) engine_->handles().remove(handle_);
}

HandleTable& Object::handle_table() const { return engine_->handles(); }

}  // namespace eng
