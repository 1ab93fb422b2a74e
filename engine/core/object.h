// Base of everything the engine hands out by handle (scene objects and components), the handle
// table, and the generation-checked weak reference `Ref<T>`.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class Engine;
class Object;

// Dereferencing a reference to a destroyed or missing object. Callback boundaries catch it.
class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Slot + generation table owned by one engine instance. A freed slot bumps its generation, so
// every older reference to it resolves to null.
class HandleTable {
 public:
  struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 is never issued: a default handle is null
  };

  Handle add(Object* object);
  void remove(Handle handle);
  Object* resolve(Handle handle) const {
    if (handle.generation == 0 || handle.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[handle.slot];
    return s.generation == handle.generation ? s.object : nullptr;
  }
  size_t live_count() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Valid once the engine has adopted the object (scene objects and components are adopted as
  // they are created or added).
  Engine& engine() const { return *engine_; }
  // Unique per engine instance; some names are built from it.
  int instance_id() const { return instance_id_; }
  // Destruction was requested for it, its object or an ancestor; it takes effect at the end of
  // the frame. Until then it stays readable but gets no more frame steps or routine resumes.
  bool destroy_pending() const { return destroy_pending_; }
  HandleTable& handle_table() const;
  bool adopted() const { return engine_ != nullptr; }
  HandleTable::Handle handle() const { return handle_; }

 protected:
  Object() = default;

 private:
  friend class Engine;
  Engine* engine_ = nullptr;
  HandleTable::Handle handle_;
  int instance_id_ = 0;
  bool destroy_pending_ = false;
};

// Weak, generation-checked reference. Compares equal to null once its target is destroyed
// (at the end of the frame of the request); `->` on a dead reference throws NullReferenceError.
// A reference must not outlive the engine instance that issued it.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }
  Ref(T& target) { reset(&target); }
  template <typename U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) {
    reset(other.get());
  }

  T* get() const {
    if (!table_) return nullptr;
    return static_cast<T*>(table_->resolve(handle_));
  }
  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  template <typename U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    return static_cast<const void*>(a.get_object()) == static_cast<const void*>(b.get_object());
  }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  Object* get_object() const { return table_ ? table_->resolve(handle_) : nullptr; }

 private:
  T& deref() const {
    T* target = get();
    if (!target) throw NullReferenceError("reference to a destroyed or missing object");
    return *target;
  }
  void reset(T* target) {
    if (!target || !static_cast<Object*>(target)->adopted()) return;
    table_ = &static_cast<Object*>(target)->handle_table();
    handle_ = static_cast<Object*>(target)->handle();
  }
  HandleTable* table_ = nullptr;
  HandleTable::Handle handle_;
};

// Ref to a derived type; null when the target is gone or of another type.
template <typename To, typename From>
Ref<To> ref_cast(const Ref<From>& from) {
  return Ref<To>(dynamic_cast<To*>(from.get()));
}

}  // namespace eng
